#!/usr/bin/env bash
# Signs one Windows executable in place (Authenticode, SHA-256) with osslsigncode, for
# packaging/windows/BuildInstaller.cmake (-DSIGN_COMMAND=scripts/sign-windows.sh), which signs the staged
# programs, the installer and its uninstaller with it. Usage: sign-windows.sh FILE
#   VARDEN_SIGN_PKCS12         the code-signing certificate with its key (.p12 / .pfx)
#   VARDEN_SIGN_PASSWORD_FILE  a file holding its password
#   VARDEN_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamping service (optional; without a time stamp the
#                              signature is trusted only while the certificate is valid)
set -euo pipefail

file="${1:?usage: sign-windows.sh FILE}"
: "${VARDEN_SIGN_PKCS12:?set VARDEN_SIGN_PKCS12 to the code-signing certificate (.p12)}"
: "${VARDEN_SIGN_PASSWORD_FILE:?set VARDEN_SIGN_PASSWORD_FILE to the file holding its password}"
arguments=(sign -pkcs12 "$VARDEN_SIGN_PKCS12" -readpass "$VARDEN_SIGN_PASSWORD_FILE" -n "Varden Online" -h sha256)
if [ -n "${VARDEN_SIGN_TIMESTAMP_URL:-}" ]; then
    arguments+=(-ts "$VARDEN_SIGN_TIMESTAMP_URL")
fi
rm -f "$file.signed"
osslsigncode "${arguments[@]}" -in "$file" -out "$file.signed" >/dev/null
mv -f "$file.signed" "$file"
