#pragma once

// Makes the studio's release key pair as two key files that ReleaseSignature::readKeyFile reads:
// PREFIX.secret (the secret key, readable and writable by its owner only) and PREFIX.pub (the public key
// the launcher trusts). Neither file is ever overwritten: when one exists already nothing is written.

#include <QString>

class ReleaseKeyPair
{
public:
    static constexpr const char* SecretSuffix = ".secret";
    static constexpr const char* PublicSuffix = ".pub";

    // False with an error naming the file when a key file exists already or cannot be written.
    static bool create(const QString& prefix, QString& secretPath, QString& publicPath, QString& error);
};
