// The launcher window as a window: scaling to the desktop, screen tracking, dragging by the page and
// the developer-mode pass phrase.

#include "ui/MainDialog.h"

#include "log/Logger.h"
#include "settings/LauncherPreferences.h"
#include "ui/ElidingLabel.h"
#include "ui/MainDialogUi.h"
#include "ui/PassThroughOverlay.h"
#include "ui/VardenButton.h"
#include "ui/VardenWebView.h"
#include "update/ServerSelection.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWebEnginePage>

void MainDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Without a design size or a primary screen there is nothing to scale against, so the window
    // keeps its size.
    if (m_designSize.isEmpty() || !QGuiApplication::primaryScreen())
        return;
    const QSize size = ScaledWindowSize(QGuiApplication::primaryScreen()->availableSize(), m_designSize);
    // setFixedSize() resizes and so calls this method again; on that pass the sizes match and the
    // call is skipped.
    if (this->size() != size)
        setFixedSize(size);
    // The view reaches 10 pixels past every edge, so its borders fall outside the window: a
    // 1280x720 window gets a view at (-10,-10) sized 1300x740.
    m_ui->webView->setGeometry(-10, -10, size.width() + 20, size.height() + 20);
    m_ui->layoutWidget->setGeometry(0, 0, size.width(), size.height());
    if (m_page) {
        // The smaller ratio wins so the page fits both ways: design 1600x900 in 1200x800 gives
        // 0.75 and 0.889, zoom 0.75.
        m_page->setZoomFactor(
            qMin(double(size.width()) / m_designSize.width(), double(size.height()) / m_designSize.height()));
        // Hides the page's scroll bars again after every resize.
        m_page->runJavaScript(QStringLiteral("document.body.style.overflow = 'hidden';"));
    }
}

QRect MainDialog::GetCurrentScreenRect() const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // m_screenIndex comes from onCheckScreen(); an index no longer valid falls back to the primary
    // screen, and with no screen at all an empty rectangle is returned.
    if (m_screenIndex >= 0 && m_screenIndex < screens.size())
        return screens.at(m_screenIndex)->availableGeometry();
    return QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
}

void MainDialog::MoveToMiddleOfCurrentScreen()
{
    const QRect screen = GetCurrentScreenRect();
    move(screen.center() - QPoint(width() / 2, height() / 2));
    SaveScreenMiddlePos();
}

void MainDialog::SaveScreenMiddlePos()
{
    m_preferences->SaveScreenMiddlePos(GetCurrentScreenRect());
}

void MainDialog::onCheckScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int index = 0; index < screens.size(); ++index) {
        // The first screen that contains the window's top-left corner counts; if no screen
        // contains it, the remembered screen stays.
        if (!screens.at(index)->geometry().contains(pos()))
            continue;
        // Only a change of screen saves the position and reloads the logos at that screen's pixel
        // ratio.
        if (index != m_screenIndex) {
            LOG_INFO() << "Windows is on screen " + screens.at(index)->name() + " index: " + QString::number(index);
            m_screenIndex = index;
            SaveScreenMiddlePos();
            applyLogos(screens.at(index)->devicePixelRatio());
        }
        return;
    }
}

bool MainDialog::anyDragBlockingButtonDown() const
{
    for (const VardenButton* button :
         {m_ui->forumButton, m_ui->shopButton, m_ui->newsButton, m_ui->accountButton, m_ui->supportButton,
          m_ui->settingsButton, m_ui->minimizeButton, m_ui->closeButton}) {
        // Pressing one of these buttons and moving the mouse must not drag the window.
        if (button->isDown())
            return true;
    }
    return false;
}

void MainDialog::mousePressEvent(QMouseEvent* event)
{
    // Keeps the cursor's offset in the frame: pressing at (500,300) with the frame at (400,200)
    // stores (100,100), and moving to (650,420) places the window at (550,320).
    m_dragPosition = event->globalPos() - frameGeometry().topLeft();
    m_dragging = true;
    event->accept();
}

void MainDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && !anyDragBlockingButtonDown())
        move(event->globalPos() - m_dragPosition);
    event->accept();
}

void MainDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    event->accept();
}

void MainDialog::keyPressEvent(QKeyEvent* event)
{
    // When the detector answers true for the typed text, developer mode is turned on in both the
    // selection and the preferences, saved under the current environment's key, and the server
    // list is refilled to match.
    if (m_devModeDetector.type(event->text())) {
        m_selection->setDevMode(true);
        m_preferences->setDevMode(true);
        m_preferences->SaveLauncherSettings(m_selection->key());
        fillServerSelector();
        ShowInfoMessage(QStringLiteral("Varden Online"),
                        QCoreApplication::translate("MainDialog", "@LAUNCHER_MAINDIALOG_DEVELOPER_MODE_ENABLED"));
        return;
    }
    // Escape would close the dialog: the launcher ends only through its exit button.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void MainDialog::closeEvent(QCloseEvent* event)
{
    // The close is refused here and left to QuitLauncher().
    event->ignore();
    QuitLauncher(0, true);
}
