/*
 * Creates and checks Ed25519 detached signatures with libsodium, with keys and signatures kept as
 * hexadecimal text. The shared fromHex check is used by parsePublicKey and readKeyFile to turn key
 * text into raw bytes, and by verify to turn signature text into raw bytes. verify tries each
 * given public key against one signature. verifyFile reads a document and the file beside it with
 * SignatureSuffix added, then passes both to verify. sign and makeKeyPair produce the signing
 * side. The functions that call libsodium run initSodium first. fileSha256 only hashes a file with
 * Qt.
 */
#include "update/ReleaseSignature.h"

#include <QCryptographicHash>
#include <QFile>

#include <sodium.h>

#include <cctype>

namespace ReleaseSignature {

namespace {

// Reports failure through error, so each caller can return false with a message and needs no extra
// wording.
bool initSodium(QString& error)
{
    // sodium_init is safe to call from several threads and more than once.
    if (sodium_init() >= 0)
        return true;
    error = QStringLiteral("the signature library could not start");
    return false;
}

// Succeeds only for exactly 2 * bytes hex digits after trimming surrounding whitespace. For a
// 32-byte key, 64 digits pass, while 63 or 65 fail. QByteArray::fromHex skips characters that are
// not hex digits, so the digit loop is what rejects text such as "zz".
bool fromHex(const QByteArray& text, int bytes, QByteArray& out)
{
    const QByteArray trimmed = text.trimmed();
    if (trimmed.size() != bytes * 2)
        return false;
    for (const char c : trimmed) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    out = QByteArray::fromHex(trimmed);
    // A last check that the decoded length is the expected one.
    return out.size() == bytes;
}

} // namespace

bool parsePublicKey(const QString& text, QByteArray& key, QString& error)
{
    if (fromHex(text.toLatin1(), crypto_sign_PUBLICKEYBYTES, key))
        return true;
    // The message quotes at most 80 characters of the input, so a long paste does not flood it.
    error = QStringLiteral("a release key is %1 hexadecimal characters, not \"%2\"")
                .arg(crypto_sign_PUBLICKEYBYTES * 2)
                .arg(text.left(80));
    return false;
}

// The caller sets bytes to choose between a public key (32) and a secret key (64). Only the first
// line that is neither blank nor a "#" comment counts. If that line is not a key of the right
// length, the loop stops and the file fails, even when a later line holds a valid key.
bool readKeyFile(const QString& path, int bytes, QByteArray& key, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the key file %1: %2").arg(path, file.errorString());
        return false;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QByteArray text = line.trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        if (fromHex(text, bytes, key))
            return true;
        break;
    }
    error = QStringLiteral("%1 holds no key of %2 hexadecimal characters").arg(path).arg(bytes * 2);
    return false;
}

bool verify(const QByteArray& document, const QByteArray& signatureText, const QList<QByteArray>& publicKeys,
            QString& error)
{
    if (!initSodium(error))
        return false;
    QByteArray signature;
    // Checked before the key loop, so a malformed signature fails at once, whatever keys are
    // given.
    if (!fromHex(signatureText, crypto_sign_BYTES, signature)) {
        error = QStringLiteral("the signature is not %1 hexadecimal characters").arg(crypto_sign_BYTES * 2);
        return false;
    }
    // Keys of the wrong length are skipped silently. The first key that verifies wins, so with a
    // valid signature the order of keys does not change the answer.
    for (const QByteArray& key : publicKeys) {
        if (key.size() != crypto_sign_PUBLICKEYBYTES)
            continue;
        // libsodium answers 0 when the signature is valid for this document and key.
        if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                        reinterpret_cast<const unsigned char*>(document.constData()),
                                        static_cast<unsigned long long>(document.size()),
                                        reinterpret_cast<const unsigned char*>(key.constData())) == 0)
            return true;
    }
    error = QStringLiteral("the signature matches none of the %1 trusted release keys").arg(publicKeys.size());
    return false;
}

// A missing document and a missing signature file get separate messages. Any message from verify
// is prefixed with the document path.
bool verifyFile(const QString& path, const QList<QByteArray>& publicKeys, QString& error)
{
    QFile document(path);
    QFile signature(path + QLatin1String(SignatureSuffix));
    if (!document.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    if (!signature.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 has no signature").arg(path);
        return false;
    }
    if (verify(document.readAll(), signature.readAll(), publicKeys, error))
        return true;
    error = path + QStringLiteral(": ") + error;
    return false;
}

// Returns an empty array when libsodium cannot start or when the key is not 64 bytes. Otherwise it
// returns 128 lower-case hex characters plus a newline, which is 129 bytes. The newline is
// harmless because fromHex trims the text before it checks the length.
QByteArray sign(const QByteArray& document, const QByteArray& secretKey)
{
    QString error;
    if (!initSodium(error) || secretKey.size() != crypto_sign_SECRETKEYBYTES)
        return QByteArray();
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(document.constData()),
                         static_cast<unsigned long long>(document.size()),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return QByteArray(reinterpret_cast<const char*>(signature), crypto_sign_BYTES).toHex() + '\n';
}

bool makeKeyPair(QByteArray& secretKey, QByteArray& publicKey, QString& error)
{
    if (!initSodium(error))
        return false;
    // Both arrays are sized before libsodium writes into their data.
    secretKey.resize(crypto_sign_SECRETKEYBYTES);
    publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                        reinterpret_cast<unsigned char*>(secretKey.data()));
    return true;
}

// Reads the file in blocks through addData. It gives an empty string when the file cannot be
// opened or reading fails part way.
QString fileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace ReleaseSignature
