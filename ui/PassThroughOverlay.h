#pragma once

// A transparent widget over the launcher window's news page that holds the bars and takes the mouse only
// where they are: its mask is the union of the solid widgets handed to addSolidWidget() (the left bar,
// the window buttons, the bottom bar). Everywhere else clicks, hovering and the wheel reach the page
// below, which hands them on to the window for dragging (VardenWebView). The mask follows the solid
// widgets whenever they, or a widget between them and the overlay, move, resize, show or hide.
// Main thread only.

#include <QPointer>
#include <QVector>
#include <QWidget>

class PassThroughOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit PassThroughOverlay(QWidget* parent = nullptr);

    // widget must be a descendant of the overlay.
    void addSolidWidget(QWidget* widget);
    // The region of the overlay that takes the mouse, in its own coordinates.
    QRegion solidRegion() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateMask();

    QVector<QPointer<QWidget>> m_solid;
};
