/*
 * Extracts the first entry of a ZIP archive while a producer is still downloading that archive.
 * The producer reports progress with addAvailable and inputComplete. The extraction runs once,
 * either by run on a worker thread or inside finish. The worker reads only bytes already reported,
 * parses the local header, inflates or copies the data into the output file, and keeps a CRC-32
 * plus a StreamDigest for MD5 and SHA-256. Counters, flags and the result are shared under
 * m_mutex, and m_changed wakes waiters. The output is removed on failure, on abandon, or when a
 * complete result is never taken by finish.
 */
#include "update/StreamExtractor.h"

#include "update/StreamDigest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QtEndian>

#include <cstring>
#include <limits>

#include <zlib.h>

namespace {

// Size of each read from the archive, and the size of each digest buffer that inflate writes into.
constexpr int kChunkBytes = 1024 * 1024;
constexpr quint32 kLocalHeaderSignature = 0x04034b50;
// Fixed part of a local header. The name length is at offset 26 and the extra-field length at
// offset 28.
constexpr int kLocalHeaderBytes = 30;
constexpr quint16 kEncryptedFlag = 0x0001;
constexpr quint16 kDescriptorFlag = 0x0008;
// A size of all ones in a local header says that the real sizes are in a ZIP64 extra field.
constexpr quint32 kZip64Marker = 0xffffffff;
constexpr quint16 kZip64ExtraId = 0x0001;
constexpr int kZip64LocalSizesBytes = 16;
constexpr int kStored = 0;
constexpr int kDeflated = 8;

// Reads a little-endian value of type T starting at byte offset at.
template <typename T> T littleEndian(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<T>(bytes.constData() + at);
}

} // namespace

// inflateEnd runs only when inflateInit2 has succeeded, which ready records.
struct StreamExtractor::Inflater
{
    z_stream stream{};
    bool ready = false;
    ~Inflater()
    {
        if (ready)
            inflateEnd(&stream);
    }
};

StreamExtractor::StreamExtractor(const QString& archivePath, const QString& outputPath, qint64 sizeLimit, bool md5,
                                 bool sha256)
    : m_archivePath(archivePath), m_outputPath(outputPath), m_sizeLimit(sizeLimit), m_wantMd5(md5), m_wantSha256(sha256)
{
}

StreamExtractor::~StreamExtractor()
{
    // The output and digest are released before the removal. Releasing the digest waits for a
    // pending hash task, and the file is closed before it is deleted.
    m_output.reset();
    m_digest.reset();
    // A complete output nobody took over is no one's file.
    if (m_done && m_result.complete && !m_handedOver)
        QFile::remove(m_outputPath);
}

// The count is cumulative. A negative value means the download started again, so the bytes already
// read are no longer valid.
void StreamExtractor::addAvailable(qint64 bytes)
{
    if (bytes < 0) {
        abandon(QStringLiteral("the download was restarted"));
        return;
    }
    QMutexLocker lock(&m_mutex);
    m_available += bytes;
    m_changed.wakeAll();
}

void StreamExtractor::inputComplete()
{
    QMutexLocker lock(&m_mutex);
    m_inputComplete = true;
    m_changed.wakeAll();
}

// Only the first reason is kept. If the work already finished with an output not yet handed over,
// the file is deleted here and the result turns incomplete. If the work is still running, the
// worker sees the flag in waitForInput, waitForEnd or endWork.
void StreamExtractor::abandon(const QString& reason)
{
    QMutexLocker lock(&m_mutex);
    if (m_abandoned)
        return;
    m_abandoned = true;
    m_abandonReason = reason;
    if (m_done && m_result.complete && !m_handedOver) {
        QFile::remove(m_outputPath);
        m_result.complete = false;
        m_result.reason = reason;
    }
    m_changed.wakeAll();
}

// m_started ensures work runs only once, whether run or finish starts it first.
void StreamExtractor::run()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_started)
            return;
        m_started = true;
    }
    endWork(work());
}

// If no thread has started the work, the caller runs it here without the lock held. Either way,
// the call waits for m_done. A complete result is marked as handed over, so the destructor keeps
// the file.
StreamExtractor::Result StreamExtractor::finish()
{
    QMutexLocker lock(&m_mutex);
    if (!m_started) {
        m_started = true;
        lock.unlock();
        endWork(work());
        lock.relock();
    }
    while (!m_done)
        m_changed.wait(&m_mutex);
    m_handedOver = m_result.complete;
    return m_result;
}

