#include "ui/MainDialogUi.h"

#include "ui/ClickableLabel.h"
#include "ui/PassThroughOverlay.h"
#include "ui/VardenButton.h"
#include "ui/VardenComboBox.h"
#include "ui/VardenWebView.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

VardenButton* makeButton(QWidget* parent, const char* name, const QSize& minimum, const QSize& maximum)
{
    auto* button = new VardenButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(minimum);
    button->setMaximumSize(maximum);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

void MainDialogUi::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("MainDialog"));
    dialog->resize(1024, 607);

    webView = new VardenWebView(dialog);
    webView->setObjectName(QStringLiteral("webView"));
    webView->setGeometry(0, 0, 1024, 608);
    webView->setFocusPolicy(Qt::NoFocus);

    webError = makeLabel(dialog, "webError");
    webError->setGeometry(70, 160, 953, 221);
    webError->setWordWrap(true);
    webError->setAlignment(Qt::AlignCenter);
    webError->hide();

    layoutWidget = new PassThroughOverlay(dialog);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(0, 0, 1026, 608);
    mainGridLayout = new QGridLayout(layoutWidget);
    mainGridLayout->setObjectName(QStringLiteral("mainGridLayout"));
    mainGridLayout->setContentsMargins(0, 0, 0, 0);
    mainGridLayout->setSpacing(0);

    setupLeftBar(dialog);
    setupTopBar(dialog);
    setupBottomBar(dialog);
    mainGridLayout->addWidget(LeftBar, 0, 0, 2, 1);
    mainGridLayout->addWidget(TopBar, 0, 1);
    mainGridLayout->setRowStretch(1, 1);
    mainGridLayout->addWidget(BottomBar, 2, 0, 1, 2);
    webView->stackUnder(layoutWidget);
    // The page takes the mouse everywhere but on the bars and the window buttons.
    layoutWidget->addSolidWidget(LeftBar);
    layoutWidget->addSolidWidget(Controls);
    layoutWidget->addSolidWidget(BottomBar);
}

void MainDialogUi::setupLeftBar(QDialog*)
{
    LeftBar = new QWidget(layoutWidget);
    LeftBar->setObjectName(QStringLiteral("LeftBar"));
    LeftBar->setFixedWidth(64);
    LeftBar->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(LeftBar);
    column->setContentsMargins(0, 4, 0, 8);
    column->setSpacing(0);

    auto* layoutWidget1 = new QWidget(LeftBar);
    layoutWidget1->setObjectName(QStringLiteral("layoutWidget1"));
    auto* verticalLayout_3 = new QVBoxLayout(layoutWidget1);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    verticalLayout_3->setSpacing(0);
    timeLabel = makeLabel(layoutWidget1, "timeLabel");
    timeLabel->setText(QStringLiteral("00:00"));
    timeLabel->setFixedSize(65, 20);
    timeLabel->setAlignment(Qt::AlignCenter);
    utcLabel = makeLabel(layoutWidget1, "utcLabel");
    utcLabel->setFixedSize(65, 16);
    utcLabel->setAlignment(Qt::AlignCenter);
    verticalLayout_3->addWidget(timeLabel);
    verticalLayout_3->addWidget(utcLabel);
    column->addWidget(layoutWidget1);

    shopButton = makeButton(LeftBar, "shopButton", QSize(64, 65), QSize(64, 65));
    shopButton->setIconSize(QSize(40, 40));
    column->addSpacing(18);
    column->addWidget(shopButton);

    auto* layoutWidget2 = new QWidget(LeftBar);
    layoutWidget2->setObjectName(QStringLiteral("layoutWidget2"));
    auto* verticalLayout_2 = new QVBoxLayout(layoutWidget2);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->setSpacing(0);
    leftBarSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(leftBarSpacer);
    VardenButton** buttons[] = {&accountButton, &forumButton, &wikiButton, &newsButton, &supportButton,
                                &settingsButton};
    const char* names[] = {"accountButton", "forumButton", "wikiButton", "newsButton", "supportButton",
                           "settingsButton"};
    for (int i = 0; i < 6; ++i) {
        *buttons[i] = makeButton(layoutWidget2, names[i], QSize(64, 51), QSize(64, 51));
        verticalLayout_2->addWidget(*buttons[i]);
    }
    column->addStretch(1);
    column->addWidget(layoutWidget2);
}

