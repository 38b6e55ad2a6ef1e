#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// A private certificate authority and three server certificates signed by it, made with the openssl command line
// for the TLS tests. Every server certificate carries CN=localhost and the alternative names DNS:localhost and
// IP:127.0.0.1, so it is valid for the test servers once the authority is trusted:
//   Quillmark         subject O=Quillmark                the certificate the launcher expects
//   TwoOrganizations  subject O=Quillmark, O=Other       two Organization entries, one of them the expected one
//   Impostor          subject O=Impostor                 valid chain, wrong Organization and fingerprint
// Keys are EC P-256 (instant to generate). Files: ca.pem/ca.key and <name>.pem/<name>.key in the folder.
class TestCertificates
{
public:
    enum class Server
    {
        Quillmark,
        TwoOrganizations,
        Impostor
    };

    // Creates the folder when missing and writes the authority and the three server certificates into it.
    // Runs openssl several times (about 0.1 s); prefer shared() unless a test needs its own set.
    bool generate(const QString& folder, QString* error);

    // The process-wide set in a temporary folder that lives until the process ends, generated on the first call.
    // Returns nullptr (and fills error) when generation failed; later calls retry.
    static const TestCertificates* shared(QString* error = nullptr);

    QString caCertPath() const;
    QString caKeyPath() const;
    QString certPath(Server server) const;
    QString keyPath(Server server) const;

    // SHA-256 fingerprint of a server certificate: 64 hexadecimal digits, no separators.
    QString sha256(Server server) const;      // lower case, as QSslCertificate::digest().toHex() gives it
    QString sha256Upper(Server server) const; // upper case

    QSslCertificate certificate(Server server) const;
    QSslKey privateKey(Server server) const;

    // The subject Organization entries a server certificate was made with, e.g. {"Quillmark", "Other"}.
    static QStringList organizations(Server server);

private:
    bool makeAuthority(QString* error);
    bool makeServer(Server server, int serial, QString* error);
    bool writeOpensslConfig(QString* error) const;
    QString filePath(const QString& name) const;

    QString m_folder;
    QString m_sha256[3];
};

// Adds the authority certificate(s) in the PEM file caPath to QSslConfiguration::defaultConfiguration(), so every
// QNetworkAccessManager and QSslSocket of this process created afterwards trusts the test servers without
// ignoring any TLS error. Returns false (and fills error) when the file holds no certificate.
bool trustCertificateAuthority(const QString& caPath, QString* error = nullptr);
