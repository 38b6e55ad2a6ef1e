// Release signatures of a pass: the detached ".sig" of the manifest, a patch manifest and a table of contents
// is fetched beside the document and verified with the environment's release keys before the document is used.

#include "update/UpdateFlow.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "net/TransferTexts.h"
#include "update/ReleaseSignature.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlowTexts.h"

#include <QFile>
#include <QUrl>

using namespace UpdateFlowTexts;

// With release keys, fetches the detached signature of the document at url into localPath + ".sig", then
// runs next; without keys runs next at once. No signature on the server fails the pass as untrusted; a
// transfer problem as a network failure.
void UpdateFlow::fetchSignature(const QString& url, const QString& localPath, const std::function<void()>& next)
{
    if (m_trustedKeys.isEmpty()) {
        next();
        return;
    }
    const QString signature = localPath + QLatin1String(ReleaseSignature::SignatureSuffix);
    QFile::remove(signature);
    const QString signatureUrl = url + QLatin1String(ReleaseSignature::SignatureSuffix);
    FileDownloader* downloader = startDownloader(signatureUrl, signature);
    connect(downloader, &FileDownloader::downloaded, this, [this, next] {
        abortDownloader();
        next();
    });
    connect(downloader, &FileDownloader::error, this,
            [this, signatureUrl](QNetworkReply*, QNetworkReply::NetworkError eError, QString) {
                abortDownloader();
                const QString message = QStringLiteral("could not download the signature %1 (%2)")
                                            .arg(QUrl(signatureUrl).toString(QUrl::RemoveUserInfo),
                                                 NetworkErrorName(eError));
                if (eError == QNetworkReply::ContentNotFoundError) {
                    failUntrusted(message);
                    return;
                }
                setMode(UpdateView::ActionMode::Retry);
                fail(Failure::Network, message);
            });
    downloader->Download();
}

bool UpdateFlow::isTrusted(const QString& path)
{
    if (m_trustedKeys.isEmpty())
        return true;
    QString error;
    if (ReleaseSignature::verifyFile(path, m_trustedKeys, error))
        return true;
    failUntrusted(error);
    return false;
}

void UpdateFlow::failUntrusted(const QString& message)
{
    LOG_ERROR() << "Release signature: " << message;
    m_view.showStatusPage(UpdateText(QStringLiteral("This update is not signed by the studio: %1"), {message}));
    setMode(UpdateView::ActionMode::Retry);
    fail(Failure::Untrusted, message);
}

// The keys come from the environment; a key that cannot be read must not silently turn the checks off.
bool UpdateFlow::loadTrustedKeys()
{
    m_trustedKeys.clear();
    for (const QString& text : m_selection.releaseKeys()) {
        QByteArray key;
        QString error;
        if (!ReleaseSignature::parsePublicKey(text, key, error)) {
            failUntrusted(error);
            return false;
        }
        m_trustedKeys.append(key);
    }
    return true;
}
