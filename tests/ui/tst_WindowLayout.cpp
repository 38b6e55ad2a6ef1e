// The launcher window in all fifteen languages at the scale factors 1.0 and 1.5 of a 1280 x 800 screen: every
// text fits its widget or is elided ("…") with the whole text as tooltip, no text leaves its window or the
// widgets that hold it, no two texts overlap, the left bar's labels keep a legible font, and the bars and their
// cells stay where they are whatever the window shows (status line, progress, action button modes).
//
// The scale factor is read when the application starts, so each one runs in a child process of this test
// on an X server of its own (Xvfb); the child prints what does not fit and answers with its exit code.
// Screenshots of every language go to <build>/test-artifacts/layout.

#include "settings/LanguageTable.h"
#include "support/FakeNslookup.h"
#include "support/XvfbDisplay.h"
#include "settings/LauncherPreferences.h"
#include "ui/ElidingLabel.h"
#include "ui/MainDialog.h"
#include "ui/MainDialogUi.h"
#include "ui/Settings.h"
#include "ui/VardenButton.h"
#include "ui/VardenComboBox.h"
#include "update/UpdateFlowTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char ChildVariable[] = "VARDEN_LAYOUT_CHILD";

QString describe(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return QString();
}

bool fits(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return label->sizeHint().width() <= label->width();
    }
    const auto* button = static_cast<const QAbstractButton*>(widget);
    return button->fontMetrics().horizontalAdvance(button->text()) <= button->width() - 4;
}

// A picture of its own; a picture that fills the widget holding it is a background (the shade of the
// bottom bar) and lies behind the rest by design.
bool showsPicture(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || label->pixmap(Qt::ReturnByValue).isNull())
        return false;
    return !widget->parentWidget() || widget->geometry() != widget->parentWidget()->rect();
}

// The texts and pictures of the window that can be seen: visible, with a size and a text or a picture.
QList<QWidget*> shownTexts(QWidget* window)
{
    QList<QWidget*> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(window) && !widget->size().isEmpty() &&
            (!textOf(widget).trimmed().isEmpty() || showsPicture(widget)))
            texts << widget;
    }
    return texts;
}

