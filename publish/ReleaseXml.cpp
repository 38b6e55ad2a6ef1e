#include "publish/ReleaseXml.h"

#include "update/UpdateTarget.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

class Document
{
public:
    explicit Document(const QString& root) : m_writer(&m_bytes)
    {
        m_writer.setAutoFormatting(true);
        m_writer.setAutoFormattingIndent(2);
        m_writer.writeStartDocument();
        m_writer.writeStartElement(root);
    }

    QXmlStreamWriter& writer() { return m_writer; }

    QByteArray finish()
    {
        m_writer.writeEndDocument();
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    QXmlStreamWriter m_writer;
};

void writeEntry(QXmlStreamWriter& writer, const char* element, const ManifestEntry& entry)
{
    writer.writeEmptyElement(QLatin1String(element));
    writer.writeAttribute(QStringLiteral("file"), entry.file);
    writer.writeAttribute(QStringLiteral("version"), entry.version);
    writer.writeAttribute(QStringLiteral("filesize"), QString::number(entry.fileSize));
    if (entry.forceExplicitVersion)
        writer.writeAttribute(QStringLiteral("forceexplicitversion"), QStringLiteral("True"));
}

} // namespace

QByteArray ReleaseXml::toc(const QList<TocLine>& lines)
{
    Document document(QStringLiteral("toc"));
    QXmlStreamWriter& writer = document.writer();
    for (const TocLine& line : lines) {
        writer.writeEmptyElement(QStringLiteral("file"));
        writer.writeAttribute(QStringLiteral("path"), line.path);
        writer.writeAttribute(QStringLiteral("md5"), line.md5);
        if (!line.sha256.isEmpty())
            writer.writeAttribute(QStringLiteral("sha256"), line.sha256);
        writer.writeAttribute(QStringLiteral("filesize"), QString::number(line.fileSize));
        writer.writeAttribute(QStringLiteral("compressedfilesize"), QString::number(line.compressedFileSize));
    }
    return document.finish();
}

bool ReleaseXml::readToc(const QString& path, QList<TocLine>& lines, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    lines.clear();
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("file"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        TocLine line;
        line.path = attributes.value(QLatin1String("path")).toString();
        line.md5 = attributes.value(QLatin1String("md5")).toString();
        line.sha256 = attributes.value(QLatin1String("sha256")).toString();
        line.fileSize = attributes.value(QLatin1String("filesize")).toLongLong();
        line.compressedFileSize = attributes.value(QLatin1String("compressedfilesize")).toLongLong();
        if (line.path.isEmpty() || line.md5.isEmpty() || !attributes.hasAttribute(QLatin1String("filesize"))) {
            error = QStringLiteral("%1 lists a file without path, MD5 or size").arg(path);
            return false;
        }
        lines.append(line);
    }
    if (reader.hasError()) {
        error = QStringLiteral("%1 cannot be read: %2").arg(path, reader.errorString());
        return false;
    }
    return true;
}

QByteArray ReleaseXml::patchManifest(const QList<PatchManifestLine>& lines)
{
    Document document(QStringLiteral("patchmanifest"));
    QXmlStreamWriter& writer = document.writer();
    for (const PatchManifestLine& line : lines) {
        writer.writeEmptyElement(QStringLiteral("patchfile"));
        writer.writeAttribute(QStringLiteral("md5"), line.md5);
        writer.writeAttribute(QStringLiteral("file"), line.file);
        writer.writeAttribute(QStringLiteral("patchfile"), line.patchFile);
        writer.writeAttribute(QStringLiteral("patchfilesize"), QString::number(line.patchFileSize));
        writer.writeAttribute(QStringLiteral("newmd5"), line.newMd5);
    }
    return document.finish();
}

QByteArray ReleaseXml::manifest(const ManifestContent& content)
{
    Document document(QStringLiteral("manifest"));
    QXmlStreamWriter& writer = document.writer();
    writer.writeStartElement(content.platform);
    writer.writeStartElement(QLatin1String(UpdateTarget::LauncherProduct));
    if (!content.installer.file.isEmpty())
        writeEntry(writer, "fullinstall", content.installer);
    writer.writeEndElement();
    writer.writeStartElement(content.product);
    writeEntry(writer, "fullinstall", content.game);
    for (const ManifestUpdate& update : content.updates) {
        writer.writeEmptyElement(QStringLiteral("update"));
        writer.writeAttribute(QStringLiteral("file"), update.file);
        writer.writeAttribute(QStringLiteral("fromversion"), update.fromVersion);
        writer.writeAttribute(QStringLiteral("toversion"), update.toVersion);
        writer.writeAttribute(QStringLiteral("filesize"), QString::number(update.fileSize));
    }
    writer.writeEndElement();
    writer.writeEndElement();
    return document.finish();
}
