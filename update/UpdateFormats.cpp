/*
 * Streams the manifest, table-of-contents and patch-manifest XML through one shared loop,
 * readStartElements, which hands each start element, and end elements when asked, to a callback
 * that stores what it needs or stops the read. ManifestReader tracks whether the platform and
 * product elements are open and fills the target, patch list and patch index; readPatchLines feeds
 * both patch-manifest readers. Server paths pass IsSafeRelativePath before becoming map keys,
 * LeadingInt32 turns size texts into numbers, and CheckTocComplete judges a parsed table of
 * contents as a whole.
 */
#include "update/UpdateFormats.h"

#include "log/Logger.h"
#include "util/FileHelpers.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <functional>
#include <limits>

namespace {

// Patch entries are keyed by file name plus this suffix, and CheckTocComplete strips it again to
// get installed names.
const QLatin1String ZipSuffix(".zip");

// Windows drops trailing dots and blanks of a segment, so ".. " or "..." would name the parent folder.
bool isParentSegment(QStringView segment)
{
    // Any character other than a dot or blank makes it an ordinary name. Examples: "..." and ". ."
    // count 3 and 2 dots and give true; "a.." gives false; an empty segment counts 0 dots and
    // gives false.
    int dots = 0;
    for (const QChar c : segment) {
        if (c == QLatin1Char('.'))
            ++dots;
        else if (c != QLatin1Char(' '))
            return false;
    }
    return dots >= 2;
}

QString attribute(const QXmlStreamAttributes& attributes, const char* name)
{
    // A missing attribute gives an empty string, so optional attributes need no separate check.
    return attributes.value(QLatin1String(name)).toString();
}

bool hasAll(const QXmlStreamAttributes& attributes, std::initializer_list<const char*> names)
{
    // An empty name list gives true.
    for (const char* name : names) {
        if (!attributes.hasAttribute(QLatin1String(name)))
            return false;
    }
    return true;
}

bool refuseUnsafe(const char* parser, const QString& path)
{
    // Answers true when refusing, so callers can stop the parse with failure in one expression.
    if (IsSafeRelativePath(path))
        return false;
    LOG_ERROR() << parser << "refusing a path that leaves the game folder:" << path;
    return true;
}

// Streams the file and hands every start element to onStart, which answers false to stop with failure.
// The result is true only when the whole file was read without a reader error.
enum class ReadResult
{
    Ok,
    OpenFailed,
    // onStart answered false; the rest of the file is not read.
    Stopped,
    ReaderError
};
// The loop ends at the end of the document or at the first reader error, which includes a document
// cut off early. onEnd may be empty. On an early return the file is closed by QFile's destructor,
// and readerError is set only for ReaderError.
ReadResult readStartElements(const QString& path, const std::function<bool(QXmlStreamReader&)>& onStart,
                             const std::function<void(QXmlStreamReader&)>& onEnd, QString& readerError)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::OpenFailed;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && !onStart(reader))
            return ReadResult::Stopped;
        if (token == QXmlStreamReader::EndElement && onEnd)
            onEnd(reader);
    }
    if (reader.hasError()) {
        readerError = reader.errorString();
        return ReadResult::ReaderError;
    }
    file.close();
    return ReadResult::Ok;
}

// Fills the caller's target, patch list and patch index directly, so everything read before a
// failure stays there.
class ManifestReader
{
public:
    ManifestReader(const QString& product, const QString& platform, UpdateTarget& target, QList<PatchEntry>& patchList,
                   PatchIndex& patchIndex)
        : m_product(product), m_platform(platform), m_target(target), m_patchList(patchList), m_patchIndex(patchIndex)
    {
    }

    bool onStart(QXmlStreamReader& reader)
    {
        const QStringRef name = reader.name();
        // Flags are plain booleans, not depths: an inner element with the same name clears the
        // flag when it ends.
        if (name == m_platform)
            m_inPlatform = true;
        if (name == m_product) {
            m_inProduct = true;
            m_productSeen = true;
        }
        // Elements outside the platform and product pair are skipped but the read goes on.
        if (!m_inPlatform || !m_inProduct)
            return true;
        if (name == QLatin1String("fullinstall"))
            return readFullInstall(reader.attributes());
        if (name == QLatin1String("update"))
            return readUpdate(reader.attributes());
        return true;
    }

    void onEnd(QXmlStreamReader& reader)
    {
        if (reader.name() == m_platform)
            m_inPlatform = false;
        if (reader.name() == m_product)
            m_inProduct = false;
    }

    bool productSeen() const { return m_productSeen; }

private:
    Version versionOf(const QString& text) const { return Version::fromVersionText(text, m_platform, m_product); }