// An abandon that arrives after the data was fully written still fails the result and deletes the
// file. A failure without its own message takes the abandon reason.
void StreamExtractor::endWork(bool complete)
{
    QMutexLocker lock(&m_mutex);
    if (complete && m_abandoned) {
        QFile::remove(m_outputPath);
        complete = false;
    }
    if (!complete && m_result.reason.isEmpty())
        m_result.reason = m_abandonReason;
    m_result.complete = complete;
    m_done = true;
    m_changed.wakeAll();
}

// consumed counts bytes read from the file and is compared against m_available. The archive is
// opened only once data is reported, because the file may not exist before that. Each read is
// capped at one chunk, so 3 MiB available gives three reads of 1 MiB.
bool StreamExtractor::work()
{
    QFile archive(m_archivePath);
    QByteArray buffer(kChunkBytes, Qt::Uninitialized);
    qint64 consumed = 0;
    while (m_phase != Phase::Trailer) {
        const qint64 readable = waitForInput(consumed);
        if (readable < 0)
            return giveUp(QString());
        if (readable == 0)
            return giveUp(QStringLiteral("the archive ends before its entry does"));
        if (!archive.isOpen() && !archive.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return giveUp(QStringLiteral("could not read the archive: ") + archive.errorString());
        const qint64 read = archive.read(buffer.data(), qMin<qint64>(readable, kChunkBytes));
        if (read <= 0)
            return giveUp(QStringLiteral("could not read the archive: ") + archive.errorString());
        consumed += read;
        if (!feed(buffer.constData(), read))
            return false;
    }
    // The entry is finished at Trailer. Success still waits for the whole input or for an abandon.
    return checkEnd() && waitForEnd();
}

// Returns -1 when abandoned, 0 when the input is complete and everything was read, and otherwise
// the number of unread bytes.
qint64 StreamExtractor::waitForInput(qint64 consumed)
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        if (m_abandoned)
            return -1;
        if (m_available > consumed)
            return m_available - consumed;
        if (m_inputComplete)
            return 0;
        m_changed.wait(&m_mutex);
    }
}

// The entry is written; it only counts once the whole archive arrived (its central directory is checked then).
bool StreamExtractor::waitForEnd()
{
    {
        QMutexLocker lock(&m_mutex);
        while (!m_abandoned && !m_inputComplete)
            m_changed.wait(&m_mutex);
        if (!m_abandoned)
            return true;
    }
    return giveUp(QString());
}

// One chunk can hold the end of the header and the start of the data, so the loop switches phase
// within a chunk. Bytes after the entry's data are left unread.
bool StreamExtractor::feed(const char* data, qint64 length)
{
    while (length > 0 && m_phase != Phase::Trailer) {
        qint64 used = 0;
        if (m_phase == Phase::Header) {
            // First collects the 30 fixed bytes, then 30 plus the name and extra lengths. A name
            // of 10 bytes and an extra field of 20 bytes make 60.
            const int wanted =
                m_header.size() < kLocalHeaderBytes
                    ? kLocalHeaderBytes
                    : kLocalHeaderBytes + littleEndian<quint16>(m_header, 26) + littleEndian<quint16>(m_header, 28);
            used = qMin<qint64>(wanted - m_header.size(), length);
            m_header.append(data, int(used));
            if (!parseHeader())
                return false;
        } else if (m_result.method == kDeflated) {
            if (!inflateData(data, length, used))
                return false;
        } else if (!copyStored(data, length, used)) {
            return false;
        }
        data += used;
        length -= used;
    }
    return true;
}

