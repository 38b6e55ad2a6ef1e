/*
 * Builds the Qt style sheets for the launcher window, its bars, buttons, server selector, progress
 * bar and message boxes. Each function makes a new QString on every call and shares no state with
 * the others. Selectors such as QWidget#LeftBar and QDialog#MainDialog match the object names set
 * where the widgets are built, so renaming an object there quietly drops its rules. leftBarButton
 * and shopButton put the given icon path into url(%1) with QString::arg; the other functions
 * return fixed text.
 */
#include "ui/MainDialogStyle.h"

QString MainDialogStyle::dialog()
{
    // Only the dialog paints a fill. The bars and the overlay that holds them stay transparent, so
    // whatever lies beneath them shows through.
    return QStringLiteral("QDialog#MainDialog { background-color: rgb(19,19,19); }"
                          "QWidget#TopBar, QWidget#BottomBar, QWidget#layoutWidget { background: transparent; }");
}

QString MainDialogStyle::leftBar()
{
    return QStringLiteral("QWidget#LeftBar { background-color: rgba(0,0,0,204); }");
}

// The icon is drawn as a background image, not as a button icon. background-origin: border anchors
// it to the outer edge, so the top padding moves only the text below it.
QString MainDialogStyle::leftBarButton(const QString& icon)
{
    // The icon sits above the text: the bar is only 64 pixels wide.
    return QStringLiteral("QPushButton { color: white; background-color: transparent; border: none;"
                          " background-image: url(%1); background-repeat: no-repeat; background-position: top center;"
                          " background-origin: border; padding: 32px 0px 0px 0px; }"
                          "QPushButton:hover { background-color: rgba(255,255,255,20); }")
        .arg(icon);
}

// Uses the same icon-over-text layout as leftBarButton, with a filled background and a deeper top
// padding. Hover and pressed share one darker colour, so pressing adds no further change.
QString MainDialogStyle::shopButton(const QString& icon)
{
    return QStringLiteral("QPushButton { color: white; background-color: rgb(208,52,13); border: none;"
                          " background-image: url(%1); background-repeat: no-repeat; background-position: top center;"
                          " background-origin: border; padding: 42px 0px 0px 0px; }"
                          "QPushButton:hover, QPushButton:pressed { background-color: #AA2B0C; }")
        .arg(icon);
}

QString MainDialogStyle::windowButton()
{
    return QStringLiteral("QPushButton { background: transparent; border: none; }");
}

QString MainDialogStyle::serverSelector()
{
    return QStringLiteral("QComboBox { color: white; background-color: rgb(46,46,46); border: 1px solid rgb(59,59,59);"
                          " padding-left: 6px; }"
                          "QComboBox:hover { background-color: rgb(70,70,70); border: 1px solid rgb(143,143,143); }"
                          "QComboBox:disabled { background-color: rgb(36,36,36); color: rgb(120,120,120); }"
                          "QComboBox::drop-down { border: none; width: 18px; }"
                          "QComboBox::down-arrow { image: url(:/icon_dropdown.png); width: 10px; height: 10px; }"
                          "QComboBox::down-arrow:disabled { image: url(:/icon_dropdown_gray.png); }"
                          "QComboBox QAbstractItemView { color: white; background-color: rgb(46,46,46);"
                          " selection-background-color: rgb(70,70,70); }");
}

QString MainDialogStyle::serverSelectorList()
{
    // outline: 0 removes the focus rectangle around the current row, and the hover rule gives a
    // hovered row the selection's colour.
    return QStringLiteral("QFrame { background-color: rgb(46,46,46); border: 1px solid rgb(59,59,59); }"
                          "QAbstractItemView { color: white; background-color: rgb(46,46,46); border: none;"
                          " outline: 0; selection-color: white; selection-background-color: rgb(70,70,70); }"
                          "QAbstractItemView::item:hover { background-color: rgb(70,70,70); }");
}

QString MainDialogStyle::actionButton()
{
    // The border image is cut 4 pixels in from each edge, so the corners keep their size while the
    // middle stretches to the button. The disabled alphas of 102 out of 255 fade both the fill and
    // the text to 40 percent.
    return QStringLiteral(
        "QPushButton { color: rgb(251,216,159); background-color: rgb(174,14,14); border: 2px solid rgb(138,11,11);"
        " border-image: url(:/button.png) 4 4 4 4 stretch; }"
        "QPushButton:hover { background-color: rgb(221,15,15); }"
        "QPushButton:disabled { background-color: rgba(164,4,4,102); color: rgba(251,216,159,102); }");
}

QString MainDialogStyle::progressArea()
{
    return QStringLiteral("QProgressBar { background-color: rgb(46,46,46); border: 1px solid rgb(59,59,59); }"
                          "QProgressBar::chunk { background-color: rgb(174,14,14); }");
}

QString MainDialogStyle::labels()
{
    return QStringLiteral("QLabel { color: rgb(216,211,211); background: transparent; }");
}

QString MainDialogStyle::messageBox()
{
    // The sheet is set on each box, so its QLabel, QLineEdit and QPushButton rules reach only that
    // box's children. The QInputDialog selector lets askPassword use the same sheet.
    return QStringLiteral(
        "QMessageBox, QInputDialog { background-color: rgb(19,19,19); border: 2px solid rgb(65,65,65); }"
        "QLabel { color: rgb(216,211,211); }"
        "QLineEdit { color: white; background-color: rgb(46,46,46); border: 1px solid rgb(59,59,59); }"
        "QPushButton { color: rgb(251,216,159); background-color: rgb(174,14,14);"
        " border: 1px solid rgb(138,11,11); min-width: 70px; padding: 4px 10px; }"
        "QPushButton:hover { background-color: rgb(221,15,15); }");
}
