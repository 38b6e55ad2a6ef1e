#pragma once

// Signs the documents of an update tree with the studio's release key: the manifest, every table of
// contents and every patch manifest, those this run writes and those earlier publishes left in the tree
// (a launcher may still fetch them), so that switching to a new key signs the whole tree with it.
// Each signature is staged beside its document ("<document>.sig") and promoted with it; an unchanged
// document whose signature is already the right one is left alone.
//
// A launcher that checks signatures also checks every file it installs against the SHA-256 its table of
// contents lists. The tables of contents of this run list it already; completeTocs() adds it to the
// entries of earlier tables of contents that lack it: from this run's game file with the same MD5 and size
// (a tree archive that does not hold that file fails the launcher's check rather than being vouched for),
// else by inflating the archive, which must give the MD5 and size its table of contents lists. Nothing
// else in those documents changes, and an older launcher ignores the attribute.
//
// Use after ReleaseDocuments::write() and check(): completeTocs(), then sign().

#include "publish/PublishContext.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

class ReleaseSigner
{
public:
    ReleaseSigner(PublishContext& context, const QByteArray& secretKey, const QByteArray& publicKey);

    bool completeTocs(QString& error);
    bool sign(QString& error);

    // Tables of contents of earlier publishes that got SHA-256 entries, and documents whose signature was
    // written (not already there).
    int tocsCompleted() const { return m_tocsCompleted; }
    int documentsSigned() const { return m_documentsSigned; }

private:
    bool completeToc(const QString& tocPath, QString& error);
    bool checkCompletedToc(const QString& original, const QString& completed, QString& error) const;
    QStringList documents() const;
    bool signDocument(const QString& treePath, QString& error);

    PublishContext& m_context;
    const QByteArray m_secretKey;
    const QByteArray m_publicKey;
    // SHA-256 of this run's game files by "<md5>/<size>".
    QHash<QString, QString> m_knownSha256;
    int m_tocsCompleted = 0;
    int m_documentsSigned = 0;
};
