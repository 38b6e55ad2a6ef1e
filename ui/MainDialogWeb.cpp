// The window's start-up around the news page: it shows itself once the page has loaded (or the start-up
// timer fired) and then starts the update flow.

#include "ui/MainDialog.h"

#include "ui/NewsPage.h"
#include "update/UpdateFlow.h"

#include <QSplashScreen>
#include <QTimer>

void MainDialog::onNewsLoaded(bool success)
{
    if (m_startupPhase) {
        MoveToMiddleOfCurrentScreen();
        show();
        m_startupTimer->disconnect(this);
        m_startupTimer->stop();
        if (m_splash)
            m_splash->close();
        m_startupPhase = false;
        m_flow->BeginStartup();
    }
    if (success)
        update();
}

void MainDialog::onStartupTimeout()
{
    MoveToMiddleOfCurrentScreen();
    show();
}
