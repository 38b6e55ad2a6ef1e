// Applying a delta patch with xdelta3 (FileUpdater::PatchFile), on a pool thread.

#include "update/FileUpdater.h"

#include "log/Logger.h"
#include "platform/ChildProcess.h"
#include "platform/ConsoleOutput.h"
#include "update/ReleaseSignature.h"
#include "update/XdeltaProgress.h"
#include "util/FileHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace {

constexpr int kWaitSliceMs = 100;
constexpr qint64 kPatchTimeLimitMs = 300000;

QStringList patchArguments(const QString& target, const QString& patchFile, const QString& newFile)
{
    const quint64 window = TotalPhysicalMemory() > 1073741824ULL ? 536870912ULL : 268435456ULL;
    return {QStringLiteral("-v"),
            QStringLiteral("-d"),
            QStringLiteral("-f"),
            QStringLiteral("-B"),
            QString::number(window),
            QStringLiteral("-s"),
            target,
            patchFile,
            newFile};
}

// The patched file must exist and have the expected MD5 (and SHA-256, when one is given) before it replaces
// the target.
bool installPatchedFile(const QString& md5, const QString& sha256, const QString& newFile, const QString& target,
                        QString& error)
{
    if (!QFile::exists(newFile)) {
        error = QStringLiteral("target file ") + newFile + QStringLiteral(" was not created.");
        return false;
    }
    if (FileMd5(newFile) != md5) {
        error = QStringLiteral("patchfile: checksum mismatch for new file ") + newFile;
        return false;
    }
    if (!sha256.isEmpty() && ReleaseSignature::fileSha256(newFile) != sha256) {
        error = QStringLiteral("patchfile: SHA-256 mismatch for new file ") + newFile;
        return false;
    }
    if (QFile::exists(target) && !QFile::remove(target)) {
        error = QStringLiteral("could not erase file ") + target;
        return false;
    }
    if (!QFile::rename(newFile, target)) {
        error = QStringLiteral("could not rename ") + newFile + QStringLiteral(" to ") + target;
        return false;
    }
    return true;
}

} // namespace

bool FileUpdater::PatchFile(const QString& md5, const QString& patchFile, const QString& target, QString& error,
                            const QString& sha256)
{
    const QString newFile = target + QStringLiteral(".newpatched");
    const QStringList arguments = patchArguments(target, patchFile, newFile);
    LOG_DEBUG() << m_patchProgram + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));

    // Killed with the launcher. On Linux that also happens when this pool thread ends, which it cannot do
    // while xdelta3 runs: it waits for the program below, on every path.
    ChildProcess xdelta;
    // xdelta3 writes its progress to standard error on Linux and to standard output on Windows.
    xdelta.setProcessChannelMode(QProcess::MergedChannels);
    xdelta.start(m_patchProgram, arguments);
    if (!xdelta.waitForStarted()) {
        error = QStringLiteral("could not start the patch program ") + QDir::toNativeSeparators(m_patchProgram) +
                QStringLiteral(": ") + xdelta.errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    XdeltaProgress progressReader;
    QString lastOutput;
    auto readProgress = [&] {
        const QString output = Platform::decodeConsoleOutput(xdelta.readAll());
        if (output.isEmpty())
            return;
        lastOutput = output;
        const qint64 delta = progressReader.consume(output);
        if (delta != 0) {
            emit progress(delta, 0, 0);
            emit patchProgress(delta);
        }
    };
    // waitForFinished returns the moment xdelta3 exits (reading its output meanwhile); the slices only let
    // progress, the time limit and an abort be looked at while a large file is patched.
    while (!xdelta.waitForFinished(kWaitSliceMs) && xdelta.state() != QProcess::NotRunning) {
        readProgress();
        if (clock.elapsed() > kPatchTimeLimitMs) {
            xdelta.kill();
            xdelta.waitForFinished();
            error = QStringLiteral("error waiting for xdelta tool ") + xdelta.errorString();
            return false;
        }
        if (m_abortRequested) {
            xdelta.kill();
            xdelta.waitForFinished();
            error = QStringLiteral("User abort");
            return false;
        }
    }
    // A small patch is often done within the first slice: its progress line still counts.
    readProgress();
    LOG_DEBUG() << patchFile << " : " << progressReader.processed();

    if (xdelta.exitStatus() != QProcess::NormalExit || xdelta.exitCode() != 0) {
        error = QStringLiteral("error during decoding of patch file ") + patchFile + QStringLiteral(", xdelta:") +
                (lastOutput.isEmpty() ? xdelta.errorString() : lastOutput);
        return false;
    }
    if (!installPatchedFile(md5, sha256, newFile, target, error))
        return false;
    LOG_DEBUG() << "FileUpdater::PatchFile: Succesful patched file " + target + " -> " + newFile;
    return true;
}
