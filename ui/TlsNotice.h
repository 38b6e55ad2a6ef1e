#pragma once

// The window's notice of certificate errors. Status files are fetched every few seconds, so the same failing
// handshake is reported again and again: a modal box per report would stack boxes inside each other's event
// loops. This keeps one non-modal box: a cause is shown once, a new cause replaces the text of the box (or
// opens it again when the player closed it), and a cause already shown stays quiet.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QWidget;

class TlsNotice : public QObject
{
    Q_OBJECT
public:
    explicit TlsNotice(QWidget* parent);

    // Shows descriptions (the certificate errors of one handshake) unless they were shown before.
    // Returns at once: the box never runs an event loop of its own.
    void report(const QString& descriptions);

    // The box while it exists (null before the first cause and after the player closed it).
    QMessageBox* box() const { return m_box; }

private:
    QWidget* m_parent;
    QPointer<QMessageBox> m_box;
    QSet<QString> m_shownCauses;
};
