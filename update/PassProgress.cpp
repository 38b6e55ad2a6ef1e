/*
 * Holds one pass's byte counters and turns them into an UpdateProgress on request. reset starts a
 * phase from zero, startUpdate carries the check's running counters into the Updating phase, and
 * current reads the figures of the present phase. In the Updating phase, current first moves the
 * speed window on. The speed is the processed bytes of a window divided by its length, measured on
 * the injected clock or the own timer.
 */
#include "update/PassProgress.h"

#include "net/TransferTexts.h"
#include "update/UpdateFlowTexts.h"
#include "util/FileHelpers.h"
#include "util/TimeHelpers.h"

using namespace UpdateFlowTexts;

PassProgress::PassProgress(Clock clock) : m_clock(std::move(clock))
{
    m_ownClock.start();
    m_speedWindowTime = now();
}

qint64 PassProgress::now() const
{
    return m_clock ? m_clock() : m_ownClock.elapsed();
}

void PassProgress::reset(Phase phase)
{
    m_phase = phase;
    m_text = UpdateText();
    m_installedBytes = 0;
    m_bytesToUpdate = 0;
    m_addedBytes = 0;
    m_bytesToDownload = 0;
    m_processedBytes = 0;
    m_downloadedBytes = 0;
    m_bytesPerSecond = 0;
    m_speedWindowBytes = 0;
    m_speedWindowTime = now();
}

void PassProgress::setBytesToUpdate(qint64 bytesToUpdate, qint64 bytesToDownload)
{
    m_bytesToUpdate = bytesToUpdate;
    m_bytesToDownload = bytesToDownload;
}

void PassProgress::startUpdate(qint64 bytesToUpdate, qint64 bytesToDownload)
{
    const qint64 processed = m_processedBytes;
    const qint64 downloaded = m_downloadedBytes;
    const qint64 added = m_addedBytes;
    reset(Phase::Updating);
    m_processedBytes = processed;
    m_downloadedBytes = downloaded;
    m_addedBytes = added;
    // The window starts at the carried bytes, so work done during the check does not count toward
    // the first speed figure.
    m_speedWindowBytes = processed;
    setBytesToUpdate(bytesToUpdate, bytesToDownload);
}

void PassProgress::startInstaller(qint64 total)
{
    m_installerReceived = 0;
    m_installerTotal = total;
}

void PassProgress::setInstallerProgress(qint64 received, qint64 total, qint64 bytesPerSecond)
{
    m_phase = Phase::Installer;
    m_installerReceived = qMax<qint64>(0, received);
    if (total > 0)
        m_installerTotal = total;
    m_bytesPerSecond = bytesPerSecond;
}

void PassProgress::updateSpeed()
{
    const qint64 time = now();
    const qint64 elapsed = time - m_speedWindowTime;
    // While the speed is 0 (after a reset, or after a window with no progress) the 500 ms window
    // applies; an elapsed time of at least the window also keeps the division below from being by
    // zero.
    const qint64 window = m_bytesPerSecond > 0 ? SpeedWindowMs : FirstSpeedWindowMs;
    if (elapsed < window)
        return;
    // Example: 4,000,000 bytes over 2000 ms give 2,000,000 bytes per second.
    m_bytesPerSecond = qMax<qint64>(0, (m_processedBytes - m_speedWindowBytes) * 1000 / elapsed);
    m_speedWindowBytes = m_processedBytes;
    m_speedWindowTime = time;
}

UpdateProgress PassProgress::current(qint64 checkedBytes)
{
    UpdateProgress progress;
    progress.phase = m_phase;
    progress.title = m_title;
    progress.text = m_text;
    switch (m_phase) {
    case Phase::Idle:
        progress.title = UpdateText();
        break;
    case Phase::Checking:
        progress.total = m_installedBytes;
        progress.done = qMin(checkedBytes, m_installedBytes);
        break;
    case Phase::Updating:
        updateSpeed();
        progress.total = m_bytesToUpdate + m_addedBytes;
        // Clamped because processed bytes may run past the announced total.
        progress.done = qBound<qint64>(0, m_processedBytes, progress.total);
        progress.bytesPerSecond = m_bytesPerSecond;
        progress.text =
            UpdateText(QLatin1String(ProcessingText),
                       {MebibytesText(progress.done), MebibytesText(progress.total), FormatSpeed(m_bytesPerSecond)});
        if (m_bytesPerSecond > 0) {
            // Example: total 100 MiB, done 40 MiB, 2 MiB per second give 30,000 ms; the text says
            // downloading until the downloaded bytes reach what the check said must be downloaded.
            progress.remainingMs = (progress.total - progress.done) * 1000 / m_bytesPerSecond;
            const bool downloading = m_downloadedBytes < m_bytesToDownload;
            progress.remaining = UpdateText(QLatin1String(downloading ? KeyDownloadingRemaining : KeyPatchingRemaining),
                                            {DurationText(progress.remainingMs)});
        }
        break;
    case Phase::Installer:
        progress.total = m_installerTotal;
        progress.done = m_installerReceived;
        progress.bytesPerSecond = m_bytesPerSecond;
        progress.text = UpdateText(QLatin1String(KeyDownloadingMb),
                                   {MebibytesText(m_installerReceived), MebibytesText(m_installerTotal)});
        if (m_bytesPerSecond > 0 && m_installerTotal > m_installerReceived)
            progress.remainingMs = (m_installerTotal - m_installerReceived) * 1000 / m_bytesPerSecond;
        break;
    }
    return progress;
}
