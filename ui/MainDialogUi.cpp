/*
 * Builds the launcher window's widget tree in code. setupUi must run once on the dialog before any
 * member pointer is read, because every member stays null until then. It places the web view at
 * the back and a PassThroughOverlay holding a grid over it, then fills the left, top and bottom
 * bars through the private setup methods. These must run before the grid placement and the
 * solid-widget registration, which read LeftBar, TopBar, Controls and BottomBar. Every widget gets
 * a parent inside the dialog, so Qt deletes them with it; MainDialogUi only keeps raw pointers to
 * them.
 */
#include "ui/MainDialogUi.h"

#include "ui/ClickableLabel.h"
#include "ui/ElidingLabel.h"
#include "ui/PassThroughOverlay.h"
#include "ui/VardenButton.h"
#include "ui/VardenComboBox.h"
#include "ui/VardenWebView.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Minimum and maximum bound the button, and they are equal for fixed-size buttons. NoFocus keeps a
// click from taking keyboard focus, so no focus frame is ever drawn on the button.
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

// One helper serves QLabel, ElidingLabel and ClickableLabel alike; the Label type only needs a
// constructor that takes a parent QWidget*.
template <typename Label> Label* makeLabel(QWidget* parent, const QString& name)
{
    auto* label = new Label(parent);
    label->setObjectName(name);
    return label;
}

// Zero margins and spacing mean nested columns add no gaps of their own; callers widen them
// afterwards where a gap is wanted.
QVBoxLayout* column(QWidget* widget, const char* name)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

void MainDialogUi::setupUi(QDialog* dialog)
{
    // This name is the one the QDialog#MainDialog selector matches.
    dialog->setObjectName(QStringLiteral("MainDialog"));
    dialog->resize(1024, 607);

    // The page is not in any layout. It keeps this fixed geometry and sits behind the overlay
    // created after it.
    webView = new VardenWebView(dialog);
    webView->setObjectName(QStringLiteral("webView"));
    webView->setGeometry(0, 0, 1024, 608);
    webView->setFocusPolicy(Qt::NoFocus);

    // The overlay covers the same area as the page and hosts the grid. Its object name is matched
    // by the transparent-background rule, so the page shows through it.
    layoutWidget = new PassThroughOverlay(dialog);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(0, 0, 1024, 607);
    mainGridLayout = new QGridLayout(layoutWidget);
    mainGridLayout->setObjectName(QStringLiteral("mainGridLayout"));
    mainGridLayout->setContentsMargins(0, 0, 0, 0);
    mainGridLayout->setSpacing(0);

    // Each setup fills the member pointers that the grid placement below reads.
    setupLeftBar();
    setupTopBar();
    setupBottomBar();
    // Shown in the free middle only while the page is gone, so it never covers the page.
    webError = makeLabel<ElidingLabel>(layoutWidget, QStringLiteral("webError"));
    webError->setWordWrap(true);
    webError->setAlignment(Qt::AlignCenter);
    webError->setContentsMargins(24, 0, 24, 0);
    // An Ignored policy stops the text length from ever changing the middle cell's size.
    webError->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    webError->hide();

    // The left bar spans all three rows of column 0. Column 1 stacks the top bar, the middle and
    // the bottom bar, and the middle row takes all spare height: in a 607-pixel window that is 607
    // - 40 - 132 = 435 pixels.
    mainGridLayout->addWidget(LeftBar, 0, 0, 3, 1);
    mainGridLayout->addWidget(TopBar, 0, 1);
    mainGridLayout->addWidget(webError, 1, 1);
    mainGridLayout->setRowStretch(1, 1);
    mainGridLayout->addWidget(BottomBar, 2, 1);
    webView->stackUnder(layoutWidget);
    // The page takes the mouse everywhere but on the bars, the window buttons and the "no connection" text.
    for (QWidget* solid : {LeftBar, static_cast<QWidget*>(Controls), BottomBar, static_cast<QWidget*>(webError)})
        layoutWidget->addSolidWidget(solid);
}

