// The pass's side of its progress figures: the FileUpdater's reports into PassProgress, and the refresh of
// the progress display.

#include "update/UpdateFlow.h"

void UpdateFlow::startProgressTimer(int intervalMs)
{
    m_progressTimer.start(qMax(1, intervalMs));
}

void UpdateFlow::onFileCheckProgress(QString sProgressMsg, qint64)
{
    // The bytes come from the updater's counter when the display is refreshed.
    m_progress.setText(UpdateText(sProgressMsg));
}

void UpdateFlow::onFileUpdateProgress(qint64 bytesReceived, qint64, qint64)
{
    m_progress.addProcessedBytes(bytesReceived);
}

void UpdateFlow::onFileDownloadProgress(qint64 bytesReceived)
{
    m_progress.addDownloadedBytes(bytesReceived);
}

void UpdateFlow::onFileUpdateFixMaxProgess(qint64 bytesMoreToUpdate)
{
    m_progress.addBytesToUpdate(bytesMoreToUpdate);
}

void UpdateFlow::UpdateProgressUI()
{
    m_view.showProgress(m_progress.current(m_fileUpdater->checkedBytes()));
}
