#pragma once

// Decides where a link from the news page goes. The page may only ask for web addresses: a link stays
// in the launcher's web view when it lies below one of the current environment's own news bases (the
// launcher base and the newsbox base, each ending with "/"), any other http or https address is handed
// to the system browser, and everything else (javascript:, file:, data:, mailto:, custom schemes,
// malformed or empty addresses) is ignored so the page can never make the desktop run or open
// anything but a browser.
//
// "Below a base" compares the parsed address, not its text: same scheme, same host (case-insensitive),
// same effective port, and a path (with "." and ".." segments resolved) that starts with the base's
// path. "https://news.example.com.evil.test/..." or "https://evil.test/?https://news.example.com/" are
// therefore never taken for the base "https://news.example.com/". Pure function, any thread.

#include <QStringList>
#include <QUrl>

class LinkPolicy
{
public:
    enum class Action
    {
        StayInView,
        OpenExternally,
        Ignore
    };

    static Action decide(const QUrl& url, const QStringList& ownBases);

    // True when url lies below base as described above; a base that is not an http(s) address with a
    // host matches nothing.
    static bool isBelowBase(const QUrl& url, const QUrl& base);

private:
    static bool isWebScheme(const QString& scheme);
};
