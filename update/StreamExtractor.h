#pragma once

// Inflates the one entry of a full-file archive while the archive is still being downloaded.
//
// The downloader writes the archive from its first byte on; the owner tells how many bytes are on disk
// (addAvailable) and when the download is complete (inputComplete). run() reads those bytes back on a worker
// thread, parses the local file header, inflates raw deflate data with zlib (or copies stored data) into the
// output file and computes its CRC-32, size, MD5 and SHA-256 (StreamDigest) on the way. The result says what
// was written; the owner compares it with the archive's central directory and its table of contents before
// it uses the output, and extracts the finished archive as usual when anything does not fit.
//
// The stream gives up (abandon, or on its own) on anything it does not handle: a restarted or resumed
// download, another signature, an encrypted entry, unreadable ZIP64 sizes, a data descriptor on stored data, a method
// other than stored or deflate, an inflate error, data longer than the size limit, values that differ from
// the local header, or a write failure. It then removes its output itself.
//
// Ownership of the output: finish() hands it to the caller when the result is complete, who then renames or
// removes it; abandon() after that leaves it alone. Until then the stream removes it whenever it gives up.
//
// Threads: run() on one worker thread; addAvailable, inputComplete and abandon from the owner's thread (they
// never block for long); finish() from any thread but the owner's event loop thread, since it waits. When
// run() has not started yet by then, finish() does the work itself, so a busy pool never stalls it.

#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <memory>

class QFile;
class StreamDigest;

class StreamExtractor
{
public:
    struct Result
    {
        bool complete = false; // the entry was inflated to its end and the download completed
        QString reason;        // why the stream gave up, when not complete
        QString entryName;     // as the local header names it (UTF-8)
        int method = 0;        // 0 stored, 8 deflate
        quint32 crc = 0;       // CRC-32 of the written data
        qint64 size = 0;       // bytes written
        qint64 compressedSize = 0;
        QString md5Hex;
        QString sha256Hex;
    };

    StreamExtractor(const QString& archivePath, const QString& outputPath, qint64 sizeLimit, bool md5, bool sha256);
    ~StreamExtractor();
    StreamExtractor(const StreamExtractor&) = delete;
    StreamExtractor& operator=(const StreamExtractor&) = delete;

    // The downloader wrote bytes more of the archive; a negative figure (a restarted transfer) abandons it.
    void addAvailable(qint64 bytes);
    void inputComplete();
    void abandon(const QString& reason);

    void run();
    Result finish();

private:
    enum class Phase
    {
        Header,
        Data,
        Trailer
    };

    bool work();
    void endWork(bool complete);
    // Bytes of the archive that may be read now; 0 once it is complete and read, -1 when abandoned.
    qint64 waitForInput(qint64 consumed);
    bool waitForEnd();
    bool feed(const char* data, qint64 length);
    bool parseHeader();
    bool readZip64Sizes();
    bool inflateData(const char* data, qint64 length, qint64& used);
    bool copyStored(const char* data, qint64 length, qint64& used);
    bool writeOutput(qint64 length);
    bool checkEnd();
    bool giveUp(const QString& reason);

    const QString m_archivePath;
    const QString m_outputPath;
    const qint64 m_sizeLimit;
    const bool m_wantMd5;
    const bool m_wantSha256;

    QMutex m_mutex;
    QWaitCondition m_changed;
    qint64 m_available = 0;
    bool m_inputComplete = false;
    bool m_abandoned = false;
    QString m_abandonReason;
    bool m_started = false;
    bool m_done = false;
    bool m_handedOver = false;

    // Worker state.
    Phase m_phase = Phase::Header;
    QByteArray m_header;
    quint16 m_flags = 0;
    quint32 m_headerCrc = 0;
    qint64 m_headerCompressed = 0;
    qint64 m_headerSize = 0;
    bool m_descriptor = false;
    std::unique_ptr<QFile> m_output;
    std::unique_ptr<StreamDigest> m_digest;
    struct Inflater;
    std::unique_ptr<Inflater> m_inflater;
    Result m_result;
};
