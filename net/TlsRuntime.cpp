/*
 * Looks up OpenSSL's init function at run time and asks it to skip its exit handler.
 */
#include "net/TlsRuntime.h"

#include <QLibrary>

void KeepTlsLibraryStateAtExit()
{
    using InitCrypto = int (*)(quint64 options, const void* settings);
    const quint64 noAtExit = 0x00080000; // OPENSSL_INIT_NO_ATEXIT
    // If the library or the symbol cannot be found, resolve returns null and no call is made.
    QLibrary crypto(QStringLiteral("crypto"), 3);
    if (auto init = reinterpret_cast<InitCrypto>(crypto.resolve("OPENSSL_init_crypto")))
        init(noAtExit, nullptr);
}
