// Progress figures of a pass and the refresh of the progress display.

#include "update/UpdateFlow.h"

#include "net/TransferTexts.h"
#include "update/UpdateFlowTexts.h"
#include "util/FileHelpers.h"
#include "util/TimeHelpers.h"

using namespace UpdateFlowTexts;

namespace {

// The speed shown is recomputed at most this often, from the bytes of that window.
constexpr qint64 kSpeedWindowMs = 2000;
// Until a first figure exists, a shorter window gives one sooner.
constexpr qint64 kFirstSpeedWindowMs = 500;


} // namespace

// Zeroes every counter of the previous pass and restarts the speed clock, so the first speed
// window is measured from here; the title and the installer counts are left as they are.
void UpdateFlow::resetProgress(Phase phase)
{
    m_phase = phase;
    m_progressText = UpdateText();
    m_installedBytes = 0;
    m_bytesToUpdate = 0;
    m_bytesToDownload = 0;
    m_processedBytes = 0;
    m_downloadedBytes = 0;
    m_patchedBytes = 0;
    m_bytesPerSecond = 0;
    m_speedWindowStart = 0;
    m_speedClock.start();
}

// An interval of zero or below is raised to 1 ms.
void UpdateFlow::startProgressTimer(int intervalMs)
{
    m_progressTimer.start(qMax(1, intervalMs));
}

void UpdateFlow::onFileCheckProgress(QString sProgressMsg, qint64)
{
    // The bytes come from the updater's counter when the display is refreshed.
    m_progressText = UpdateText(sProgressMsg);
}

// Each call adds a delta and the other two figures are ignored; the sum may pass the total, which
// currentProgress clamps.
void UpdateFlow::onFileUpdateProgress(qint64 bytesReceived, qint64, qint64)
{
    m_processedBytes += bytesReceived;
}

// Kept apart from the processed count; it only decides whether the remaining-time text says
// downloading or patching.
void UpdateFlow::onFileDownloadProgress(qint64 bytesReceived)
{
    m_downloadedBytes += bytesReceived;
}

void UpdateFlow::onFilePatchProgress(qint64 bytesReceived)
{
    m_patchedBytes += bytesReceived;
}

// Drops the download count to zero; later increments count again from there.
void UpdateFlow::onFileDownloadProgressReset()
{
    m_downloadedBytes = 0;
}

void UpdateFlow::onFilePatchProgressReset()
{
    m_patchedBytes = 0;
}

// The total grows during the pass, so the shown total and the remaining time can rise.
void UpdateFlow::onFileUpdateFixMaxProgess(qint64 bytesMoreToUpdate)
{
    m_bytesToUpdate += bytesMoreToUpdate;
}

// Recomputes only after a full window: 500 ms until a nonzero speed exists, then 2000 ms. Example:
// 3,145,728 bytes after 600 ms give 3,145,728 * 1000 / 600 = 5,242,880 bytes per second, and the
// window restarts at the current count.
void UpdateFlow::updateSpeed()
{
    const qint64 elapsed = m_speedClock.elapsed();
    const qint64 window = m_bytesPerSecond > 0 ? kSpeedWindowMs : kFirstSpeedWindowMs;
    if (elapsed < window)
        return;
    m_bytesPerSecond = qMax<qint64>(0, (m_processedBytes - m_speedWindowStart) * 1000 / elapsed);
    m_speedWindowStart = m_processedBytes;
    m_speedClock.start();
}

// Not const: in the Updating phase it also advances the speed figure, so the speed changes only as
// often as a snapshot is taken.
UpdateProgress UpdateFlow::currentProgress()
{
    UpdateProgress progress;
    progress.title = m_progressTitle;
    progress.text = m_progressText;
    switch (m_phase) {
    case Phase::Idle:
        progress.title = UpdateText();
        break;
    case Phase::Checking:
        progress.phase = UpdateProgress::Phase::Checking;
        progress.total = m_installedBytes;
        progress.done = qMin(m_fileUpdater->checkedBytes(), m_installedBytes);
        break;
    case Phase::Updating: {
        updateSpeed();
        progress.phase = UpdateProgress::Phase::Updating;
        progress.total = m_bytesToUpdate;
        progress.done = qBound<qint64>(0, m_processedBytes, m_bytesToUpdate);
        progress.bytesPerSecond = m_bytesPerSecond;
        progress.text = UpdateText(QLatin1String(ProcessingText), {MebibytesText(progress.done), MebibytesText(progress.total),
                                                                   FormatSpeed(m_bytesPerSecond)});
        if (m_bytesPerSecond > 0) {
            // Example: total 100 MB, done 40 MB and 2 MB per second give 60 * 1000 / 2 = 30,000
            // ms; skipped while the speed is still 0 so there is no division by zero.
            progress.remainingMs = (progress.total - progress.done) * 1000 / m_bytesPerSecond;
            const bool downloading = m_downloadedBytes < m_bytesToDownload;
            progress.remaining = UpdateText(QLatin1String(downloading ? KeyDownloadingRemaining : KeyPatchingRemaining),
                                            {DurationText(progress.remainingMs)});
        }
        break;
    }
    case Phase::Installer:
        progress.phase = UpdateProgress::Phase::Installer;
        progress.total = m_installerTotal;
        progress.done = m_installerReceived;
        progress.bytesPerSecond = m_bytesPerSecond;
        progress.text =
            UpdateText(QLatin1String(KeyDownloadingMb), {MebibytesText(m_installerReceived), MebibytesText(m_installerTotal)});
        // No estimate once every byte is in, which also keeps the figure from going negative.
        if (m_bytesPerSecond > 0 && m_installerTotal > m_installerReceived)
            progress.remainingMs = (m_installerTotal - m_installerReceived) * 1000 / m_bytesPerSecond;
        break;
    }
    return progress;
}

void UpdateFlow::UpdateProgressUI()
{
    m_view.showProgress(currentProgress());
}
