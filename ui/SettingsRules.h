#pragma once

// Small rules of the settings dialog, kept apart from the widgets so they can be tested on their own:
// the resolution list of a screen, the camel-case splitting, which languages are offered and how their
// names are shown, and the game's own settings.xml.

#include "platform/DisplayModes.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

// Languages offered without the game's "ShowNewLanguages": the first eleven of the language table.
constexpr int ClassicLanguageCount = 11;

// The modes of at least 1024 x 720 whose aspect ratio (a 32-bit float) lies within 1.3333334 .. 2.4,
// sorted by width, then height, as "W x H" without repeats; just "1024x768" when none is left.
QStringList ResolutionList(const std::vector<Platform::DisplayMode>& modes);

// Splits text before every capital letter and joins the pieces, with a blank before each piece longer
// than one character except the first: "ShadowResolution" -> "Shadow Resolution", "SSAO" stays "SSAO".
QString SplitCamelCaseText(const QString& text);

// How many languages of the table (from its start) the language list offers: all fifteen with the game's
// "ShowNewLanguages", otherwise the classic eleven, unless the current language (its table index, -1 when
// none) is one of the newer ones, which is always offered.
int OfferedLanguageCount(bool showNewLanguages, int currentLanguageIndex);

// The name a language is listed under: the native name with its first letter in upper case, where a
// name beginning with "American" becomes "English", one beginning with "Espa" is cut at its first blank
// and one beginning with "Indonesia" becomes "Bahasa Indonesia".
QString LanguageDisplayName(const QString& nativeName);
// LanguageDisplayName of the native name of a game code ("DE-DE" -> "Deutsch").
QString LanguageDisplayNameOfGameCode(const QString& gameCode);

// The game's settings.xml: "../../Varden/settings.xml" from the launcher's per-user roaming data folder.
QString GameSettingsFilePath();
// Every <setting name="..." value="..."/> of the file; "True" and "False" become booleans (true unless
// "False"), other values stay text. Empty when the file is missing or unreadable.
QVariantMap ReadGameSettingsFile(const QString& path);
