/*
 * Reads, edits and writes one profile's JSON document. Load() parses a file into m_document, and
 * Save() dumps it back to m_path. The setters and getters turn a setting name into a JSON pointer
 * through SettingPath() and pointerTo(), and convert between QVariant and JSON with jsonOf() and
 * variantOf(). Library exceptions from parsing, dumping and storing are caught and become a false
 * answer with a message in m_error.
 */
#include "settings/GameProfile.h"

#include <QFile>
#include <QSaveFile>

namespace {

using Json = GameProfile::Json;

// Names that live directly under "Values"; the static list is built on the first call.
const QStringList& valueSettings()
{
    static const QStringList names{QStringLiteral("Quality"),     QStringLiteral("GammaSetting"),
                                   QStringLiteral("UseVSync"),    QStringLiteral("FrameRateLimit"),
                                   QStringLiteral("DisplayMode"), QStringLiteral("SkipIntroVideo")};
    return names;
}

// Names that live under "Values/GraphicsOptions". A name in neither list is read and written at
// the document's top level.
const QStringList& graphicsOptionSettings()
{
    static const QStringList names{QStringLiteral("PrefabQuality"),
                                   QStringLiteral("Shadow"),
                                   QStringLiteral("ShadowResolution"),
                                   QStringLiteral("ShadowCascades"),
                                   QStringLiteral("ShadowDistance"),
                                   QStringLiteral("ShaderQuality"),
                                   QStringLiteral("FootStepQuality"),
                                   QStringLiteral("ShowEffects"),
                                   QStringLiteral("PixelLightCount"),
                                   QStringLiteral("AnisotropicTextureFiltering"),
                                   QStringLiteral("AnimationBlendWeights"),
                                   QStringLiteral("SpellOcclusion"),
                                   QStringLiteral("SMAA"),
                                   QStringLiteral("SSAO"),
                                   QStringLiteral("Bloom"),
                                   QStringLiteral("SoftParticles"),
                                   QStringLiteral("WindowAnimations"),
                                   QStringLiteral("HighlightObscured"),
                                   QStringLiteral("CameraShake"),
                                   QStringLiteral("AnimatedVegetation")};
    return names;
}

// The JSON form of a value, by its type; null for a type that has none.
Json jsonOf(const QVariant& value)
{
    // Signed types widen through toLongLong and unsigned ones through toULongLong, so a UInt
    // 4000000000 stays unsigned instead of turning negative. An invalid QVariant or any other
    // type, such as a list or a date, gives null. SetValue takes null as refusal, so a JSON null
    // is never stored.
    switch (static_cast<QMetaType::Type>(value.type())) {
    case QMetaType::Bool:
        return Json(value.toBool());
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return Json(static_cast<std::int64_t>(value.toLongLong()));
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return Json(static_cast<std::uint64_t>(value.toULongLong()));
    case QMetaType::Float:
    case QMetaType::Double:
        return Json(value.toDouble());
    case QMetaType::QString:
        return Json(value.toString().toStdString());
    default:
        return Json();
    }
}

// Integers come back as 64-bit types whatever width they were stored from: an Int 3 written
// returns as qlonglong 3. Objects, arrays and null give an invalid QVariant, just as an absent
// member does.
QVariant variantOf(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return static_cast<qlonglong>(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return static_cast<qulonglong>(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return value.get<double>();
    default:
        return QVariant();
    }
}

} // namespace

// For example, "Quality" gives Values/Quality and "Shadow" gives Values/GraphicsOptions/Shadow,
// while "IsActive" or "Name" stay {name}.
QStringList GameProfile::SettingPath(const QString& name)
{
    if (valueSettings().contains(name))
        return {QStringLiteral("Values"), name};
    if (graphicsOptionSettings().contains(name))
        return {QStringLiteral("Values"), QStringLiteral("GraphicsOptions"), name};
    return {name};
}

GameProfile::Json::json_pointer GameProfile::pointerTo(const QStringList& path)
{
    // Only a single name is looked up in the tables. A longer path is taken literally, so
    // {"Values","Shadow"} addresses Values/Shadow, not the graphics option.
    const QStringList parts = path.size() == 1 ? SettingPath(path.front()) : path;
    Json::json_pointer pointer;
    // Appending reference tokens escapes "/" and "~" inside names.
    for (const QString& part : parts)
        pointer /= part.toStdString();
    return pointer;
}

bool GameProfile::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot open profile %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray content = file.readAll();
    try {
        // Parsing into a local first means a parse error or a non-object root changes only
        // m_error.
        Json document = Json::parse(content.constBegin(), content.constEnd());
        if (!document.is_object()) {
            m_error = QStringLiteral("profile %1 holds no JSON object").arg(path);
            return false;
        }
        m_document = std::move(document);
    } catch (const Json::exception& e) {
        m_error = QStringLiteral("profile %1 is not valid JSON: %2").arg(path, QString::fromUtf8(e.what()));
        return false;
    }
    m_path = path;
    return true;
}

