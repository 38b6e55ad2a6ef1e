#pragma once

// One graphics profile of the game: a JSON object read from and written to a "*.profile" file.
//
// Settings are addressed by name. A name of the fixed table below stands for its place in the
// document, any other name for a member at the top level:
//     Quality, GammaSetting, UseVSync, FrameRateLimit, DisplayMode, SkipIntroVideo -> Values/<name>
//     the graphics options (PrefabQuality, Shadow, ... AnimatedVegetation)        -> Values/GraphicsOptions/<name>
// Values keep the JSON type of what is stored: booleans, signed integers, unsigned integers, floating
// numbers and texts. The member order of a loaded file is kept when it is written again.
//
// Load() and Save() answer false on failure and leave a message in errorString(); a failed Load()
// leaves the profile as it was.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <nlohmann/json.hpp>

class GameProfile
{
public:
    using Json = nlohmann::ordered_json;

    GameProfile() = default;

    // Reads and parses the whole file; the root must be a JSON object. On success the document and
    // the path are replaced.
    bool Load(const QString& path);
    // Writes the document with 2-space indentation to the path (atomically); false when the path is
    // empty or the file cannot be written.
    bool Save();

    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    const Json& document() const { return m_document; }
    const QString& errorString() const { return m_error; }

    // Member "IsActive" (false when absent or not a boolean).
    bool IsActive() const;
    void SetActive(bool active);
    // Member "Name".
    void SetName(const QString& name);

    // Stores value at the setting's place, creating the objects on the way. A QVariant of type bool,
    // signed or unsigned integer (any width), float/double or text is stored with that JSON type;
    // false for other types and when a member on the way is not an object.
    bool SetValue(const QString& name, const QVariant& value);
    bool SetValue(const QStringList& path, const QVariant& value);
    // The stored value by JSON type: QString, bool, qlonglong, qulonglong or double; invalid when
    // absent or an object, array or null.
    QVariant GetValue(const QString& name) const;
    QVariant GetValue(const QStringList& path) const;
    bool Contains(const QString& name) const;
    bool Contains(const QStringList& path) const;
    // The value's text form read as a base-10 integer (0 when it is none, e.g. for a boolean).
    int GetInt(const QString& name) const;
    // The value converted to a boolean (true, a non-zero number, the text "true").
    bool GetBool(const QString& name) const;

    // The place of a setting: its table path for a name of the table, else the name alone.
    static QStringList SettingPath(const QString& name);

private:
    // The path as a JSON pointer; a one-element path naming a setting is replaced by its table path.
    static Json::json_pointer pointerTo(const QStringList& path);

    Json m_document;
    QString m_path;
    QString m_error;
};
