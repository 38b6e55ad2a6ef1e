#pragma once

// MD5 and SHA-256 of a stream of chunks, computed beside the work that produces them.
//
// The producer fills buffer() (bufferSize() bytes at most) and hands it over with push(length); it then
// fills the other of two buffers while the pushed one is hashed on a thread of Qt's global pool. Hashing a
// large file this way costs no time of its own on a machine with a second core: inflating and hashing run
// side by side instead of one after the other, and the written file is never read back. Small streams are
// hashed on the producer's thread (background = false): a task per chunk would cost more than it saves.
//
// Threads: one object belongs to one producer thread. push() waits for the chunk before the last one, so
// at most one chunk is hashed at a time; finish() waits for the last one. A task that has not started by
// then runs on the waiting thread, so a full pool cannot stall the producer.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFuture>
#include <QString>

class StreamDigest
{
public:
    StreamDigest(bool md5, bool sha256, bool background, int bufferSize);
    ~StreamDigest();
    StreamDigest(const StreamDigest&) = delete;
    StreamDigest& operator=(const StreamDigest&) = delete;

    char* buffer() { return m_buffers[m_current].data(); }
    const char* constBuffer() const { return m_buffers[m_current].constData(); }
    int bufferSize() const { return int(m_buffers[m_current].size()); }

    // Hashes the first length bytes of buffer(); buffer() is another buffer afterwards.
    void push(qint64 length);
    // Waits for every pushed chunk; the hexadecimal digests (lower case, empty when not asked for) are
    // final afterwards.
    void finish();
    QString md5Hex() const;
    QString sha256Hex() const;

private:
    void hash(const char* data, qint64 length);

    bool m_wantMd5;
    bool m_wantSha256;
    bool m_background;
    QByteArray m_buffers[2];
    int m_current = 0;
    QCryptographicHash m_md5{QCryptographicHash::Md5};
    QCryptographicHash m_sha256{QCryptographicHash::Sha256};
    QFuture<void> m_hashing;
};
