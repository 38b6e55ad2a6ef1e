#include "publish/ReleaseXml.h"

#include "update/UpdateTarget.h"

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
        writer.writeAttribute(QStringLiteral("filesize"), QString::number(line.fileSize));
        writer.writeAttribute(QStringLiteral("compressedfilesize"), QString::number(line.compressedFileSize));
    }
    return document.finish();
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