    // A missing attribute stops the whole parse. A later fullinstall overwrites an earlier one,
    // and without forceexplicitversion the target keeps its previous value for it. Example:
    // filesize "12abc" gives 12.
    bool readFullInstall(const QXmlStreamAttributes& attributes)
    {
        if (!hasAll(attributes, {"file", "version", "filesize"}))
            return false;
        m_target.fullInstallFile = attribute(attributes, "file");
        m_target.availableVersion = versionOf(attribute(attributes, "version"));
        m_target.fullInstallSize = LeadingInt32(attribute(attributes, "filesize"));
        if (attributes.hasAttribute(QLatin1String("forceexplicitversion")))
            m_target.forceExplicitVersion = attribute(attributes, "forceexplicitversion") == QLatin1String("True");
        return true;
    }

    // Every update element is appended, so duplicates appear twice in the list.
    bool readUpdate(const QXmlStreamAttributes& attributes)
    {
        if (!hasAll(attributes, {"file", "fromversion", "toversion", "filesize"}))
            return false;
        PatchEntry entry;
        entry.fromVersion = versionOf(attribute(attributes, "fromversion"));
        entry.toVersion = versionOf(attribute(attributes, "toversion"));
        entry.file = attribute(attributes, "file");
        entry.size = LeadingInt32(attribute(attributes, "filesize"));
        m_patchList.append(entry);
        QString folder = entry.fromVersion.patchFolder(entry.toVersion);
        folder.chop(1); // the folder without its trailing "/"
        // The index is keyed by target version first, then source version.
        m_patchIndex.insert(entry.toVersion, entry.fromVersion, folder);
        return true;
    }

    const QString m_product;
    const QString m_platform;
    UpdateTarget& m_target;
    QList<PatchEntry>& m_patchList;
    PatchIndex& m_patchIndex;
    bool m_inPlatform = false;
    bool m_inProduct = false;
    bool m_productSeen = false;
};

bool readPatchLines(const QString& path, const std::function<void(const PatchManifestLine&)>& onLine)
{
    LOG_DEBUG() << "ParsePatchManifest: " << path;
    // Elements other than patchfile are passed over; the checks below run before onLine, so a
    // refused line is never stored.
    const auto onStart = [&onLine](QXmlStreamReader& reader) {
        if (reader.name() != QLatin1String("patchfile"))
            return true;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!hasAll(attributes, {"md5", "file", "patchfile", "newmd5"})) {
            LOG_ERROR() << "malformed xml (patchfile)";
            return false;
        }
        PatchManifestLine line;
        line.md5 = attribute(attributes, "md5");
        line.file = attribute(attributes, "file");
        line.patchFile = attribute(attributes, "patchfile");
        line.newMd5 = attribute(attributes, "newmd5");
        // Optional: a missing or non-numeric size gives 0.
        line.patchFileSize = attribute(attributes, "patchfilesize").toLongLong();
        if (refuseUnsafe("ParsePatchManifest:", line.file) || refuseUnsafe("ParsePatchManifest:", line.patchFile))
            return false;
        onLine(line);
        return true;
    };
    QString readerError;
    switch (readStartElements(path, onStart, nullptr, readerError)) {
    case ReadResult::Ok:
        return true;
    case ReadResult::OpenFailed:
        LOG_ERROR() << "Could not open " << path;
        return false;
    case ReadResult::ReaderError:
        LOG_ERROR() << readerError;
        return false;
    // onStart has already logged why it stopped.
    case ReadResult::Stopped:
        break;
    }
    return false;
}

} // namespace

bool IsSafeRelativePath(const QString& path)
{
    // Drive letters and absolute paths are refused before any segment is looked at.
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')) ||
        path.contains(QLatin1Char(':')))
        return false;
    // Walked in place: every path of a table of contents passes here, and a split would allocate per segment.
    int start = 0;
    // The index runs one past the end so the last segment is checked too. Example: "a/../b"
    // reaches "/" at index 4, the segment ".." is a parent and the answer is false; "a//b" yields
    // an empty segment, which passes.
    for (int i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path.at(i) != QLatin1Char('/') && path.at(i) != QLatin1Char('\\'))
            continue;
        if (isParentSegment(QStringView(path).mid(start, i - start)))
            return false;
        start = i + 1;
    }
    return true;
}

qint32 LeadingInt32(const QString& text)
{
    int position = 0;
    bool negative = false;
    if (position < text.size() && (text[position] == QLatin1Char('+') || text[position] == QLatin1Char('-'))) {
        negative = text[position] == QLatin1Char('-');
        ++position;
    }
    qint64 value = 0;
    // The limit is 2,147,483,648 so that the most negative 32-bit value can be reached after
    // negation.
    const qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    for (; position < text.size() && text[position] >= QLatin1Char('0') && text[position] <= QLatin1Char('9');
         ++position) {
        // Clamping at every digit keeps the 64-bit value from overflowing on long digit strings.
        value = qMin(limit, value * 10 + (text[position].unicode() - '0'));
    }
    if (negative)
        return static_cast<qint32>(-value);
    // Examples: "-99999999999" gives -2,147,483,648, "99999999999" gives 2,147,483,647, "+5x"
    // gives 5, and "" or "-" give 0.
    return static_cast<qint32>(qMin(value, limit - 1));
}

