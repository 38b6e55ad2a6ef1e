#pragma once

// Extracts every entry of one zip archive into a target folder.
//
// The archive (a file, or bytes in memory) is opened by the constructor; a failure to open it is only reported by
// Extract. Extract makes two passes over the entries: the first checks every name, creates the folder entries and sums
// the uncompressed sizes of the file entries (the total of the progress figures), the second writes the
// file entries. An entry named a/b/c.bin lands at targetFolder/a/b/c.bin; its folder must come from a
// folder entry, since writing a file creates no folder. When the archive holds exactly one entry and a
// single file name is given, that entry is written under the single file name instead of its own name.
//
// Safety: an entry name that is absolute or climbs out of the target folder, and a symbolic-link entry
// (never turned into a plain file holding the link text), fail the whole extraction before anything is
// written. Every file is inflated into a temporary file beside its final name (QSaveFile, flushed to
// disk) and replaces the existing file only once it is complete and its CRC matched, so a failure or an
// abort never leaves a half-written file under the final name; an installed file marked read-only gets
// its write permission back first. Files of earlier entries stay in place after a later entry fails.
// Deflated entries of up to 8 MiB are inflated in memory in one piece (libdeflate) and matched against
// their declared size and CRC before anything is written; larger ones stream through a 1 MiB buffer.
//
// Failure causes: an archive that cannot be opened or parsed, corrupt data, a CRC mismatch, an unsafe or
// link entry, an entry whose folder entry is missing, a size other than declared and any breach of the
// single-file limit are ServerData; a folder or file that cannot be created, written or replaced is
// LocalWrite, or NoSpace when the volume is full; the abort flag gives Aborted. The error texts start with
// "could not open zip file", "could not parse zip file", "could not create dir" or "failed to unzip file";
// a short reason in parentheses follows for a local write failure, a full volume, a link entry and a
// breach of the limit.
//
// Signals, emitted on the extracting thread once per chunk written: progress(bytes written so far, total)
// and deltaprogress(bytes of this chunk, chunk bytes * 1000 / milliseconds since writing began).
//
// Threads: one object is created, used and destroyed on one thread (a worker of the global thread pool
// in the file updater); objects share no state, so any number may extract at once. The abort flag is
// owned by the caller and may be set from any thread: extraction then stops at the next chunk.

#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>

class QFileDevice;
struct zip;
struct zip_file;

class Zip : public QObject
{
    Q_OBJECT
public:
    explicit Zip(const QString& archivePath, QObject* parent = nullptr);
    // An archive held in memory (kept by the object while it lives); archiveName stands for it in messages.
    Zip(const QByteArray& archiveData, const QString& archiveName, QObject* parent = nullptr);
    ~Zip() override;

    // What made Extract fail, so that the caller can tell the server's data from the local disk.
    enum class Failure
    {
        None,
        ServerData, // the archive cannot be opened or read, is corrupt, or is not what the caller expects
        LocalWrite, // a folder or file could not be created or written
        NoSpace,    // the volume is full
        Aborted     // the abort flag was set
    };

    // The flag stays owned by the caller and must outlive Extract; nullptr: no abort.
    void SetAbortFlag(const std::atomic<bool>* flag) { m_abortFlag = flag; }

    // Makes Extract accept only an archive of exactly one regular-file entry (no folder, no link, no
    // second entry) whose inflated data is at most maxBytes long; anything else fails as ServerData and
    // never writes more than maxBytes. A negative value (the default) lifts the limit.
    void SetSingleFileLimit(qint64 maxBytes) { m_singleFileLimit = maxBytes; }

    // Off: each file is written straight under its final name and not synced to disk, for a caller that
    // extracts to a name of its own, checks the result and makes its files durable all at once (a failed
    // file is removed). On (the default): every file is inflated beside its final name, synced, and only
    // then replaces it.
    void SetSafeReplace(bool on) { m_safeReplace = on; }