bool GameProfile::Save()
{
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("profile has no file path");
        return false;
    }
    std::string text;
    try {
        // Dumping throws for text that is not valid UTF-8, so it runs before any file is opened.
        text = m_document.dump(2);
    } catch (const Json::exception& e) {
        m_error = QStringLiteral("profile %1 cannot be written: %2").arg(m_path, QString::fromUtf8(e.what()));
        return false;
    }
    // QSaveFile writes to a temporary file and commit() puts it in place of the target, so a
    // failed write keeps the previous profile on disk.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !file.commit()) {
        m_error = QStringLiteral("cannot write profile %1: %2").arg(m_path, file.errorString());
        return false;
    }
    return true;
}

bool GameProfile::IsActive() const
{
    // A profile that was never loaded holds a null document and answers false.
    if (!m_document.is_object())
        return false;
    const auto active = m_document.find("IsActive");
    return active != m_document.end() && active->is_boolean() && active->get<bool>();
}

void GameProfile::SetActive(bool active)
{
    // "IsActive" and "Name" are in neither table, so both are stored at the top level.
    SetValue(QStringLiteral("IsActive"), active);
}

void GameProfile::SetName(const QString& name)
{
    SetValue(QStringLiteral("Name"), name);
}

bool GameProfile::SetValue(const QString& name, const QVariant& value)
{
    return SetValue(QStringList{name}, value);
}

bool GameProfile::SetValue(const QStringList& path, const QVariant& value)
{
    const Json json = jsonOf(value);
    if (json.is_null()) {
        m_error = QStringLiteral("a value of type %1 cannot be stored in a profile").arg(value.typeName());
        return false;
    }
    try {
        // Indexing with a pointer creates the missing objects on the way and turns a null document
        // into an object. A non-object member on the way throws, which the catch below reports.
        m_document[pointerTo(path)] = json;
    } catch (const Json::exception& e) {
        m_error = QStringLiteral("cannot store %1 in the profile: %2")
                      .arg(path.join(QLatin1Char('/')), QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

QVariant GameProfile::GetValue(const QString& name) const
{
    return GetValue(QStringList{name});
}

QVariant GameProfile::GetValue(const QStringList& path) const
{
    const Json::json_pointer pointer = pointerTo(path);
    try {
        // contains() is checked first because at() throws for an absent member. The catch answers
        // invalid rather than letting another library exception out.
        if (!m_document.contains(pointer))
            return QVariant();
        return variantOf(m_document.at(pointer));
    } catch (const Json::exception&) {
        return QVariant();
    }
}

bool GameProfile::Contains(const QString& name) const
{
    return Contains(QStringList{name});
}

bool GameProfile::Contains(const QStringList& path) const
{
    try {
        return m_document.contains(pointerTo(path));
    } catch (const Json::exception&) {
        return false;
    }
}

int GameProfile::GetInt(const QString& name) const
{
    // A stored 42 or "42" gives 42. A stored true gives the text "true" and so 0, and 2.5 gives
    // "2.5", which is not a base-10 integer, so also 0.
    return GetValue(name).toString().toInt(nullptr, 10);
}

bool GameProfile::GetBool(const QString& name) const
{
    return GetValue(name).toBool();
}
