// Decoding of what console programs write: the locale's 8-bit encoding here (UTF-8 on this system), the
// OEM code page on Windows (checked under wine by tests/win).

#include "platform/ConsoleEncoding.h"
#include "platform/ConsoleOutput.h"

#include <QTextCodec>
#include <QtTest>

class tst_ConsoleOutput : public QObject
{
    Q_OBJECT
private slots:
    void decodesTheLocalEncoding_data();
    void decodesTheLocalEncoding();
};

void tst_ConsoleOutput::decodesTheLocalEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << "** server can't find status.varden.example: NXDOMAIN\n";
    QTest::newRow("latin") << "xdelta3: Größe der Quelle: 12 MiB\n";
    QTest::newRow("cyrillic and cjk") << "\"Варден.exe\",\"4242\"\n大小\n";
    QTest::newRow("empty") << "";
}

void tst_ConsoleOutput::decodesTheLocalEncoding()
{
    QFETCH(QString, text);
    const QByteArray bytes = QTextCodec::codecForLocale()->fromUnicode(text);
    const QString expected = QTextCodec::codecForLocale()->toUnicode(bytes);
    QCOMPARE(Platform::decodeConsoleOutput(bytes), expected);
    QCOMPARE(QString::fromStdString(Platform::consoleOutputToUtf8(bytes.toStdString())), expected);
    if (QTextCodec::codecForLocale()->mibEnum() == 106) // UTF-8: every text survives
        QCOMPARE(Platform::decodeConsoleOutput(bytes), text);
}

QTEST_GUILESS_MAIN(tst_ConsoleOutput)
#include "tst_ConsoleOutput.moc"
