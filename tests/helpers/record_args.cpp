// Test helper standing for the launcher's installer: writes its working folder and its arguments, one per
// line, to the file named by the environment variable VARDEN_RECORD_ARGS (complete or not at all), and exits
// with 0.

#include <QDir>
#include <QSaveFile>
#include <QString>

int main(int argc, char** argv)
{
    const QString target = qEnvironmentVariable("VARDEN_RECORD_ARGS");
    if (target.isEmpty())
        return 2;
    QByteArray lines = QDir::currentPath().toUtf8() + '\n';
    for (int i = 1; i < argc; ++i)
        lines += QByteArray(argv[i]) + '\n';
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size() || !file.commit())
        return 3;
    return 0;
}