    // The cause of the last failed Extract; None after a success.
    Failure failure() const { return m_failure; }
    // Hashes the inflated data of every file entry as it is written (large entries on a second thread),
    // so that a caller checking the result need not read the file back. md5Hex()/sha256Hex(): lower-case
    // hexadecimal digests of the last file entry written, empty when not asked for.
    void SetDigests(bool md5, bool sha256)
    {
        m_digestMd5 = md5;
        m_digestSha256 = sha256;
    }
    QString md5Hex() const { return m_md5Hex; }
    // On: the MD5 of a file entry inflated in memory is left to the caller, who reads its data from
    // inflatedData() (keptInflated() is false for an entry that streamed, whose md5Hex() is set as usual),
    // e.g. to hash two files side by side. The data stays until the next Extract.
    void SetKeepInflated(bool on) { m_keepInflated = on; }
    bool keptInflated() const { return m_inflatedKept; }
    const QByteArray& inflatedData() const { return m_inflated; }
    // Entries up to this size are inflated in one piece in memory.
    static constexpr qint64 InMemoryBytes = 8 * 1024 * 1024;
    QString sha256Hex() const { return m_sha256Hex; }

    // The one entry of an archive that passes the single-file rules (SetSingleFileLimit must be set), as its
    // central directory lists it, without writing anything. False with a message in error (and failure())
    // otherwise.
    struct EntryInfo
    {
        QString name;
        qint64 size = 0;
        qint64 compressedSize = 0;
        quint32 crc = 0;
        int method = 0;
        bool encrypted = false;
        bool executable = false; // a Unix entry with an execute permission bit
    };
    bool ReadSingleEntry(EntryInfo& info, QString& error);

    // Extracts everything into targetFolder (created with its parents; a plain file in its place is
    // deleted). False with a message in error on failure; error is left untouched on success. The
    // archive is closed when Extract returns, so a second call fails with "could not open zip file".
    bool Extract(const QDir& targetFolder, QString& error, const QString& singleFileName = QString());

signals:
    void progress(qint64 current, qint64 total);
    void deltaprogress(qint64 current, qint64 bytesPerSecond);

private:
    struct Entry
    {
        QString name;
        qint64 size = -1; // uncompressed size, -1 when the archive does not say
        bool isFolder = false;
        bool isLink = false;        // a Unix symbolic link
        bool isRegular = true;      // false for a Unix entry of another type than a plain file
        bool executable = false;    // a Unix entry with an execute permission bit
        bool deflated = false;      // plain deflate data whose compressed size and CRC the archive states
        qint64 compressedSize = -1; // when deflated (capped just above what is inflated in memory)
        quint32 crc = 0;
    };

    bool prepareTargetFolder(const QDir& targetFolder, QString& error);
    bool readEntry(qint64 index, Entry& entry);
    bool readEntries(QVector<Entry>& entries, QString& error);
    bool checkSingleFile(const QVector<Entry>& entries, QString& error);
    bool createFoldersAndSum(const QDir& targetFolder, const QVector<Entry>& entries, QString& error);
    bool writeFiles(const QDir& targetFolder, const QVector<Entry>& entries, const QString& singleFileName,
                    QString& error);
    // The steps of writing one entry leave the cause in m_failure and a reason to append in reason.
    bool extractEntry(qint64 index, const Entry& entry, const QString& outputPath, QString& reason);
    bool inflateInMemory(qint64 index, const Entry& entry, QByteArray& inflated);
    bool writeInflated(const Entry& entry, const QByteArray& inflated, QFileDevice& output, QString& reason);
    bool streamEntry(qint64 index, const Entry& entry, QFileDevice& output, QString& reason);
    bool openOutput(QFileDevice& output, QString& reason);
    bool copyEntryData(zip_file* entryFile, const Entry& entry, QFileDevice& output, QString& reason);
    bool checkInflatedSize(const Entry& entry, qint64 entryBytes, QString& reason);
    bool writeChunk(QFileDevice& output, const char* data, qint64 length, QString& reason);
    void noteLocalFailure(const QFileDevice& output, const QString& action, QString& reason);
    bool fail(Failure cause, const QString& text, QString& error);
    QString limitReason() const;
    void reportChunk(qint64 bytes);
    bool abortRequested() const;
    void closeArchive();

    const std::atomic<bool>* m_abortFlag = nullptr;
    qint64 m_singleFileLimit = -1;
    bool m_safeReplace = true;
    Failure m_failure = Failure::None;
    qint64 m_written = 0;
    qint64 m_total = 0;
    QString m_archivePath;
    QByteArray m_archiveData; // the archive when it is read from memory
    QString m_openError;      // libzip's reason when the constructor could not open the archive
    zip* m_archive = nullptr;
    bool m_digestMd5 = false;
    bool m_digestSha256 = false;
    QString m_md5Hex;
    QString m_sha256Hex;
    bool m_keepInflated = false;
    bool m_inflatedKept = false; // m_inflated holds the last file entry
    QByteArray m_inflated;
    QElapsedTimer m_clock;
};
