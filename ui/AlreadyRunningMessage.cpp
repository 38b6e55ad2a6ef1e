/*
 * Shows a modal information box saying another launcher is already running, in the given language
 * and the window's message-box style. A translator is loaded and installed on the application only
 * while the box is open. The title and text are looked up in the "MainDialog" context. The
 * translator is removed afterwards, but only if it was installed.
 */
#include "ui/AlreadyRunningMessage.h"

#include "ui/MainDialogStyle.h"
#include "ui/WindowRules.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

void ShowAlreadyRunningMessage(const QString& languageCode)
{
    QTranslator translator;
    // True only when both loading and installing succeed, so the removal at the end matches an
    // install that really happened. The translator lives on the stack and must be removed before
    // it goes out of scope.
    const bool translated =
        translator.load(TranslationFileName(languageCode), QCoreApplication::applicationDirPath()) &&
        QCoreApplication::installTranslator(&translator);
    const QString title = QCoreApplication::translate("MainDialog", "@LAUNCHER_MAINDIALOG_ALREADY_RUNNING");
    const QString text =
        QCoreApplication::translate("MainDialog", "@LAUNCHER_MAINDIALOG_THERE_IS_ALREADY_AN_VARDEN_ONL");
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.setStyleSheet(MainDialogStyle::messageBox());
    box.setLayoutDirection(IsRightToLeftLanguage(languageCode) ? Qt::RightToLeft : Qt::LeftToRight);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Ok"));
    box.exec();
    if (translated)
        QCoreApplication::removeTranslator(&translator);
}
