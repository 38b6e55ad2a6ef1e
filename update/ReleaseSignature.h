#pragma once

// Ed25519 signatures of release documents (manifest, tables of contents, patch manifests).
//
// The studio signs each document with its release key; the signature travels as a detached file beside the
// document (document name + ".sig") holding the 64-byte signature as 128 hexadecimal characters. A launcher
// that knows one or more public keys (an environment's, or given to varden-update) accepts a document only
// when one of them verifies its signature; several keys allow a key to be rotated: documents signed with the
// old key stay valid while the new one is rolled out.
//
// Key files are text: a public key is 64 hexadecimal characters (32 bytes), a secret key 128 (libsodium's
// 64-byte form, seed and public key). Blank lines and lines starting with "#" are ignored.
// Thread-safe: everything here is a pure function over its arguments.

#include <QByteArray>
#include <QList>
#include <QString>

namespace ReleaseSignature {

constexpr const char SignatureSuffix[] = ".sig";

// A public key from its text form; false with a message for anything else.
bool parsePublicKey(const QString& text, QByteArray& key, QString& error);
// Reads a key file (public or secret, by the expected length in bytes).
bool readKeyFile(const QString& path, int bytes, QByteArray& key, QString& error);

// True when one of publicKeys verifies signatureText (the content of a ".sig" file) for document.
bool verify(const QByteArray& document, const QByteArray& signatureText, const QList<QByteArray>& publicKeys,
            QString& error);
// Verifies the file at path against the file at path + ".sig".
bool verifyFile(const QString& path, const QList<QByteArray>& publicKeys, QString& error);

// The signature text of document under secretKey (64 bytes).
QByteArray sign(const QByteArray& document, const QByteArray& secretKey);
// A fresh key pair: the secret key (64 bytes) and its public key (32 bytes).
bool makeKeyPair(QByteArray& secretKey, QByteArray& publicKey, QString& error);

// Lower-case hexadecimal SHA-256 of a file's content, computed in blocks; empty when it cannot be read.
QString fileSha256(const QString& path);

} // namespace ReleaseSignature
