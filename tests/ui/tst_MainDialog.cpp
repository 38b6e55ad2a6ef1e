#include "support/FakeNslookup.h"
#include "support/MessageBoxAnswer.h"
#include "support/UrlRecorder.h"
#include "net/NetworkManager.h"
#include "ui/ClickableLabel.h"
#include "ui/ElidingLabel.h"
#include "ui/MainDialog.h"
#include "ui/MainDialogUi.h"
#include "ui/VardenButton.h"
#include "ui/VardenComboBox.h"
#include "ui/VardenWebView.h"
#include "update/ServerSelection.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <QWebEnginePage>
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
    void passPhraseAfterTheSelectorTookFocus();
    void selectorListIsDark();
    void cancelSaysSo();
    void versionTitleShowsOnlyItsOwnTime();
    void languageSwitchRetranslates();
    void pageTakesTheMouseBetweenTheBars();
    void pageLinksFollowTheLinkRules_data();
    void pageLinksFollowTheLinkRules();
    void certificateErrorsShowOneNotice();

private:
    // Shows the window with a news page of two links (left: another site, right: our own news site).
    void showNewsWithLinks();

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
    if (enabled) {
        // The window's dark box: dark background, light text.
        QVERIFY(!confirmation.image.isNull());
        QVERIFY(QColor(confirmation.image.pixel(4, 4)).lightness() < 60);
    }
    // Developer mode lists the developer environments as well.
    QCOMPARE(m_dialog->ui()->comboBoxServer->count(), enabled ? 5 : rowsBefore);
    if (enabled)
        QCOMPARE(m_settings->value("devmode").toBool(), true);
}

void tst_MainDialog::passPhraseAfterTheSelectorTookFocus()
{
    m_dialog->selection()->setDevMode(false);
    m_dialog->show();
    QApplication::setActiveWindow(m_dialog);
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    VardenComboBox* selector = m_dialog->ui()->comboBoxServer;
    selector->setEnabled(true);
    selector->setFocus();
    QTRY_VERIFY(selector->hasFocus());
    const int row = selector->currentIndex();

    MessageBoxAnswer confirmation(QMessageBox::Ok);
    QTest::keyClicks(selector, "copper9lane");
    QVERIFY(confirmation.answered);
    QVERIFY(m_dialog->devMode());
    QCOMPARE(selector->currentIndex(), row);
}

void tst_MainDialog::selectorListIsDark()
{
    VardenComboBox* selector = m_dialog->ui()->comboBoxServer;
    selector->setEnabled(true);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    selector->showPopup();
    QTRY_VERIFY(selector->view()->isVisible());
    const QImage list = selector->view()->grab().toImage();
    selector->hidePopup();
    // Below the last entry: the list's own background.
    QVERIFY2(QColor(list.pixel(list.width() - 3, list.height() - 3)).lightness() < 100,
             qPrintable(QColor(list.pixel(list.width() - 3, list.height() - 3)).name()));
}

void tst_MainDialog::cancelSaysSo()
{
    m_dialog->ChangeLanguage("EN");
    m_dialog->setActionMode(UpdateView::ActionMode::Cancel);
    m_dialog->ui()->labelMainLabel->clear();
    QTest::mouseClick(m_dialog->ui()->playButton, Qt::LeftButton);
    QCOMPARE(m_dialog->buttonMode(), MainDialog::ButtonMode::Retry);
    QCOMPARE(m_dialog->ui()->labelMainLabel->text(), QString("Update cancelled"));
}

