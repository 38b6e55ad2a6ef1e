#include "support/FakeNslookup.h"
#include "support/MessageBoxAnswer.h"
#include "ui/MainDialog.h"
#include "ui/MainDialogUi.h"
#include "ui/VardenButton.h"
#include "ui/VardenComboBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <QWebEngineProfile>

// The launcher window against the local environment with updates switched off, so nothing leaves the
// machine: the action button, developer mode and the language switch.
class tst_MainDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void actionModes_data();
    void actionModes();
    void retryClickRunsAnUpdatePass();
    void devModePassPhrase_data();
    void devModePassPhrase();
    void languageSwitchRetranslates();

private:
    // Not named after the program: the launcher clears left-over temporary folders that are.
    QTemporaryDir m_home{QDir::tempPath() + "/varden-window-test-XXXXXX"};
    QSettings* m_settings = nullptr;
    MainDialog* m_dialog = nullptr;
};

void tst_MainDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The status checks look names up: never with a real name server.
    QString error;
    QVERIFY(QDir().mkpath(m_home.filePath("bin")));
    QVERIFY2(FakeNslookup::putFirstOnPath(m_home.filePath("bin"), &error), qPrintable(error));
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
    m_settings = new QSettings(m_home.filePath("launcher.ini"), QSettings::IniFormat);
    m_settings->setValue("server", "local");
    m_settings->setValue("devmode", false);
    m_dialog = new MainDialog(*m_settings, true, QString(), false, true);
    QCOMPARE(m_dialog->selection() != nullptr, true);
}

void tst_MainDialog::cleanupTestCase()
{
    // The web engine's profile must outlive every page.
    delete m_dialog;
    delete m_settings;
}

void tst_MainDialog::actionModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<bool>("selectorEnabled");
    QTest::addColumn<int>("buttonMode");

    using A = UpdateView::ActionMode;
    using B = MainDialog::ButtonMode;
    QTest::newRow("Retry") << int(A::Retry) << "RETRY" << true << true << int(B::Retry);
    QTest::newRow("Update") << int(A::Update) << "UPDATE" << true << true << int(B::Update);
    QTest::newRow("Cancel") << int(A::Cancel) << "CANCEL" << true << false << int(B::Cancel);
    QTest::newRow("Play") << int(A::Play) << "PLAY" << true << true << int(B::Play);
}

void tst_MainDialog::actionModes()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(bool, buttonEnabled);
    QFETCH(bool, selectorEnabled);
    QFETCH(int, buttonMode);

    m_dialog->ChangeLanguage("EN");
    m_dialog->setActionMode(UpdateView::ActionMode(mode));
    QCOMPARE(int(m_dialog->buttonMode()), buttonMode);
    QCOMPARE(m_dialog->ui()->playButton->text().toUpper(), text);
    QCOMPARE(m_dialog->ui()->playButton->isEnabled(), buttonEnabled);
    QCOMPARE(m_dialog->ui()->comboBoxServer->isEnabled(), selectorEnabled);
}

void tst_MainDialog::retryClickRunsAnUpdatePass()
{
    // With updates off a pass ends at once in Play mode: the click ran one.
    m_dialog->setActionMode(UpdateView::ActionMode::Retry);
    QTest::mouseClick(m_dialog->ui()->playButton, Qt::LeftButton);
    QTRY_COMPARE(m_dialog->buttonMode(), MainDialog::ButtonMode::Play);
}

void tst_MainDialog::devModePassPhrase_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("other letter case") << QString(49, 'q') + "COPPER9LANE" << false;
    QTest::newRow("60 keys ending in the phrase") << QString(49, 'q') + "copper9lane" << true;
}

void tst_MainDialog::devModePassPhrase()
{
    QFETCH(QString, typed);
    QFETCH(bool, enabled);

    const int rowsBefore = m_dialog->ui()->comboBoxServer->count();
    MessageBoxAnswer confirmation(QMessageBox::Ok);
    QTest::keyClicks(m_dialog, typed);
    QCOMPARE(confirmation.answered, enabled);
    QCOMPARE(m_dialog->devMode(), enabled);
    // Developer mode lists the developer environments as well.
    QCOMPARE(m_dialog->ui()->comboBoxServer->count(), enabled ? 5 : rowsBefore);
    if (enabled)
        QCOMPARE(m_settings->value("devmode").toBool(), true);
}

void tst_MainDialog::languageSwitchRetranslates()
{
    m_dialog->ChangeLanguage("EN");
    const QString english = m_dialog->ui()->settingsButton->text();
    QVERIFY(!english.startsWith('@'));

    m_dialog->ChangeLanguage("DE");
    QVERIFY(!m_dialog->ui()->settingsButton->text().startsWith('@'));
    QVERIFY(m_dialog->ui()->settingsButton->text() != english);
    QCOMPARE(m_dialog->layoutDirection(), Qt::LeftToRight);

    m_dialog->ChangeLanguage("AR_SA");
    QCOMPARE(m_dialog->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_dialog->ui()->LeftBar->layoutDirection(), Qt::RightToLeft);
    QVERIFY(m_dialog->ui()->versionTitle->alignment() & Qt::AlignRight);
    QVERIFY(!m_dialog->ui()->playButton->text().startsWith('@'));

    m_dialog->ChangeLanguage("EN");
    QCOMPARE(m_dialog->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(m_dialog->ui()->settingsButton->text(), english);
}

QTEST_MAIN(tst_MainDialog)
#include "tst_MainDialog.moc"