bool ParseManifest(const QString& product, const QString& platform, const QString& path, UpdateTarget& target,
                   QList<PatchEntry>& patchList, PatchIndex& patchIndex)
{
    ManifestReader manifest(product, platform, target, patchList, patchIndex);
    QString readerError;
    const ReadResult result = readStartElements(
        path, [&manifest](QXmlStreamReader& reader) { return manifest.onStart(reader); },
        [&manifest](QXmlStreamReader& reader) { manifest.onEnd(reader); }, readerError);
    // A manifest read without error still fails when the product element never appeared.
    return result == ReadResult::Ok && manifest.productSeen();
}

bool ReadPatchManifest(const QString& path, QList<PatchManifestLine>& lines)
{
    return readPatchLines(path, [&lines](const PatchManifestLine& line) { lines.append(line); });
}

bool ParsePatchManifest(const QString& path, const QString& patchFolder, FileMap& fileMap)
{
    return readPatchLines(path, [&](const PatchManifestLine& line) {
        // operator[] creates or reuses the entry, and only the patch fields are written, so
        // table-of-contents fields already there stay. Example: file "data/a.bin" becomes the key
        // "data/a.bin.zip".
        TocEntry& entry = fileMap[line.file + ZipSuffix];
        entry.patchMd5 = line.md5;
        entry.patchPath = JoinPath(patchFolder, line.patchFile) + ZipSuffix;
        entry.patchFileSize = line.patchFileSize;
    });
}

bool ParseToc(const QString& path, FileMap& fileMap)
{
    const auto onStart = [&fileMap](QXmlStreamReader& reader) {
        if (reader.name() != QLatin1String("file"))
            return true;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!hasAll(attributes, {"path", "md5", "filesize"}))
            return false;
        const QString archivePath = attribute(attributes, "path");
        if (refuseUnsafe("ParseToc:", archivePath))
            return false;
        // A path listed twice keeps the later values of these fields.
        TocEntry& entry = fileMap[archivePath];
        entry.md5 = attribute(attributes, "md5");
        // Optional: a missing sha256 leaves it empty, and a missing or non-numeric size gives 0.
        entry.sha256 = attribute(attributes, "sha256");
        entry.fileSize = attribute(attributes, "filesize").toULongLong();
        entry.compressedFileSize = attribute(attributes, "compressedfilesize").toULongLong();
        return true;
    };
    QString readerError;
    return readStartElements(path, onStart, nullptr, readerError) == ReadResult::Ok;
}

bool CheckTocComplete(const QString& path, const FileMap& toc, QString& error)
{
    QString root;
    QString readerError;
    const auto onStart = [&root](QXmlStreamReader& reader) {
        root = reader.name().toString();
        return false; // the root element is all that is looked at here
    };
    // The result is ignored: an unreadable file leaves root empty and fails below with an empty
    // root name in the message.
    readStartElements(path, onStart, nullptr, readerError);
    if (root != QLatin1String("toc")) {
        error = QStringLiteral("%1 is no table of contents (root element \"%2\")").arg(path, root);
        return false;
    }
    const QString versionKey = QStringLiteral("version.txt") + ZipSuffix;
    // Needs the version file and at least one more entry; a map holding only the version file
    // fails here.
    if (!toc.contains(versionKey) || toc.size() < 2) {
        error = QStringLiteral("%1 lists %2 files and %3 version.txt: no release is that small")
                    .arg(path)
                    .arg(toc.size())
                    .arg(toc.contains(versionKey) ? QStringLiteral("its") : QStringLiteral("no"));
        return false;
    }
    // Keys are sorted, so a file's folder-path twin ("maps.zip" and "maps/level.dat.zip") can sit anywhere
    // after it; collect the installed names first.
    QSet<QString> installed;
    for (auto it = toc.cbegin(); it != toc.cend(); ++it)
        installed.insert(it.key().endsWith(ZipSuffix) ? it.key().chopped(ZipSuffix.size()) : it.key());
    for (const QString& name : qAsConst(installed)) {
        // Walks each folder above the name until DirectoryOf gives an empty string. Example: with
        // "maps" and "maps/level.dat" installed, the walk from "maps/level.dat" reaches "maps",
        // which is installed, and the check fails.
        for (QString folder = DirectoryOf(name); !folder.isEmpty(); folder = DirectoryOf(folder)) {
            if (installed.contains(folder)) {
                error = QStringLiteral("%1 lists both the file %2 and %3 inside it").arg(path, folder, name);
                return false;
            }
        }
    }
    return true;
}
