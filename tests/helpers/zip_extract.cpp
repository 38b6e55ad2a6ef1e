// Test helper: extracts an archive with the launcher's Zip, as the file updater does, where the test
// process itself cannot, e.g. on a tiny file system mounted in a namespace of its own.
// Arguments: ARCHIVE TARGET_FOLDER [SINGLE_FILE_NAME]. Prints the failure cause as a number, the error
// text (empty after success), then "name size" for every entry of the target folder, one per line.
// Exit code 0 after success, 1 after a failure, 2 for wrong arguments.

#include "update/Zip.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3 || arguments.size() > 4) {
        QTextStream(stderr) << "usage: zip_extract ARCHIVE TARGET_FOLDER [SINGLE_FILE_NAME]\n";
        return 2;
    }
    Zip zip(arguments.at(1));
    QString error;
    const bool ok = zip.Extract(QDir(arguments.at(2)), error, arguments.value(3));
    QTextStream out(stdout);
    out << int(zip.failure()) << '\n' << error << '\n';
    const QDir target(arguments.at(2));
    for (const QFileInfo& entry :
         target.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        out << entry.fileName() << ' ' << entry.size() << '\n';
    return ok ? 0 : 1;
}
