#include "update/StreamDigest.h"

#include <QtConcurrent>

StreamDigest::StreamDigest(bool md5, bool sha256, bool background, int bufferSize)
    : m_wantMd5(md5), m_wantSha256(sha256), m_background(background && (md5 || sha256))
{
    m_buffers[0].resize(bufferSize);
    // A second buffer only when the pushed one may still be hashed while the next is filled.
    if (m_background)
        m_buffers[1].resize(bufferSize);
}

StreamDigest::~StreamDigest()
{
    m_hashing.waitForFinished();
}

void StreamDigest::hash(const char* data, qint64 length)
{
    if (m_wantMd5)
        m_md5.addData(data, int(length));
    if (m_wantSha256)
        m_sha256.addData(data, int(length));
}

void StreamDigest::push(qint64 length)
{
    if (!m_wantMd5 && !m_wantSha256)
        return;
    if (!m_background) {
        hash(m_buffers[0].constData(), length);
        return;
    }
    // The other buffer is filled next: its chunk must be hashed by then.
    m_hashing.waitForFinished();
    const char* data = m_buffers[m_current].constData();
    m_hashing = QtConcurrent::run([this, data, length] { hash(data, length); });
    m_current = 1 - m_current;
}

void StreamDigest::finish()
{
    m_hashing.waitForFinished();
}

QString StreamDigest::md5Hex() const
{
    return m_wantMd5 ? QString::fromLatin1(m_md5.result().toHex()) : QString();
}

QString StreamDigest::sha256Hex() const
{
    return m_wantSha256 ? QString::fromLatin1(m_sha256.result().toHex()) : QString();
}
