#pragma once

// The launcher window's look: style sheets in the palette of the Varden Online client.

#include <QString>

namespace MainDialogStyle {

QString dialog();
QString leftBar();
QString leftBarButton(const QString& icon);
QString shopButton(const QString& icon);
QString windowButton();
QString serverSelector();
// The server selector's open list: a window of its own, which the selector's style sheet does not reach.
QString serverSelectorList();
QString actionButton();
QString progressArea();
QString labels();
QString messageBox();

} // namespace MainDialogStyle