void MainDialogUi::setupLeftBar()
{
    LeftBar = new QWidget(layoutWidget);
    LeftBar->setObjectName(QStringLiteral("LeftBar"));
    LeftBar->setFixedWidth(LeftBarMinWidth);
    // A plain QWidget paints its style-sheet background only with this attribute; without it the
    // bar's translucent fill would not be drawn.
    LeftBar->setAttribute(Qt::WA_StyledBackground);
    QVBoxLayout* bar = column(LeftBar, "leftBarLayout");
    // The bar keeps 4 pixels clear at the top and 8 at the bottom. Inside the bar, the column
    // helper adds no further margins.
    bar->setContentsMargins(0, 4, 0, 8);

    auto* layoutWidget1 = new QWidget(LeftBar);
    layoutWidget1->setObjectName(QStringLiteral("layoutWidget1"));
    QVBoxLayout* verticalLayout_3 = column(layoutWidget1, "verticalLayout_3");
    timeLabel = makeLabel<QLabel>(layoutWidget1, QStringLiteral("timeLabel"));
    timeLabel->setText(QStringLiteral("00:00"));
    timeLabel->setFixedHeight(20);
    timeLabel->setAlignment(Qt::AlignCenter);
    utcLabel = makeLabel<QLabel>(layoutWidget1, QStringLiteral("utcLabel"));
    utcLabel->setFixedHeight(16);
    utcLabel->setAlignment(Qt::AlignCenter);
    verticalLayout_3->addWidget(timeLabel);
    verticalLayout_3->addWidget(utcLabel);
    bar->addWidget(layoutWidget1);

    // The gaps give way first when the window is small: the buttons keep their height.
    bar->addSpacerItem(new QSpacerItem(0, 18, QSizePolicy::Minimum, QSizePolicy::Preferred));
    // This 4-pixel gap stays fixed even when the spacer above it has shrunk to nothing.
    bar->addSpacing(4);
    // The shop button's height is fixed at 65, and its width may range from LeftBarMinWidth to
    // LeftBarMaxWidth.
    shopButton = makeButton(LeftBar, "shopButton", QSize(LeftBarMinWidth, 65), QSize(LeftBarMaxWidth, 65));
    shopButton->setIconSize(QSize(40, 40));
    bar->addWidget(shopButton);

    auto* layoutWidget2 = new QWidget(LeftBar);
    layoutWidget2->setObjectName(QStringLiteral("layoutWidget2"));
    QVBoxLayout* verticalLayout_2 = column(layoutWidget2, "verticalLayout_2");
    leftBarSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(leftBarSpacer);
    // The pointers to members let one loop create and assign all six buttons. Both arrays must
    // stay in the same order and hold as many entries as the loop bound of 6.
    VardenButton** buttons[] = {&accountButton, &forumButton,   &wikiButton,
                                &newsButton,    &supportButton, &settingsButton};
    const char* names[] = {"accountButton", "forumButton",   "wikiButton",
                           "newsButton",    "supportButton", "settingsButton"};
    for (int i = 0; i < 6; ++i) {
        *buttons[i] = makeButton(layoutWidget2, names[i], QSize(LeftBarMinWidth, 51), QSize(LeftBarMaxWidth, 51));
        verticalLayout_2->addWidget(*buttons[i]);
    }
    // The stretch sits between the shop button and the lower column, so the six buttons sink to
    // the bottom of the bar.
    bar->addStretch(1);
    bar->addWidget(layoutWidget2);
}

void MainDialogUi::setupTopBar()
{
    TopBar = new QWidget(layoutWidget);
    TopBar->setObjectName(QStringLiteral("TopBar"));
    TopBar->setFixedHeight(TopBarHeight);
    auto* horizontalLayoutWidget = new QWidget(TopBar);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    auto* outer = new QHBoxLayout(TopBar);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(horizontalLayoutWidget);
    auto* topBarLayout = new QHBoxLayout(horizontalLayoutWidget);
    topBarLayout->setObjectName(QStringLiteral("topBarLayout"));
    topBarLayout->setContentsMargins(0, 0, 4, 0);
    // Of the top bar, only Controls is registered as solid, so the page still receives clicks
    // everywhere left of the window buttons.
    Controls = new QFrame(horizontalLayoutWidget);
    Controls->setObjectName(QStringLiteral("Controls"));
    // The leading stretch pushes Controls to the right end, 4 pixels in from the edge.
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
    // Both window buttons are fixed at 32 by 32 pixels.
    minimizeButton = makeButton(layoutWidget3, "minimizeButton", QSize(32, 32), QSize(32, 32));
    closeButton = makeButton(layoutWidget3, "closeButton", QSize(32, 32), QSize(32, 32));
    horizontalLayout_2->addWidget(minimizeButton);
    horizontalLayout_2->addWidget(closeButton);
}

