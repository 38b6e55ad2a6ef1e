#pragma once

// The fifteen languages of the launcher and the game. The game code is what the game and the launcher
// preference "language" hold ("EN-US"); the launcher code picks the launcher's translation and web links
// ("EN"): the bare language for the first eleven, language and region joined by "_" for the last four.
//
//   index  0 EN-US EN     5 ES-ES ES     10 JA-JP JA
//          1 DE-DE DE     6 PT-BR PT     11 ZH-TW ZH_TW
//          2 FR-FR FR     7 ZH-CN ZH     12 ID-ID ID_ID
//          3 RU-RU RU     8 KO-KR KO     13 TR-TR TR_TR
//          4 PL-PL PL     9 IT-IT IT     14 AR-SA AR_SA

#include <QString>
#include <QStringList>

class LanguageTable
{
public:
    static constexpr int Count = 15;
    // The launcher code the window starts with.
    static constexpr const char* DefaultLauncherCode = "EN";

    // Empty for an index outside 0 .. Count - 1.
    static QString gameCode(int index);
    static QString launcherCode(int index);
    // Index of the code, compared exactly (letter case included), in table order; -1 when absent.
    static int indexOfGameCode(const QString& code);
    static int indexOfLauncherCode(const QString& code);

    static const QStringList& gameCodes();
    static const QStringList& launcherCodes();
};