bool StreamExtractor::parseHeader()
{
    // The header reaches exactly 30 bytes once, so the fixed fields are read and checked a single
    // time.
    if (m_header.size() == kLocalHeaderBytes) {
        if (littleEndian<quint32>(m_header, 0) != kLocalHeaderSignature)
            return giveUp(QStringLiteral("the archive does not start with a local file header"));
        m_flags = littleEndian<quint16>(m_header, 6);
        m_result.method = littleEndian<quint16>(m_header, 8);
        m_headerCrc = littleEndian<quint32>(m_header, 14);
        const quint32 compressed = littleEndian<quint32>(m_header, 18);
        const quint32 size = littleEndian<quint32>(m_header, 22);
        m_headerCompressed = compressed;
        m_headerSize = size;
        m_descriptor = (m_flags & kDescriptorFlag) != 0;
        if ((m_flags & kEncryptedFlag) != 0)
            return giveUp(QStringLiteral("the entry is encrypted"));
        if (m_result.method != kStored && m_result.method != kDeflated)
            return giveUp(QStringLiteral("compression method %1").arg(m_result.method));
    }
    const int nameLength = m_header.size() >= kLocalHeaderBytes ? littleEndian<quint16>(m_header, 26) : 0;
    // Returns success without action until the name and extra field are complete.
    if (m_header.size() < kLocalHeaderBytes ||
        m_header.size() < kLocalHeaderBytes + nameLength + littleEndian<quint16>(m_header, 28))
        return true;
    if ((m_headerCompressed == kZip64Marker || m_headerSize == kZip64Marker) && !readZip64Sizes())
        return false;
    // With a data descriptor the header gives no length. Deflate finds its end through
    // Z_STREAM_END, but stored data has no end marker.
    if (m_descriptor && m_result.method == kStored)
        return giveUp(QStringLiteral("stored data of unknown length"));
    // Rejects an oversized entry before anything is written. writeOutput enforces the same limit
    // while writing, which covers the descriptor case.
    if (!m_descriptor && m_headerSize > m_sizeLimit)
        return giveUp(QStringLiteral("the entry is larger than expected"));
    m_result.entryName = QString::fromUtf8(m_header.constData() + kLocalHeaderBytes, nameLength);
    m_output = std::make_unique<QFile>(m_outputPath);
    if (!QDir().mkpath(QFileInfo(m_outputPath).absolutePath()) ||
        !m_output->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return giveUp(QStringLiteral("could not create ") + m_outputPath);
    // The digest buffers are one chunk large and receive the inflated or copied bytes directly, so
    // no extra copy is needed.
    m_digest = std::make_unique<StreamDigest>(m_wantMd5, m_wantSha256, true, kChunkBytes);
    // crc32 with a null buffer returns the starting CRC value.
    m_result.crc = quint32(crc32(0, nullptr, 0));
    m_phase = Phase::Data;
    if (m_result.method == kStored) {
        // An empty stored entry goes straight to Trailer without writing anything.
        if (m_headerCompressed == 0)
            m_phase = Phase::Trailer;
        return true;
    }
    m_inflater = std::make_unique<Inflater>();
    // A negative window size selects raw deflate without a zlib header, which is how ZIP stores
    // its data.
    if (inflateInit2(&m_inflater->stream, -MAX_WBITS) != Z_OK)
        return giveUp(QStringLiteral("zlib could not be set up"));
    m_inflater->ready = true;
    return true;
}

// Files of 4 GiB and more keep their sizes in the ZIP64 extra field. In a local header that field holds
// both sizes, the original size first.
bool StreamExtractor::readZip64Sizes()
{
    const int end = kLocalHeaderBytes + littleEndian<quint16>(m_header, 26) + littleEndian<quint16>(m_header, 28);
    for (int at = kLocalHeaderBytes + littleEndian<quint16>(m_header, 26); at + 4 <= end;) {
        const quint16 id = littleEndian<quint16>(m_header, at);
        const int length = littleEndian<quint16>(m_header, at + 2);
        at += 4;
        if (at + length > end)
            break;
        if (id == kZip64ExtraId) {
            if (length < kZip64LocalSizesBytes)
                break;
            const quint64 size = littleEndian<quint64>(m_header, at);
            const quint64 compressed = littleEndian<quint64>(m_header, at + 8);
            if (size > quint64(std::numeric_limits<qint64>::max()) ||
                compressed > quint64(std::numeric_limits<qint64>::max()))
                break;
            m_headerSize = qint64(size);
            m_headerCompressed = qint64(compressed);
            return true;
        }
        at += length;
    }
    return giveUp(QStringLiteral("the entry's ZIP64 sizes are missing or unreadable"));
}

// Writes into the digest's current buffer. Each writeOutput pushes that buffer and switches to the
// other one. used reports how many input bytes inflate took. Bytes after the stream end stay
// unused, and feed stops at Trailer.
bool StreamExtractor::inflateData(const char* data, qint64 length, qint64& used)
{
    z_stream& stream = m_inflater->stream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = uInt(length);
    for (;;) {
        const int space = m_digest->bufferSize();
        stream.next_out = reinterpret_cast<Bytef*>(m_digest->buffer());
        stream.avail_out = uInt(space);
        const int code = inflate(&stream, Z_NO_FLUSH);
        const qint64 produced = space - qint64(stream.avail_out);
        if (produced > 0 && !writeOutput(produced))
            return false;
        if (code == Z_STREAM_END) {
            m_phase = Phase::Trailer;
            break;
        }
        // Z_BUF_ERROR with no input left only means more input is needed.
        if (code == Z_BUF_ERROR && stream.avail_in == 0)
            break;
        if (code != Z_OK)
            return giveUp(QStringLiteral("the deflated data is damaged (%1)")
                              .arg(QString::fromLatin1(stream.msg ? stream.msg : "zlib error")));
        // All input was taken and the output still had room, so the next chunk is needed. If the
        // output buffer is full, the loop calls inflate again, because more output may be pending.
        if (stream.avail_in == 0 && stream.avail_out != 0)
            break;
    }
    used = length - qint64(stream.avail_in);
    m_result.compressedSize += used;
    return true;
}

bool StreamExtractor::copyStored(const char* data, qint64 length, qint64& used)
{
    // Capped by the bytes left in the entry and by the buffer size. Any remainder goes back
    // through feed's loop. With 3 bytes left and a 100-byte chunk, 3 bytes are used and the phase
    // becomes Trailer.
    used = qMin<qint64>(qMin<qint64>(length, m_headerCompressed - m_result.compressedSize), m_digest->bufferSize());
    std::memcpy(m_digest->buffer(), data, size_t(used));
    if (!writeOutput(used))
        return false;
    m_result.compressedSize += used;
    if (m_result.compressedSize == m_headerCompressed)
        m_phase = Phase::Trailer;
    return true;
}

bool StreamExtractor::writeOutput(qint64 length)
{
    // Checks the running total before writing, so an oversized entry stops at the first chunk that
    // crosses the limit.
    if (m_result.size + length > m_sizeLimit)
        return giveUp(QStringLiteral("the entry is larger than expected"));
    const char* data = m_digest->constBuffer();
    if (m_output->write(data, length) != length)
        return giveUp(QStringLiteral("could not write %1: %2").arg(m_outputPath, m_output->errorString()));
    // The CRC must be taken before push, because push hands this buffer to hashing and makes
    // buffer() the other one.
    m_result.crc = quint32(crc32(m_result.crc, reinterpret_cast<const Bytef*>(data), uInt(length)));
    m_digest->push(length);
    m_result.size += length;
    return true;
}

bool StreamExtractor::checkEnd()
{
    // The digests are final only after finish. Closing flushes the output and reveals a write
    // error that individual writes did not report.
    m_digest->finish();
    m_result.md5Hex = m_digest->md5Hex();
    m_result.sha256Hex = m_digest->sha256Hex();
    m_output->close();
    if (m_output->error() != QFileDevice::NoError)
        return giveUp(QStringLiteral("could not write %1: %2").arg(m_outputPath, m_output->errorString()));
    // Compares with the header only when there is no descriptor. With a descriptor, the header's
    // CRC and sizes are not the real values.
    if (!m_descriptor &&
        (m_result.crc != m_headerCrc || m_result.size != m_headerSize || m_result.compressedSize != m_headerCompressed))
        return giveUp(QStringLiteral("the data does not match its local file header"));
    return true;
}

bool StreamExtractor::giveUp(const QString& reason)
{
    // An empty reason keeps any earlier reason, and endWork can still fill in the abandon reason.
    if (!reason.isEmpty())
        m_result.reason = reason;
    // The digest is dropped first, which waits for a running hash task. The output is removed even
    // if it was never created.
    m_digest.reset();
    if (m_output) {
        m_output->close();
        m_output.reset();
    }
    QFile::remove(m_outputPath);
    return false;
}
