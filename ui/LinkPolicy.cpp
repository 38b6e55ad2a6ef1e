/*
 * decide() first turns away anything that is not a valid http or https address with a host. It
 * then tries each base in order with isBelowBase(), and the first match keeps the link in the
 * view. isBelowBase() compares scheme, host and effective port, then checks the resolved path
 * against the base path, which is forced to end in "/".
 */
#include "ui/LinkPolicy.h"

#include <QDir>

namespace {

int effectivePort(const QUrl& url)
{
    // A missing port counts as the scheme's default (443 for https, 80 otherwise), so an address
    // with and without ":443" compares equal.
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

// The path with "." and ".." segments resolved (never above the root), keeping a closing "/".
QString resolvedPath(const QUrl& url)
{
    const QString path = url.path(QUrl::FullyDecoded);
    // cleanPath resolves ".." and drops a closing "/", which the next step restores. For example
    // "/news/../a/" becomes "/a", then "/a/". An empty path counts as "/".
    QString resolved = QDir::cleanPath(path.isEmpty() ? QStringLiteral("/") : path);
    if (path.endsWith(QLatin1Char('/')) && !resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved;
}

} // namespace

bool LinkPolicy::isWebScheme(const QString& scheme)
{
    // QUrl keeps schemes in lower case.
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

LinkPolicy::Action LinkPolicy::decide(const QUrl& url, const QStringList& ownBases)
{
    if (!url.isValid() || !isWebScheme(url.scheme()) || url.host().isEmpty())
        return Action::Ignore;
    for (const QString& base : ownBases) {
        if (isBelowBase(url, QUrl(base)))
            return Action::StayInView;
    }
    return Action::OpenExternally;
}

bool LinkPolicy::isBelowBase(const QUrl& url, const QUrl& base)
{
    if (!base.isValid() || !isWebScheme(base.scheme()) || base.host().isEmpty())
        return false;
    if (url.scheme() != base.scheme() || url.host() != base.host() || effectivePort(url) != effectivePort(base))
        return false;
    QString basePath = resolvedPath(base);
    // The closing "/" stops a base "/news" from matching "/newsletter". It also means the bare
    // path "/news" does not match the base "/news/".
    if (!basePath.endsWith(QLatin1Char('/')))
        basePath += QLatin1Char('/');
    return resolvedPath(url).startsWith(basePath);
}
