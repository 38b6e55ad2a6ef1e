#pragma once

// The game engine's player preferences: the values of one registry key below HKEY_CURRENT_USER,
// "SOFTWARE\<company>\<product>", each stored under its plain name plus the suffix "_h" and a hash
// of that name, e.g. "Screenmanager Resolution Width_h182942802".
//
// Load() reads every value into memory at once and keeps the type it had in the registry: a 32-bit
// number (REG_DWORD) as uint, a text (REG_SZ) as QString, a binary value (REG_BINARY) as a QByteArray
// holding the bytes up to its first zero byte; other types are left out. The launcher reads and
// changes values by plain name. Save() writes back only the names changed by SetInt since loading,
// as 32-bit numbers under the decorated name found when loading, or under the name plus "_h" and
// NameHash() for a name the registry did not hold. Nothing is written before Save(); the set of
// changed names is kept after saving.
//
// Loading a key that does not exist creates it (empty). Failures answer false and leave a message in
// errorString(); a value that cannot be read is skipped.

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

namespace Platform {
struct RegistryValue;
}

class EnginePreferenceStore
{
public:
    EnginePreferenceStore(const QString& companyName, const QString& productName);

    bool Load();
    bool Save();

    // The value as a 32-bit integer (a registry number above 2^31 - 1 wraps to its signed form, so a
    // value set to -1 reads back as -1); 0 when the name is not present or is no number.
    qint32 GetInt(const QString& name) const;
    // The value as text (bytes are read as UTF-8); a null string when the name is not present.
    QString GetString(const QString& name) const;
    // The value as loaded or set; invalid when the name is not present.
    QVariant GetValue(const QString& name) const;
    bool Contains(const QString& name) const;
    // Booleans are passed as 0 or 1.
    void SetInt(const QString& name, qint32 value);

    // Last write time of the key when it was loaded; invalid before a load and for a key that Load()
    // had to create.
    QDateTime GetWriteTime() const { return m_writeTime; }
    bool isLoaded() const { return m_loaded; }
    const QString& errorString() const { return m_error; }

    // "SOFTWARE\Quillmark\Varden Online Client"
    QString keyPath() const;
    // The registry value name of a plain name: its suffix as found by Load(), or "_h" plus NameHash().
    QString valueName(const QString& name) const;

    // Hash of a name's UTF-8 bytes: h = 5381; per byte c, h = h * 33 XOR c, with c sign-extended
    // (bytes from 0x80 up XOR as 0xFFFFFF80 and above), all modulo 2^32.
    static quint32 NameHash(const QString& name);

private:
    bool fail(const QString& message);
    // Records the suffix of a registry value name and keeps the value under its plain name.
    void takeValue(const QString& registryName, const Platform::RegistryValue& value);

    QString m_companyName;
    QString m_productName;
    QHash<QString, QVariant> m_values;
    QHash<QString, QString> m_nameSuffixes;
    QSet<QString> m_changedNames;
    QDateTime m_writeTime;
    bool m_loaded = false;
    QString m_error;
};
