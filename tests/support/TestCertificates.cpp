/*
 * Creates a throwaway certificate authority and three server certificates by running the openssl
 * command-line program with a config file written into the output folder. It records each server
 * certificate's SHA-256 fingerprint as it goes. generate must succeed before the path and
 * fingerprint accessors mean anything, since they all build on m_folder and m_sha256. shared()
 * keeps one generated set per process in a temporary folder, guarded by a mutex.
 * trustCertificateAuthority adds a CA file to Qt's default TLS configuration. A constructor
 * function run at load time asks the TLS runtime to keep the library's state at exit.
 */
#include "support/TestCertificates.h"

#include "net/TlsRuntime.h"

#include <memory>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace {

// The named sections are picked later with -extensions: "authority" when the CA signs itself and
// "server" when the CA signs each request. The dn section stays empty because every subject is
// passed with -subj.
const char* const kOpensslConfig = "[req]\n"
                                   "distinguished_name = dn\n"
                                   "[dn]\n"
                                   "[authority]\n"
                                   "basicConstraints = critical,CA:TRUE\n"
                                   "keyUsage = critical,keyCertSign,cRLSign\n"
                                   "subjectKeyIdentifier = hash\n"
                                   "[server]\n"
                                   "basicConstraints = critical,CA:FALSE\n"
                                   "keyUsage = critical,digitalSignature,keyEncipherment\n"
                                   "extendedKeyUsage = serverAuth\n"
                                   "subjectAltName = DNS:localhost,IP:127.0.0.1\n"
                                   "subjectKeyIdentifier = hash\n"
                                   "authorityKeyIdentifier = keyid\n";

// Shared req arguments: a new prime256v1 EC key written without a passphrase (-nodes), so QSslKey
// can read the key files back without a password.
const QStringList kEcKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

// File stem per server; for example, TwoOrganizations gives two-organizations.pem, .key and .csr.
// The empty fallback is reached only for a value outside the enum.
QString baseName(TestCertificates::Server server)
{
    switch (server) {
    case TestCertificates::Server::Quillmark:
        return QStringLiteral("quillmark");
    case TestCertificates::Server::TwoOrganizations:
        return QStringLiteral("two-organizations");
    case TestCertificates::Server::Impostor:
        return QStringLiteral("impostor");
    }
    return QString();
}

// One /O= entry per organization, in list order, then /CN=localhost; two organizations a and b
// give "/O=a/O=b/CN=localhost".
QString subjectOf(TestCertificates::Server server)
{
    QString subject;
    for (const QString& organization : TestCertificates::organizations(server))
        subject += QStringLiteral("/O=") + organization;
    return subject + QStringLiteral("/CN=localhost");
}

// Output channels are merged so a failure message carries openssl's error text. It waits at most
// 10 s for the start and 30 s for the finish, and a hung process is killed and reaped before
// returning. Callers always pass a non-null error.
bool runOpenssl(const QStringList& arguments, QString* error)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForStarted(10000)) {
        *error = QStringLiteral("openssl could not be started: ") + process.errorString();
        return false;
    }
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        *error = QStringLiteral("openssl did not finish: openssl ") + arguments.join(' ');
        return false;
    }
    // A crash counts as failure even when the reported exit code is 0.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed (exit code %2): %3")
                     .arg(arguments.join(' '))
                     .arg(process.exitCode())
                     .arg(QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}

// Test programs that use TLS keep OpenSSL's state at exit, as the launcher and the tools do.
void keepOpensslStateAtExit()
{
    KeepTlsLibraryStateAtExit();
}
Q_CONSTRUCTOR_FUNCTION(keepOpensslStateAtExit)

} // namespace

bool TestCertificates::generate(const QString& folder, QString* error)
{
    QString localError;
    // err always points somewhere, so the helpers can write to it unconditionally.
    QString* err = error ? error : &localError;
    m_folder = QDir(folder).absolutePath();
    if (!QDir().mkpath(m_folder)) {
        *err = QStringLiteral("Could not create the certificate folder ") + m_folder;
        return false;
    }
    // The order is required: openssl reads the config file, and the authority must exist before
    // any server certificate is signed with it.
    if (!writeOpensslConfig(err) || !makeAuthority(err))
        return false;
    // Serials 2, 3 and 4 differ from one another and from the authority's 1, so every certificate
    // under this issuer has its own serial. The chain stops at the first failure and leaves later
    // certificates unmade.
    return makeServer(Server::Quillmark, 2, err) && makeServer(Server::TwoOrganizations, 3, err) &&
           makeServer(Server::Impostor, 4, err);
}

const TestCertificates* TestCertificates::shared(QString* error)
{
    static QMutex mutex;
    static std::unique_ptr<QTemporaryDir> folder;
    static std::unique_ptr<TestCertificates> certificates;
    // The function-local statics are shared by all callers; the lock keeps two threads from
    // generating at the same time.
    QMutexLocker locker(&mutex);
    if (certificates)
        return certificates.get();

    // QTemporaryDir replaces the XXXXXX with a unique name.
    auto newFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/varden-certs-XXXXXX"));
    if (!newFolder->isValid()) {
        if (error)
            *error = QStringLiteral("Could not create a temporary folder: ") + newFolder->errorString();
        return nullptr;
    }
    auto newCertificates = std::make_unique<TestCertificates>();
    // On failure newFolder goes out of scope and its folder is removed, and certificates stays
    // empty, so the next call starts over.
    if (!newCertificates->generate(newFolder->path(), error))
        return nullptr;
    // The folder is kept next to the certificates so its files last as long as they do; both go
    // away at static destruction.
    folder = std::move(newFolder);
    certificates = std::move(newCertificates);
    return certificates.get();
}

