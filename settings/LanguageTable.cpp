/*
 * Two fixed, parallel lists of language codes: the same index in gameCodes() and launcherCodes()
 * names the same language. The lookups convert between an index and either kind of code, so a game
 * code reaches its launcher code through indexOfGameCode() followed by launcherCode().
 */
#include "settings/LanguageTable.h"

const QStringList& LanguageTable::gameCodes()
{
    // The order must match launcherCodes() entry for entry, since only the shared index links a
    // game code to its launcher code.
    static const QStringList codes{QStringLiteral("EN-US"), QStringLiteral("DE-DE"), QStringLiteral("FR-FR"),
                                   QStringLiteral("RU-RU"), QStringLiteral("PL-PL"), QStringLiteral("ES-ES"),
                                   QStringLiteral("PT-BR"), QStringLiteral("ZH-CN"), QStringLiteral("KO-KR"),
                                   QStringLiteral("IT-IT"), QStringLiteral("JA-JP"), QStringLiteral("ZH-TW"),
                                   QStringLiteral("ID-ID"), QStringLiteral("TR-TR"), QStringLiteral("AR-SA")};
    return codes;
}

const QStringList& LanguageTable::launcherCodes()
{
    static const QStringList codes{QStringLiteral("EN"),    QStringLiteral("DE"),    QStringLiteral("FR"),
                                   QStringLiteral("RU"),    QStringLiteral("PL"),    QStringLiteral("ES"),
                                   QStringLiteral("PT"),    QStringLiteral("ZH"),    QStringLiteral("KO"),
                                   QStringLiteral("IT"),    QStringLiteral("JA"),    QStringLiteral("ZH_TW"),
                                   QStringLiteral("ID_ID"), QStringLiteral("TR_TR"), QStringLiteral("AR_SA")};
    return codes;
}

QString LanguageTable::gameCode(int index)
{
    // QStringList::value gives an empty QString outside the range, so the -1 of a failed indexOf
    // lookup yields an empty code.
    return gameCodes().value(index);
}

QString LanguageTable::launcherCode(int index)
{
    return launcherCodes().value(index);
}

int LanguageTable::indexOfGameCode(const QString& code)
{
    return gameCodes().indexOf(code);
}

int LanguageTable::indexOfLauncherCode(const QString& code)
{
    return launcherCodes().indexOf(code);
}