QRect rectIn(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

void checkText(QWidget* widget, QWidget* window, const QString& context, QStringList& problems)
{
    const QString where = context + QStringLiteral(": ") + describe(widget) + QStringLiteral(" \"") +
                          textOf(widget).left(60) + QStringLiteral("\"");
    if (!textOf(widget).isEmpty() && !fits(widget) &&
        !(textOf(widget).contains(QChar(0x2026)) && !widget->toolTip().isEmpty()))
        problems << where + QStringLiteral(" is clipped");
    for (const QWidget* holder = widget; holder != window; holder = holder->parentWidget()) {
        const QWidget* parent = holder->parentWidget();
        if (!parent->rect().contains(QRect(holder->pos(), holder->size()))) {
            problems << where + QStringLiteral(" is cut by ") + describe(parent);
            break;
        }
    }
}

QStringList textProblems(QWidget* window, const QString& context)
{
    QStringList problems;
    const QList<QWidget*> texts = shownTexts(window);
    for (int i = 0; i < texts.size(); ++i) {
        checkText(texts[i], window, context, problems);
        for (int j = i + 1; j < texts.size(); ++j) {
            if (texts[i]->isAncestorOf(texts[j]) || texts[j]->isAncestorOf(texts[i]))
                continue;
            const QRect first = rectIn(texts[i], window);
            const QRect second = rectIn(texts[j], window);
            if (first.intersects(second))
                problems << context + QStringLiteral(": ") + describe(texts[i]) + QStringLiteral(" overlaps ") +
                                describe(texts[j]) + QStringLiteral(" at ") + rectText(first.intersected(second));
        }
    }
    return problems;
}

// Where the bars and their cells are: what must not move between the window's states.
QList<QRect> barGeometry(MainDialogUi* ui, QWidget* window)
{
    QList<QRect> rects;
    for (QWidget* widget : {ui->LeftBar, ui->TopBar, ui->BottomBar, static_cast<QWidget*>(ui->comboBoxServer),
                            static_cast<QWidget*>(ui->versionTitle), static_cast<QWidget*>(ui->stackedWidget),
                            ui->serverStati, static_cast<QWidget*>(ui->playButton),
                            static_cast<QWidget*>(ui->settingsButton), static_cast<QWidget*>(ui->shopButton)})
        rects << rectIn(widget, window);
    return rects;
}

UpdateProgress longProgress()
{
    UpdateProgress progress;
    progress.phase = UpdateProgress::Phase::Updating;
    progress.done = 512LL << 20;
    progress.total = 20LL << 30;
    progress.title = UpdateText(QLatin1String(UpdateFlowTexts::KeyRepairingVersion));
    progress.text = UpdateText(QLatin1String(UpdateFlowTexts::ProcessingText), {"12345", "20480", "12.3 MB/s"});
    progress.remaining = UpdateText(QLatin1String(UpdateFlowTexts::KeyDownloadingRemaining), {"1 h 23 min 45 sec"});
    return progress;
}

// One language: every state of the window, its texts and whether the bars stayed put.
QStringList walkLanguage(MainDialog& dialog, const QString& code, const QString& shots)
{
    MainDialogUi* ui = dialog.ui();
    QStringList problems;
    dialog.ChangeLanguage(code);
    dialog.refreshWindowTitle(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
    for (ElidingLabel* row : ui->statusTexts) {
        row->setFullText(QCoreApplication::translate("MainDialog", "@LAUNCHER_MAINDIALOG_CHECKING_SERVER_STATUS") +
                         QStringLiteral(" <span style='color:rgb(251,216,159)'>(Status File Failure)</span>"));
    }
    dialog.setActionMode(UpdateView::ActionMode::Retry);
    dialog.showStatusPage(UpdateText(QLatin1String(UpdateFlowTexts::KeyCannotDownload),
                                     {"https://cdn.vardenonline.com/autoupdate/perfileupdate/win32_vardenonline-win32-"
                                      "full-1.2.003.4/toc_win32.xml",
                                      "Error transferring - server replied: Service Temporarily Unavailable\nCDN Info: "
                                      "edge 203.0.113.7 cache miss"}));
    QCoreApplication::processEvents();
    const QList<QRect> bars = barGeometry(ui, &dialog);
    problems << textProblems(&dialog, code + " status");
    dialog.grab().save(shots + QStringLiteral("/%1-status.png").arg(code));

    for (UpdateView::ActionMode mode :
         {UpdateView::ActionMode::Update, UpdateView::ActionMode::Cancel, UpdateView::ActionMode::Play}) {
        dialog.setActionMode(mode);
        QCoreApplication::processEvents();
        problems << textProblems(&dialog, code + " mode " + QString::number(int(mode)));
        if (barGeometry(ui, &dialog) != bars)
            problems << code + QStringLiteral(": the bars moved with the action button mode");
    }
    dialog.showProgress(longProgress());
    QCoreApplication::processEvents();
    problems << textProblems(&dialog, code + " progress");
    if (!ui->progressText->text().simplified().endsWith(
            QCoreApplication::translate("MainDialog", UpdateFlowTexts::KeyDownloadingRemaining)
                .arg("1 h 23 min 45 sec")
                .simplified()))
        problems << code + QStringLiteral(": the progress text lost its remaining time: ") + ui->progressText->text();
    if (barGeometry(ui, &dialog) != bars)
        problems << code + QStringLiteral(": the bars moved with the progress page");
    dialog.grab().save(shots + QStringLiteral("/%1-progress.png").arg(code));
    for (VardenButton* button : ui->LeftBar->findChildren<VardenButton*>()) {
        if (button->isVisible() && button->font().pointSizeF() < 8)
            problems << code + QStringLiteral(": ") + describe(button) + QStringLiteral(" has an illegible font");
    }
    dialog.showProgress(UpdateProgress());
    dialog.showStatusPage(UpdateText());

    // The settings dialog, every page.
    Settings* settings = dialog.settingsDialog();
    settings->SetStores(&dialog.preferences()->settings(), dialog.gameConfig());
    settings->show();
    for (int page = 0; page < 3; ++page) {
        settings->onTabGroupUpdate(page);
        QCoreApplication::processEvents();
        problems << textProblems(settings, code + " settings page " + QString::number(page));
        settings->grab().save(shots + QStringLiteral("/%1-settings-%2.png").arg(code).arg(page));
    }
    settings->hide();
    return problems;
}

// The child: one scale factor, every language.
int walkAllLanguages()
{
    QTemporaryDir home;
    QSettings settings(home.filePath("launcher.ini"), QSettings::IniFormat);
    settings.setValue("server", "local");
    MainDialog dialog(settings, false, QString(), false, true);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 2;
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    const QString shots = QStringLiteral(VARDEN_TEST_BIN_DIR "/../test-artifacts/layout/") + scale;
    QDir().mkpath(shots);
    QStringList problems;
    for (const QString& code : LanguageTable::launcherCodes())
        problems << walkLanguage(dialog, code, shots);
    for (const QString& problem : problems)
        std::printf("%s\n", qPrintable(problem));
    std::fflush(stdout);
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

class tst_WindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextFits_data();
    void everyTextFits();

private:
    QTemporaryDir m_work;
    XvfbDisplay m_screen;
};

void tst_WindowLayout::initTestCase()
{
    QVERIFY(m_work.isValid());
    QString error;
    QVERIFY2(m_screen.start("1280x800x24", &error), qPrintable(error));
    QVERIFY(QDir().mkpath(m_work.filePath("bin")));
    QVERIFY2(FakeNslookup::putFirstOnPath(m_work.filePath("bin"), &error), qPrintable(error));
}

void tst_WindowLayout::everyTextFits_data()
{
    QTest::addColumn<QString>("scale");
    QTest::newRow("1.0") << "1";
    QTest::newRow("1.5") << "1.5";
}

void tst_WindowLayout::everyTextFits()
{
    QFETCH(QString, scale);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", m_screen.display());
    environment.insert("QT_SCALE_FACTOR", scale);
    environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    environment.insert("XDG_CONFIG_HOME", m_work.filePath("config"));
    environment.insert("XDG_DATA_HOME", m_work.filePath("data"));
    environment.insert("TMPDIR", m_work.path());
    environment.insert(ChildVariable, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(300000));
    const QByteArray problems = child.readAllStandardOutput();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QString::fromUtf8(problems.isEmpty() ? child.readAllStandardError().right(3000) : problems)));
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        // As the launcher starts: scaling and the web engine's shared contexts before the application.
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, true);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
        QApplication app(argc, argv);
        return walkAllLanguages();
    }
    QCoreApplication app(argc, argv);
    tst_WindowLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WindowLayout.moc"