QString TestCertificates::caCertPath() const
{
    return filePath(QStringLiteral("ca.pem"));
}

QString TestCertificates::caKeyPath() const
{
    return filePath(QStringLiteral("ca.key"));
}

QString TestCertificates::certPath(Server server) const
{
    return filePath(baseName(server) + QStringLiteral(".pem"));
}

QString TestCertificates::keyPath(Server server) const
{
    return filePath(baseName(server) + QStringLiteral(".key"));
}

QString TestCertificates::sha256(Server server) const
{
    // Indexed by the enum's underlying value, 0 to 2, one slot per server. A slot stays empty
    // until makeServer has succeeded for that server.
    return m_sha256[static_cast<int>(server)];
}

QString TestCertificates::sha256Upper(Server server) const
{
    return sha256(server).toUpper();
}

// Reads the PEM file anew on every call; a missing or empty file gives a null certificate.
QSslCertificate TestCertificates::certificate(Server server) const
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certPath(server), QSsl::Pem);
    return certificates.isEmpty() ? QSslCertificate() : certificates.first();
}

QSslKey TestCertificates::privateKey(Server server) const
{
    QFile file(keyPath(server));
    if (!file.open(QIODevice::ReadOnly))
        return QSslKey();
    // Decoded as an EC private key to match kEcKey; a missing file gives a null key.
    return QSslKey(file.readAll(), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
}

QStringList TestCertificates::organizations(Server server)
{
    switch (server) {
    case Server::Quillmark:
        return {QStringLiteral("Quillmark")};
    case Server::TwoOrganizations:
        return {QStringLiteral("Quillmark"), QStringLiteral("Other")};
    case Server::Impostor:
        return {QStringLiteral("Impostor")};
    }
    return {};
}

bool TestCertificates::makeAuthority(QString* error)
{
    // A self-signed (-x509) request using the authority extensions, giving a CA certificate with
    // serial 1, valid for 3650 days.
    QStringList arguments = {"req", "-x509", "-config", filePath("openssl.cnf"), "-extensions", "authority"};
    arguments << kEcKey;
    arguments << "-keyout" << caKeyPath() << "-out" << caCertPath() << "-days"
              << "3650"
              << "-set_serial"
              << "1"
              << "-subj"
              << "/O=Varden Test Authority/CN=Varden Test Root CA";
    return runOpenssl(arguments, error);
}

bool TestCertificates::makeServer(Server server, int serial, QString* error)
{
    // Two openssl runs: req writes a new key and a signing request (.csr), then x509 -req signs it
    // with the CA key, adding the server section's usage and alternative names.
    const QString request = filePath(baseName(server) + QStringLiteral(".csr"));
    QStringList requestArguments = {"req", "-new", "-config", filePath("openssl.cnf")};
    requestArguments << kEcKey;
    requestArguments << "-keyout" << keyPath(server) << "-out" << request << "-subj" << subjectOf(server);
    if (!runOpenssl(requestArguments, error))
        return false;

    const QStringList signArguments = {"x509",        "-req",   "-in",       request,         "-CA",
                                       caCertPath(),  "-CAkey", caKeyPath(), "-set_serial",   QString::number(serial),
                                       "-days",       "825",    "-sha256",   "-extfile",      filePath("openssl.cnf"),
                                       "-extensions", "server", "-out",      certPath(server)};
    if (!runOpenssl(signArguments, error))
        return false;

    // Reading the certificate back confirms openssl wrote parseable PEM and supplies the digest
    // stored for sha256().
    const QSslCertificate issued = certificate(server);
    if (issued.isNull()) {
        *error = QStringLiteral("openssl wrote no readable certificate to ") + certPath(server);
        return false;
    }
    // toHex gives 64 lower-case hexadecimal digits for the 32-byte digest.
    m_sha256[static_cast<int>(server)] = QString::fromLatin1(issued.digest(QCryptographicHash::Sha256).toHex());
    return true;
}

bool TestCertificates::writeOpensslConfig(QString* error) const
{
    QFile file(filePath(QStringLiteral("openssl.cnf")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(kOpensslConfig) < 0) {
        *error = QStringLiteral("Could not write ") + file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

QString TestCertificates::filePath(const QString& name) const
{
    // Plain concatenation with '/'. generate made m_folder absolute, so every path returned is
    // absolute.
    return m_folder + QLatin1Char('/') + name;
}

bool trustCertificateAuthority(const QString& caPath, QString* error)
{
    const QList<QSslCertificate> authorities = QSslCertificate::fromPath(caPath, QSsl::Pem);
    if (authorities.isEmpty()) {
        if (error)
            *error = QStringLiteral("No certificate in ") + caPath;
        return false;
    }
    // Starts from the current default, so certificates added by earlier calls stay in the list.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}
