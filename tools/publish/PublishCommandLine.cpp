#include "PublishCommandLine.h"

#include "publish/ReleasePathRules.h"

#include <QCommandLineParser>

namespace {

const char Description[] =
    "Publishes game versions as a static update tree for the Varden Online launcher.\n"
    "\n"
    "Each VERSION=FOLDER names a game version (four numbers, e.g. 1.2.3.4) and its game folder; give them\n"
    "oldest first. The newest becomes the version the manifest offers, with delta patches from every older\n"
    "one. The tree receives:\n"
    "  manifest.xml                                   the game and launcher versions and the patches\n"
    "  perfileupdate/<platform>_<release>/toc_<platform>.xml and <file>.zip per game file\n"
    "  perfileupdate/<patch>/manifest.xml and <file>.xdelta.zip per patched file\n"
    "  installer/<release>/<installer file>          with --installer\n"
    "A version.txt naming the release is added to each version when its folder has none; the game folders\n"
    "are only read; a folder without game files is refused, and so is a file whose path is longer than\n"
    "%1 characters (so that paths on players' Windows machines stay within Windows' limit).\n"
    "Publishing into an existing tree reuses its archives and patches; a file already published is never\n"
    "replaced with other content. The manifest keeps offering the patches it lists already while their\n"
    "patch manifests are in the tree, so publishing only the newest version again keeps older players'\n"
    "patches. A newest version older than the one the tree offers is refused unless --allow-rollback is\n"
    "given. A patch that the launcher's xdelta3 command line would not turn into the new file is left out\n"
    "with a warning (that file then updates by its full archive). Nothing in the tree changes unless the\n"
    "whole run succeeds, and the manifest is replaced last.\n"
    "\n"
    "Signed releases: --make-key PREFIX makes a release key pair, PREFIX.secret (owner-only; keep it off the\n"
    "web server) and PREFIX.pub (what launchers trust: varden-update --trust-key, an environment's release\n"
    "keys). With --sign-key PREFIX.secret every table of contents lists each file's SHA-256 and the\n"
    "manifest, each table of contents and each patch manifest of the tree gets a detached signature\n"
    "<document>.sig, those of earlier publishes included (so a new key signs the whole tree). A tree that\n"
    "carries signatures is only published into with --sign-key.\n"
    "\n"
    "Exit codes: 0 published, 1 refused or failed (nothing changed), 2 bad command line.";

} // namespace

PublishCommandLine::PublishCommandLine()
{
    const auto option = [this](const char* name, const char* description, const char* valueName = nullptr,
                               const char* defaultValue = nullptr) {
        QCommandLineOption entry{QString::fromLatin1(name), QString::fromLatin1(description)};
        if (valueName)
            entry.setValueName(QLatin1String(valueName));
        if (defaultValue)
            entry.setDefaultValue(QLatin1String(defaultValue));
        m_parser.addOption(entry);
    };
    m_parser.setApplicationDescription(QString::fromLatin1(Description).arg(ReleasePathRules::MaxPathLength));
    option("out", "The update tree to publish into (created when missing).", "TREE");
    option("platform", "Platform name (default win32).", "PLATFORM", "win32");
    option("product", "Game product name (default vardenonline).", "PRODUCT", "vardenonline");
    option("force-explicit-version",
           "Make the launcher update on any version difference, older or newer (forceexplicitversion=\"True\").");
    option("installer", "The launcher's installer to publish.", "FILE");
    option("installer-version", "Version of the installer (four numbers).", "V");
    option("xdelta", "The xdelta3 program (default: xdelta3 from PATH).", "PROGRAM", "xdelta3");
    option("allow-rollback", "Publish even when the newest VERSION given is older than the version the tree offers "
                             "now; the launcher then takes players back to it.");
    option("sign-key", "Sign the release with this secret release key (PREFIX.secret of --make-key).", "FILE");
    option("make-key", "Make a release key pair PREFIX.secret and PREFIX.pub, then exit (never overwrites).", "PREFIX");
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addPositionalArgument(QStringLiteral("VERSION=FOLDER"),
                                   QStringLiteral("A game version and its folder, oldest first."),
                                   QStringLiteral("VERSION=FOLDER [VERSION=FOLDER ...]"));
}

PublishCommandLine::Result PublishCommandLine::parse(const QStringList& arguments)
{
    if (!m_parser.parse(arguments)) {
        m_error = m_parser.errorText();
        return Result::Invalid;
    }
    if (m_parser.isSet(QStringLiteral("help")))
        return Result::ShowHelp;
    if (m_parser.isSet(QStringLiteral("version")))
        return Result::ShowVersion;
    if (m_parser.isSet(QStringLiteral("make-key")))
        return parseMakeKey();

    m_request = PublishRequest();
    m_request.outputFolder = m_parser.value(QStringLiteral("out"));
    m_request.platform = m_parser.value(QStringLiteral("platform"));
    m_request.product = m_parser.value(QStringLiteral("product"));
    m_request.forceExplicitVersion = m_parser.isSet(QStringLiteral("force-explicit-version"));
    m_request.installerFile = m_parser.value(QStringLiteral("installer"));
    m_request.installerVersion = m_parser.value(QStringLiteral("installer-version"));
    m_request.xdeltaProgram = m_parser.value(QStringLiteral("xdelta"));
    m_request.allowRollback = m_parser.isSet(QStringLiteral("allow-rollback"));
    m_request.signingKeyFile = m_parser.value(QStringLiteral("sign-key"));
    if (m_parser.isSet(QStringLiteral("sign-key")) && m_request.signingKeyFile.isEmpty()) {
        m_error = QStringLiteral("--sign-key needs a key file");
        return Result::Invalid;
    }
    if (m_request.outputFolder.isEmpty()) {
        m_error = QStringLiteral("--out TREE is missing");
        return Result::Invalid;
    }
    const QStringList positional = m_parser.positionalArguments();
    if (positional.isEmpty()) {
        m_error = QStringLiteral("no VERSION=FOLDER given");
        return Result::Invalid;
    }
    for (const QString& argument : positional) {
        const int equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0 || equals == argument.size() - 1) {
            m_error = QStringLiteral("\"%1\" is not VERSION=FOLDER").arg(argument);
            return Result::Invalid;
        }
        m_request.versions.append(PublishVersion{argument.left(equals), argument.mid(equals + 1)});
    }
    return Result::Publish;
}

PublishCommandLine::Result PublishCommandLine::parseMakeKey()
{
    m_keyPrefix = m_parser.value(QStringLiteral("make-key"));
    if (m_keyPrefix.isEmpty() || !m_parser.positionalArguments().isEmpty()) {
        m_error = QStringLiteral("--make-key takes a non-empty PREFIX and publishes nothing (no VERSION=FOLDER)");
        return Result::Invalid;
    }
    return Result::MakeKey;
}

QString PublishCommandLine::helpText() const
{
    return m_parser.helpText();
}
