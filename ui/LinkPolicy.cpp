#include "ui/LinkPolicy.h"

namespace {

int effectivePort(const QUrl& url)
{
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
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
    const QString path = url.adjusted(QUrl::NormalizePathSegments).path();
    QString basePath = base.adjusted(QUrl::NormalizePathSegments).path();
    if (!basePath.endsWith(QLatin1Char('/')))
        basePath += QLatin1Char('/');
    return path.startsWith(basePath);
}