// No " - " without a manifest time, and no time of the environment left behind.
void tst_MainDialog::versionTitleShowsOnlyItsOwnTime()
{
    ElidingLabel* title = m_dialog->ui()->versionTitle;
    m_dialog->refreshWindowTitle(QDateTime());
    QVERIFY2(!title->fullText().contains(" - "), qPrintable(title->fullText()));
    QVERIFY(title->fullText().startsWith("Launcher "));

    const QDateTime time(QDate(2026, 3, 1), QTime(12, 30));
    m_dialog->refreshWindowTitle(time);
    QVERIFY(title->fullText().endsWith(" - " + QLocale().toString(time, QLocale::ShortFormat)));
    m_dialog->SelectServer("local");
    QVERIFY2(!title->fullText().contains(" - "), qPrintable(title->fullText()));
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

void tst_MainDialog::showNewsWithLinks()
{
    m_dialog->ChangeLanguage("EN");
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    QWebEnginePage* page = m_dialog->ui()->webView->page();
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    page->setHtml("<html><body style='margin:0;background:#223'>"
                  "<a href='https://www.example.org/news' style='position:absolute;left:150px;top:80px;"
                  "width:250px;height:200px;display:block'>elsewhere</a>"
                  "<a href='http://127.0.0.1/launcher_newsbox/second.html' style='position:absolute;left:450px;"
                  "top:80px;width:250px;height:200px;display:block'>ours</a></body></html>",
                  QUrl("http://127.0.0.1/launcher_newsbox/news.html"));
    // The window's own news address may still be loading and report its end (a failure: no server) first.
    const auto pageLoaded = [&loaded] {
        return std::any_of(loaded.cbegin(), loaded.cend(),
                           [](const QList<QVariant>& end) { return end.first().toBool(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(pageLoaded(), 20000);
    QTRY_VERIFY(m_dialog->ui()->webView->isVisible());
    QTRY_VERIFY(m_dialog->ui()->webView->focusProxy());
}

// Nothing of the window lies over the page between the bars: the page gets the mouse there, the bars and
// the window buttons keep theirs.
void tst_MainDialog::pageTakesTheMouseBetweenTheBars()
{
    showNewsWithLinks();
    if (QTest::currentTestFailed())
        return;
    MainDialogUi* ui = m_dialog->ui();
    const QPoint middle(m_dialog->width() / 2, m_dialog->height() / 3);
    QWidget* atMiddle = m_dialog->childAt(middle);
    QVERIFY2(atMiddle == ui->webView || ui->webView->isAncestorOf(atMiddle),
             qPrintable(atMiddle ? QString(atMiddle->objectName() + "/" + atMiddle->metaObject()->className())
                                 : QString("none")));
    for (QWidget* bar : {static_cast<QWidget*>(ui->settingsButton), static_cast<QWidget*>(ui->closeButton),
                         static_cast<QWidget*>(ui->playButton)}) {
        const QPoint centre = bar->mapTo(m_dialog, bar->rect().center());
        QCOMPARE(m_dialog->childAt(centre), bar);
    }
}

void tst_MainDialog::pageLinksFollowTheLinkRules_data()
{
    QTest::addColumn<int>("link"); // 0 elsewhere, 1 our own news site
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("viewUrl"); // the address the view goes to; empty: it stays

    QTest::newRow("other site: browser") << 0 << QPoint() << QStringList{"https://www.example.org/news"} << "";
    QTest::newRow("drag from a link: nothing") << 0 << QPoint(60, 20) << QStringList() << "";
    QTest::newRow("own news site: in the view")
        << 1 << QPoint() << QStringList() << "http://127.0.0.1/launcher_newsbox/second.html";
}

void tst_MainDialog::pageLinksFollowTheLinkRules()
{
    QFETCH(int, link);
    QFETCH(QPoint, drag);
    QFETCH(QStringList, opened);
    QFETCH(QString, viewUrl);

    UrlRecorder browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    QDesktopServices::setUrlHandler("http", &browser, "open");
    const auto forget = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    });
    showNewsWithLinks();
    if (QTest::currentTestFailed())
        return;
    VardenWebView* view = m_dialog->ui()->webView;
    QWidget* surface = view->focusProxy();
    // The page's point in the surface's coordinates: the page is zoomed to the window's size.
    const qreal zoom = view->page()->zoomFactor();
    const QPoint target = QPoint(qRound((link == 0 ? 275 : 575) * zoom), qRound(180 * zoom));

    QSignalSpy addresses(view, &QWebEngineView::urlChanged);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, target);
    if (!drag.isNull()) {
        QMouseEvent move(QEvent::MouseMove, target + drag, surface->mapToGlobal(target + drag), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
    }
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, target + drag);

    if (!viewUrl.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(!addresses.isEmpty(), 10000);
        QCOMPARE(addresses.first().first().toUrl().toString(), viewUrl);
        return;
    }
    if (!opened.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(browser.urls.size(), opened.size(), 10000);
    // The page has handled the click once a script run after it has answered.
    bool answered = false;
    view->page()->runJavaScript("1", [&](const QVariant&) { answered = true; });
    QTRY_VERIFY(answered);
    QStringList urls;
    for (const QUrl& url : browser.urls)
        urls << url.toString();
    QCOMPARE(urls, opened);
    // A refused navigation is no failed page: the news stay on screen, on their address.
    QVERIFY(view->isVisible());
    QVERIFY(addresses.isEmpty());
}

namespace {
QList<QMessageBox*> certificateNotices()
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->text().startsWith("SSL errors: "))
            boxes.append(box);
    }
    return boxes;
}
} // namespace

void tst_MainDialog::certificateErrorsShowOneNotice()
{
    // Status files fail their handshake every few seconds: each report must return at once (no box with an
    // event loop of its own) and the player sees one notice, which changes only with the cause.
    auto* network = m_dialog->findChild<NetworkManager*>();
    QVERIFY(network);
    // A modal box would wait for a click: closed after a moment, it fails the checks below instead.
    QTimer modalCloser;
    connect(&modalCloser, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    modalCloser.start(1000);
    for (int report = 0; report < 3; ++report)
        network->reportTlsErrors("The certificate has expired");
    QList<QMessageBox*> notices = certificateNotices();
    QCOMPARE(notices.size(), 1);
    QVERIFY(!notices.first()->isModal());
    QCOMPARE(notices.first()->text(), QString("SSL errors: The certificate has expired"));

    network->reportTlsErrors("The host name did not match any of the valid hosts for this certificate");
    notices = certificateNotices();
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first()->text().contains("host name did not match"));

    // Closed by the player: a cause already shown stays quiet, a new one opens the notice again.
    notices.first()->close();
    network->reportTlsErrors("The certificate has expired");
    QVERIFY(certificateNotices().isEmpty());
    network->reportTlsErrors("The certificate is self-signed, and untrusted");
    QCOMPARE(certificateNotices().size(), 1);
    certificateNotices().first()->close();
}

QTEST_MAIN(tst_MainDialog)
#include "tst_MainDialog.moc"
