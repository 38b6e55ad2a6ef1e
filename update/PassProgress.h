#pragma once

// The progress figures of one update pass and what the progress display shows of them: the phase (check,
// update, installer download), the byte counters the FileUpdater and the installer download report, the
// speed over a window of a few seconds and the remaining time it gives.
//
// Plain state without timers or signals: UpdateFlow feeds it and asks for the current figures whenever its
// progress timer fires. The clock is injectable (milliseconds of a monotonic clock) so that the speed window
// can be tested without waiting.

#include "update/UpdateView.h"

#include <QElapsedTimer>

#include <functional>

class PassProgress
{
public:
    using Phase = UpdateProgress::Phase;
    using Clock = std::function<qint64()>;

    // The speed shown is recomputed at most this often, from the bytes of that window.
    static constexpr qint64 SpeedWindowMs = 2000;
    // Until a first figure exists, a shorter window gives one sooner.
    static constexpr qint64 FirstSpeedWindowMs = 500;

    // clock: a monotonic millisecond clock; a QElapsedTimer when empty.
    explicit PassProgress(Clock clock = Clock());

    // A new phase: every counter, the speed and the text start from nothing (the title stays).
    void reset(Phase phase);
    Phase phase() const { return m_phase; }

    // "@LAUNCHER_MAINDIALOG_REPAIRING_VERSION", "@LAUNCHER_MAINDIALOG_REINSTALL_VERSION" or empty.
    void setTitle(const UpdateText& title) { m_title = title; }
    void setText(const UpdateText& text) { m_text = text; }

    // Bytes the files on disk hold: the total of the check.
    void setInstalledBytes(qint64 bytes) { m_installedBytes = bytes; }
    // What the check found to update, of which this much must be downloaded.
    void setBytesToUpdate(qint64 bytesToUpdate, qint64 bytesToDownload);
    // From the check to the Updating phase: files found out of date are updated while the check runs, so
    // the work done and the bytes added by failed patches so far carry over; the speed starts afresh.
    void startUpdate(qint64 bytesToUpdate, qint64 bytesToDownload);
    // A patch failed: its file is downloaded whole, which adds to the work.
    void addBytesToUpdate(qint64 bytes) { m_addedBytes += bytes; }
    void addProcessedBytes(qint64 bytes) { m_processedBytes += bytes; }
    void addDownloadedBytes(qint64 bytes) { m_downloadedBytes += bytes; }

    // The installer download starts with this size (from the launcher plan).
    void startInstaller(qint64 total);
    // A report of the installer download; switches to the Installer phase. A total of 0 or less keeps the
    // planned one.
    void setInstallerProgress(qint64 received, qint64 total, qint64 bytesPerSecond);

    // What the display shows now; checkedBytes: what the integrity check has read so far. In the Updating
    // phase this also moves the speed window on when it is over.
    UpdateProgress current(qint64 checkedBytes);

private:
    qint64 now() const;
    void updateSpeed();

    Clock m_clock;
    QElapsedTimer m_ownClock;

    Phase m_phase = Phase::Idle;
    UpdateText m_title;
    UpdateText m_text;
    qint64 m_installedBytes = 0;
    qint64 m_bytesToUpdate = 0;
    // Work that failed patches added on top of what the check announced.
    qint64 m_addedBytes = 0;
    qint64 m_bytesToDownload = 0;
    qint64 m_processedBytes = 0;
    qint64 m_downloadedBytes = 0;
    qint64 m_installerReceived = 0;
    qint64 m_installerTotal = 0;
    qint64 m_bytesPerSecond = 0;
    // Start of the current speed window: clock time and processed bytes.
    qint64 m_speedWindowTime = 0;
    qint64 m_speedWindowBytes = 0;
};