void MainDialogUi::setupStatusRows(QWidget* parent)
{
    serverStati = new QWidget(parent);
    serverStati->setObjectName(QStringLiteral("serverStati"));
    // The status rows never take the mouse themselves; their events go to the widgets beneath.
    serverStati->setAttribute(Qt::WA_TransparentForMouseEvents);
    // An Ignored width lets long status texts be cut short instead of widening column 0.
    serverStati->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QVBoxLayout* verticalLayout = column(serverStati, "verticalLayout");
    verticalLayout->setSpacing(2);
    // The region order sets the array index: statusIcons[0] and statusTexts[0] are west, 1 is east
    // and 2 is europe. It also yields object names such as server_status_icon_west.
    const char* regions[] = {"west", "east", "europe"};
    for (int i = 0; i < 3; ++i) {
        auto* row = new QWidget(serverStati);
        row->setObjectName(QStringLiteral("server_%1").arg(QLatin1String(regions[i])));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        statusIcons[i] = makeLabel<QLabel>(row, QStringLiteral("server_status_icon_%1").arg(QLatin1String(regions[i])));
        statusIcons[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        statusIcons[i]->setFixedSize(12, 12);
        // Scaling fits a pixmap of any size into the fixed 12 by 12 pixel box.
        statusIcons[i]->setScaledContents(true);
        statusTexts[i] =
            makeLabel<ElidingLabel>(row, QStringLiteral("server_status_text_%1").arg(QLatin1String(regions[i])));
        rowLayout->addWidget(statusIcons[i]);
        // The stretch factor gives the text all of the row's width left after the icon.
        rowLayout->addWidget(statusTexts[i], 1);
        verticalLayout->addWidget(row);
    }
    // The trailing stretch keeps the three rows packed at the top of their cell.
    verticalLayout->addStretch(1);
}

void MainDialogUi::setupProgressPages(QWidget* parent)
{
    stackedWidget = new QStackedWidget(parent);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // With an Ignored policy, neither page's text can resize the cell the stack sits in.
    stackedWidget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // page_3 holds the status line and page_4 holds the progress text and bar. They become indices
    // 0 and 1 through the addWidget order at the end of this method.
    page_3 = new QWidget(stackedWidget);
    page_3->setObjectName(QStringLiteral("page_3"));
    auto* page3Layout = new QHBoxLayout(page_3);
    page3Layout->setContentsMargins(0, 0, 0, 0);
    labelMainLabel = new ClickableLabel(page_3);
    labelMainLabel->setObjectName(QStringLiteral("labelMainLabel"));
    labelMainLabel->setWordWrap(true);
    labelMainLabel->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    labelMainLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    page3Layout->addWidget(labelMainLabel);
    page_4 = new QWidget(stackedWidget);
    page_4->setObjectName(QStringLiteral("page_4"));
    auto* page4Layout = new QVBoxLayout(page_4);
    page4Layout->setContentsMargins(0, 0, 0, 0);
    auto* horizontalWidget_4 = new QWidget(page_4);
    horizontalWidget_4->setObjectName(QStringLiteral("horizontalWidget_4"));
    QVBoxLayout* horizontalLayout = column(horizontalWidget_4, "horizontalLayout");
    horizontalLayout->setSpacing(4);
    progressBar = new QProgressBar(horizontalWidget_4);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    progressBar->setFixedHeight(8);
    // Two lines of text above the bar: a short row still shows what happens and how long it takes.
    progressText = makeLabel<ElidingLabel>(horizontalWidget_4, QStringLiteral("progressText"));
    progressText->setWordWrap(true);
    progressText->setAlignment(Qt::AlignLeading | Qt::AlignBottom);
    progressText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The text takes all spare height and is aligned to its bottom, so it sits right on top of the
    // fixed 8-pixel bar.
    horizontalLayout->addWidget(progressText, 1);
    horizontalLayout->addWidget(progressBar);
    page4Layout->addWidget(horizontalWidget_4);
    stackedWidget->addWidget(page_3);
    stackedWidget->addWidget(page_4);
}

void MainDialogUi::setupLogos(QWidget* parent)
{
    // Both logos are fixed at 90 by 24 pixels with a 1-pixel separator between them, so the row
    // needs at least 181 pixels plus layout spacing.
    logo_brightfen = makeLabel<ClickableLabel>(parent, QStringLiteral("logo_brightfen"));
    logo_brightfen->setCursor(Qt::PointingHandCursor);
    logo_brightfen->setFixedSize(90, 24);
    logo_brightfen->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    logo_separator = makeLabel<QLabel>(parent, QStringLiteral("logo_separator"));
    logo_separator->setFixedSize(1, 24);
    logo_quillmark = makeLabel<ClickableLabel>(parent, QStringLiteral("logo_quillmark"));
    logo_quillmark->setCursor(Qt::PointingHandCursor);
    logo_quillmark->setFixedSize(90, 24);
    logo_quillmark->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MainDialogUi::setupBottomBar()
{
    BottomBar = new QWidget(layoutWidget);
    BottomBar->setObjectName(QStringLiteral("BottomBar"));
    BottomBar->setFixedHeight(BottomBarHeight);
    auto* layoutWidget4 = new QWidget(BottomBar);
    layoutWidget4->setObjectName(QStringLiteral("layoutWidget4"));
    // The shade fills the bar behind its controls, so the texts stay readable over any news picture.
    darkGlow = makeLabel<QLabel>(BottomBar, QStringLiteral("darkGlow"));
    darkGlow->setPixmap(QPixmap(QStringLiteral(":/darkGlow.png")));
    darkGlow->setScaledContents(true);
    darkGlow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* outer = new QGridLayout(BottomBar);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(darkGlow, 0, 0);
    outer->addWidget(layoutWidget4, 0, 0);
    // darkGlow is created after layoutWidget4 and shares cell (0, 0) with it. Without lower() it
    // would paint over the controls and hide them.
    darkGlow->lower();
    bottomBarLayout = new QGridLayout(layoutWidget4);
    bottomBarLayout->setObjectName(QStringLiteral("bottomBarLayout"));
    // The margins are 8 pixels on the left, 16 on the right and 12 at the bottom, with none at the
    // top.
    bottomBarLayout->setContentsMargins(8, 0, 16, 12);

    comboBoxServer = new VardenComboBox(layoutWidget4);
    comboBoxServer->setObjectName(QStringLiteral("comboBoxServer"));
    comboBoxServer->setFixedSize(145, 23);
    comboBoxServer->setEditable(false);
    comboBoxServer->setDuplicatesEnabled(false);
    comboBoxServer->setIconSize(QSize(16, 16));
    comboBoxServer->setFrame(true);
    // A styled delegate makes the list rows follow item rules in the style sheets, such as the
    // ::item:hover colour.
    comboBoxServer->setItemDelegate(new QStyledItemDelegate(comboBoxServer));
    setupStatusRows(layoutWidget4);

    playButton = makeButton(layoutWidget4, "playButton", QSize(220, 64), QSize(220, 64));
    // The play button starts disabled until setButtonMode enables it for a mode.
    playButton->setEnabled(false);
    versionTitle = makeLabel<ElidingLabel>(layoutWidget4, QStringLiteral("versionTitle"));
    setupProgressPages(layoutWidget4);
    setupLogos(layoutWidget4);
    // The layout is made without a parent; addLayout below adopts it into the grid.
    auto* logos = new QHBoxLayout();
    logos->addWidget(logo_brightfen);
    logos->addWidget(logo_separator);
    logos->addWidget(logo_quillmark);
    logos->addStretch(1);

    // Fixed rows and proportional columns: the cells never follow the texts in them.
    bottomBarLayout->addWidget(comboBoxServer, 0, 0);
    // The bar is 132 pixels high, leaving 120 inside the bottom margin. The three row minimums (24
    // + 56 + 24) plus two 4-pixel gaps take 112, and the stretched row 1 gets the other 8, for 64.
    // Column 2 has no stretch and keeps the 220-pixel button. Columns 0 and 1 share the remaining
    // width 2:3, so 684 pixels would split into about 274 and 410.
    bottomBarLayout->addWidget(serverStati, 1, 0, 2, 1);
    bottomBarLayout->addWidget(versionTitle, 0, 1);
    bottomBarLayout->addWidget(stackedWidget, 1, 1);
    bottomBarLayout->addLayout(logos, 2, 1);
    bottomBarLayout->addWidget(playButton, 0, 2, 3, 1, Qt::AlignRight | Qt::AlignVCenter);
    bottomBarLayout->setRowMinimumHeight(0, 24);
    bottomBarLayout->setRowMinimumHeight(1, 56);
    bottomBarLayout->setRowMinimumHeight(2, 24);
    bottomBarLayout->setRowStretch(1, 1);
    bottomBarLayout->setColumnStretch(0, 2);
    bottomBarLayout->setColumnStretch(1, 3);
    // The minimum width of 145 matches the fixed width of the server selector, so the selector is
    // never clipped.
    bottomBarLayout->setColumnMinimumWidth(0, 145);
    bottomBarLayout->setHorizontalSpacing(16);
    bottomBarLayout->setVerticalSpacing(4);
}
