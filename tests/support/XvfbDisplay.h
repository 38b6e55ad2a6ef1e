#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private X server (Xvfb) for tests that run real launcher windows or drive them with xdotool. The
// display number is the one Xvfb picks itself, so tests never meet another X server. Stopped when the
// object goes.
class XvfbDisplay
{
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Starts Xvfb with one screen of the given size (e.g. "1280x800x24") and waits until it serves.
    bool start(const QString& screen, QString* error);
    // ":N", empty before start().
    QString display() const { return m_display; }

    // Runs xdotool on this display; answers whether it succeeded within timeoutMs, and its standard
    // output (trimmed) in output when given.
    bool xdotool(const QStringList& arguments, QString* output = nullptr, int timeoutMs = 10000) const;
    // The visible windows of a process, as xdotool window ids.
    QStringList visibleWindowsOf(qint64 pid) const;
    // A screenshot of the whole screen into path (PNG, ImageMagick's import).
    bool screenshot(const QString& path) const;

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_display;
};
