// Applying a delta patch with xdelta3 (FileUpdater::PatchFile), on a pool thread.

#include "update/FileUpdater.h"

#include "log/Logger.h"
#include "platform/ConsoleOutput.h"
#include "update/ReleaseSignature.h"
#include "update/XdeltaProgress.h"
#include "util/FileHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#ifdef Q_OS_WIN
#include "platform/ChildProcess.h"
#else
#include "platform/PipedChild.h"
#endif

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

// xdelta3 as a child that dies with the launcher: a ChildProcess (job object) on Windows, a vforked child
// elsewhere, which a busy launcher starts hundreds of times a pass at the cost of the program alone.
class PatchRun
{
public:
    bool start(const QString& program, const QStringList& arguments, QString& error);
    // True once the program has ended; its output is collected meanwhile.
    bool waitForFinished(int timeoutMs);
    QByteArray takeOutput();
    void kill();
    bool succeeded() const;
    QString endText() const;

private:
#ifdef Q_OS_WIN
    ChildProcess m_process;
#else
    Platform::PipedChild m_child;
#endif
};

#ifdef Q_OS_WIN

bool PatchRun::start(const QString& program, const QStringList& arguments, QString& error)
{
    // xdelta3 writes its progress to standard error on Linux and to standard output on Windows.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, arguments);
    if (m_process.waitForStarted())
        return true;
    error = m_process.errorString();
    return false;
}

bool PatchRun::waitForFinished(int timeoutMs)
{
    return m_process.waitForFinished(timeoutMs) || m_process.state() == QProcess::NotRunning;
}

QByteArray PatchRun::takeOutput()
{
    return m_process.readAll();
}

void PatchRun::kill()
{
    m_process.kill();
}

bool PatchRun::succeeded() const
{
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QString PatchRun::endText() const
{
    return m_process.errorString();
}

#else

std::string nativeText(const QString& text)
{
    const QByteArray bytes = QFile::encodeName(text);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

bool PatchRun::start(const QString& program, const QStringList& arguments, QString& error)
{
    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(nativeText(argument));
    std::string message;
    if (m_child.start(nativeText(program), words, message))
        return true;
    error = QString::fromStdString(message);
    return false;
}

bool PatchRun::waitForFinished(int timeoutMs)
{
    return m_child.waitForFinished(timeoutMs);
}

QByteArray PatchRun::takeOutput()
{
    return QByteArray::fromStdString(m_child.takeOutput());
}

void PatchRun::kill()
{
    m_child.kill();
}

bool PatchRun::succeeded() const
{
    return m_child.succeeded();
}

QString PatchRun::endText() const
{
    return QString::fromStdString(m_child.endText());
}

#endif

} // namespace

bool FileUpdater::PatchFile(const QString& md5, const QString& patchFile, const QString& target, QString& error,
                            const QString& sha256)
{
    const QString newFile = target + QStringLiteral(".newpatched");
    const QStringList arguments = patchArguments(target, patchFile, newFile);
    LOG_DEBUG() << m_patchProgram + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));

    // Killed with the launcher. On Linux that also happens when this pool thread ends, which it cannot do
    // while xdelta3 runs: it waits for the program below, on every path.
    PatchRun xdelta;
    QString startError;
    if (!xdelta.start(m_patchProgram, arguments, startError)) {
        error = QStringLiteral("could not start the patch program ") + QDir::toNativeSeparators(m_patchProgram) +
                QStringLiteral(": ") + startError;
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    XdeltaProgress progressReader;
    QString lastOutput;
    auto readProgress = [&] {
        const QString output = Platform::decodeConsoleOutput(xdelta.takeOutput());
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
    while (!xdelta.waitForFinished(kWaitSliceMs)) {
        readProgress();
        if (clock.elapsed() > kPatchTimeLimitMs) {
            xdelta.kill();
            xdelta.waitForFinished(-1);
            error = QStringLiteral("error waiting for xdelta tool ") + xdelta.endText();
            return false;
        }
        if (m_abortRequested) {
            xdelta.kill();
            xdelta.waitForFinished(-1);
            error = QStringLiteral("User abort");
            return false;
        }
    }
    // A small patch is often done within the first slice: its progress line still counts.
    readProgress();
    LOG_DEBUG() << patchFile << " : " << progressReader.processed();

    if (!xdelta.succeeded()) {
        error = QStringLiteral("error during decoding of patch file ") + patchFile + QStringLiteral(", xdelta:") +
                (lastOutput.isEmpty() ? xdelta.endText() : lastOutput);
        return false;
    }
    if (!installPatchedFile(md5, sha256, newFile, target, error))
        return false;
    LOG_DEBUG() << "FileUpdater::PatchFile: Succesful patched file " + target + " -> " + newFile;
    return true;
}