void MainDialogUi::setupTopBar(QDialog*)
{
    TopBar = new QWidget(layoutWidget);
    TopBar->setObjectName(QStringLiteral("TopBar"));
    auto* horizontalLayoutWidget = new QWidget(TopBar);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    auto* outer = new QHBoxLayout(TopBar);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(horizontalLayoutWidget);
    auto* topBarLayout = new QHBoxLayout(horizontalLayoutWidget);
    topBarLayout->setObjectName(QStringLiteral("topBarLayout"));
    topBarLayout->setContentsMargins(0, 0, 4, 0);
    Controls = new QFrame(horizontalLayoutWidget);
    Controls->setObjectName(QStringLiteral("Controls"));
    topBarLayout->addStretch(1);
    topBarLayout->addWidget(Controls);
    auto* layoutWidget3 = new QWidget(Controls);
    layoutWidget3->setObjectName(QStringLiteral("layoutWidget3"));
    auto* controlsLayout = new QHBoxLayout(Controls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->addWidget(layoutWidget3);
    auto* horizontalLayout_2 = new QHBoxLayout(layoutWidget3);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    minimizeButton = makeButton(layoutWidget3, "minimizeButton", QSize(32, 32), QSize(32, 32));
    closeButton = makeButton(layoutWidget3, "closeButton", QSize(32, 32), QSize(32, 32));
    horizontalLayout_2->addWidget(minimizeButton);
    horizontalLayout_2->addWidget(closeButton);
}

void MainDialogUi::setupStatusRows()
{
    serverStati = new QWidget(BottomBar);
    serverStati->setObjectName(QStringLiteral("serverStati"));
    serverStati->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* verticalLayout = new QVBoxLayout(serverStati);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setSpacing(2);
    const char* regions[] = {"west", "east", "europe"};
    for (int i = 0; i < 3; ++i) {
        auto* row = new QWidget(serverStati);
        row->setObjectName(QStringLiteral("server_%1").arg(QLatin1String(regions[i])));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        statusIcons[i] = makeLabel(row, "");
        statusIcons[i]->setObjectName(QStringLiteral("server_status_icon_%1").arg(QLatin1String(regions[i])));
        statusIcons[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        statusIcons[i]->setFixedSize(12, 12);
        statusIcons[i]->setScaledContents(true);
        statusTexts[i] = makeLabel(row, "");
        statusTexts[i]->setObjectName(QStringLiteral("server_status_text_%1").arg(QLatin1String(regions[i])));
        rowLayout->addWidget(statusIcons[i]);
        rowLayout->addWidget(statusTexts[i], 1);
        verticalLayout->addWidget(row);
    }
}

void MainDialogUi::setupBottomBar(QDialog*)
{
    BottomBar = new QWidget(layoutWidget);
    BottomBar->setObjectName(QStringLiteral("BottomBar"));
    auto* layoutWidget4 = new QWidget(BottomBar);
    layoutWidget4->setObjectName(QStringLiteral("layoutWidget4"));
    auto* outer = new QHBoxLayout(BottomBar);
    outer->setContentsMargins(72, 0, 16, 12);
    outer->addWidget(layoutWidget4);
    bottomBarLayout = new QGridLayout(layoutWidget4);
    bottomBarLayout->setObjectName(QStringLiteral("bottomBarLayout"));
    bottomBarLayout->setContentsMargins(0, 0, 0, 0);
    BottomBar->setParent(layoutWidget);
    setupStatusRows();
    serverStati->setParent(layoutWidget4);

    comboBoxServer = new VardenComboBox(layoutWidget4);
    comboBoxServer->setObjectName(QStringLiteral("comboBoxServer"));
    comboBoxServer->setFixedSize(145, 23);
    comboBoxServer->setEditable(false);
    comboBoxServer->setDuplicatesEnabled(false);
    comboBoxServer->setIconSize(QSize(16, 16));
    comboBoxServer->setFrame(true);
    comboBoxServer->setItemDelegate(new QStyledItemDelegate(comboBoxServer));

    playButton = makeButton(layoutWidget4, "playButton", QSize(220, 64), QSize(220, 64));
    playButton->setEnabled(false);
    versionTitle = makeLabel(layoutWidget4, "versionTitle");

    stackedWidget = new QStackedWidget(layoutWidget4);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    page_3 = new QWidget(stackedWidget);
    page_3->setObjectName(QStringLiteral("page_3"));
    auto* page3Layout = new QHBoxLayout(page_3);
    page3Layout->setContentsMargins(0, 0, 0, 0);
    labelMainLabel = new ClickableLabel(page_3);
    labelMainLabel->setObjectName(QStringLiteral("labelMainLabel"));
    labelMainLabel->setWordWrap(true);
    page3Layout->addWidget(labelMainLabel);
    page_4 = new QWidget(stackedWidget);
    page_4->setObjectName(QStringLiteral("page_4"));
    auto* page4Layout = new QVBoxLayout(page_4);
    page4Layout->setContentsMargins(0, 0, 0, 0);
    auto* horizontalWidget_4 = new QWidget(page_4);
    horizontalWidget_4->setObjectName(QStringLiteral("horizontalWidget_4"));
    auto* horizontalLayout = new QVBoxLayout(horizontalWidget_4);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    progressBar = new QProgressBar(horizontalWidget_4);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    progressBar->setFixedHeight(8);
    progressText = makeLabel(horizontalWidget_4, "progressText");
    horizontalLayout->addWidget(progressText);
    horizontalLayout->addWidget(progressBar);
    page4Layout->addWidget(horizontalWidget_4);
    stackedWidget->addWidget(page_3);
    stackedWidget->addWidget(page_4);

    darkGlow = makeLabel(layoutWidget4, "darkGlow");
    logo_brightfen = new ClickableLabel(layoutWidget4);
    logo_brightfen->setObjectName(QStringLiteral("logo_brightfen"));
    logo_brightfen->setCursor(Qt::PointingHandCursor);
    logo_brightfen->setFixedSize(90, 24);
    logo_separator = makeLabel(layoutWidget4, "logo_separator");
    logo_separator->setFixedSize(1, 24);
    logo_quillmark = new ClickableLabel(layoutWidget4);
    logo_quillmark->setObjectName(QStringLiteral("logo_quillmark"));
    logo_quillmark->setCursor(Qt::PointingHandCursor);
    logo_quillmark->setFixedSize(90, 24);

    auto* logos = new QHBoxLayout();
    logos->addWidget(logo_brightfen);
    logos->addWidget(logo_separator);
    logos->addWidget(logo_quillmark);
    logos->addStretch(1);

    bottomBarLayout->addWidget(comboBoxServer, 0, 0);
    bottomBarLayout->addWidget(serverStati, 1, 0, 2, 1, Qt::AlignTop);
    bottomBarLayout->addWidget(versionTitle, 0, 1);
    bottomBarLayout->addWidget(stackedWidget, 1, 1);
    bottomBarLayout->addLayout(logos, 2, 1);
    bottomBarLayout->addWidget(playButton, 0, 2, 3, 1, Qt::AlignRight | Qt::AlignVCenter);
    bottomBarLayout->setColumnStretch(1, 1);
    bottomBarLayout->setHorizontalSpacing(16);
    darkGlow->lower();
}
