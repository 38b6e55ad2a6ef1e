// The detached start of the launcher's installer: the Windows command line is built verbatim (an NSIS
// installer reads "/D=" only unquoted and last), and on this system the arguments reach the program one by
// one, exactly as given, in the working folder given.

#include "platform/DetachedStart.h"
#include "platform/VerbatimStart.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

// Registers std::vector<std::string> as a metatype so QTest data rows can carry the argument lists
// that verbatimCommandLine takes.
Q_DECLARE_METATYPE(std::vector<std::string>)

class tst_DetachedStart : public QObject
{
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void argumentsArriveAsGiven();
    void missingProgramFails();
};

// Each row pairs a program and its arguments with the exact expected line: the program is quoted
// with forward slashes turned into backslashes, and each argument follows a single space exactly
// as given, neither quoted nor escaped.
void tst_DetachedStart::commandLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<std::vector<std::string>>("arguments");
    QTest::addColumn<QString>("expected");

    // The program path holds spaces and is quoted, while the /D= argument also holds spaces but
    // must stay unquoted and last.
    QTest::newRow("installer into a folder with spaces")
        << "C:/Users/Ann Lee/AppData/Local/Temp/Varden Online/installer/installer-win32-full-1.1.000.0"
        << std::vector<std::string>{"/D=C:\\Program Files\\Varden Online\\"}
        << "\"C:\\Users\\Ann Lee\\AppData\\Local\\Temp\\Varden Online\\installer\\installer-win32-full-1.1.000.0\" "
           "/D=C:\\Program Files\\Varden Online\\";
    QTest::newRow("silent install, /D= last")
        << "C:\\setup.exe" << std::vector<std::string>{"/S", "/D=C:\\some folder\\with space"}
        << "\"C:\\setup.exe\" /S /D=C:\\some folder\\with space";
    // An argument the caller already quoted keeps its own quotes and gets no second pair.
    QTest::newRow("quoted argument stays as written")
        << "C:/Windows/System32/tasklist.exe"
        << std::vector<std::string>{"/NH", "/FO", "CSV", "/FI", "\"IMAGENAME eq Varden-Online.exe\""}
        << "\"C:\\Windows\\System32\\tasklist.exe\" /NH /FO CSV /FI \"IMAGENAME eq Varden-Online.exe\"";
    // With no arguments the line is the quoted program alone, and non-ASCII letters pass
    // unchanged.
    QTest::newRow("no arguments") << "D:/Spiele/Värden/launcher.exe" << std::vector<std::string>{}
                                  << "\"D:\\Spiele\\Värden\\launcher.exe\"";
    // An empty argument still adds its separating space, so "" then "x" puts two spaces between
    // the program and x.
    QTest::newRow("empty argument keeps its space")
        << "C:\\a.exe" << std::vector<std::string>{"", "x"} << "\"C:\\a.exe\"  x";
}

void tst_DetachedStart::commandLine()
{
    QFETCH(QString, program);
    QFETCH(std::vector<std::string>, arguments);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(Platform::verbatimCommandLine(program.toStdString(), arguments)), expected);
}

// The comparison expects the helper to write the working folder, then each argument, one per line,
// into the file named by VARDEN_RECORD_ARGS.
void tst_DetachedStart::argumentsArriveAsGiven()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // A folder name with a space checks that the working folder reaches the program in one piece.
    QVERIFY(QDir(work.path()).mkpath("with space"));
    const QString folder = work.filePath("with space");
    const QString record = work.filePath("arguments.txt");
    // The variable is set before the start, so the helper can read it when it runs.
    qputenv("VARDEN_RECORD_ARGS", record.toUtf8());
    // Spaces, quotes and an empty argument must all arrive unchanged, the empty one as an empty
    // line in the record.
    const QStringList arguments = {"/S", "/D=C:\\some folder\\with space", "\"quoted\"", ""};
    QVERIFY(Platform::StartDetachedVerbatim(TestPaths::builtProgram("record_args"), arguments, folder));
    // The start is detached, so there is no process to wait on; the test polls for the record file
    // for up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), folder + "\n" + arguments.join('\n') + "\n");
    qunsetenv("VARDEN_RECORD_ARGS");
}

// Both overloads must fail for a missing program, and the std::string overload also names the
// program in its error text.
void tst_DetachedStart::missingProgramFails()
{
    // Out parameter, filled only when a start succeeds.
    std::int64_t processId = 0;
    std::string error;
    QVERIFY(!Platform::startDetachedVerbatim("/nonexistent/installer", {"/S"}, std::string(), processId, error));
    QVERIFY2(QString::fromStdString(error).contains("/nonexistent/installer"), error.c_str());
    QVERIFY(!Platform::StartDetachedVerbatim("/nonexistent/installer", {"/S"}, QString()));
}

QTEST_GUILESS_MAIN(tst_DetachedStart)
#include "tst_DetachedStart.moc"
