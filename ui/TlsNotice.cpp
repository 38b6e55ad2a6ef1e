/*
 * Reports certificate errors through a single non-modal box held in a guarded pointer. A
 * description already seen returns at once. A new one is logged and then either fills a fresh box
 * or replaces the text of the box that is open.
 */
#include "ui/TlsNotice.h"

#include "ui/MainDialogStyle.h"
#include "log/Logger.h"

#include <QMessageBox>
#include <QPushButton>

TlsNotice::TlsNotice(QWidget* parent) : QObject(parent), m_parent(parent) {}

void TlsNotice::report(const QString& descriptions)
{
    if (m_shownCauses.contains(descriptions))
        return;
    m_shownCauses.insert(descriptions);
    const QString text = QStringLiteral("SSL errors: ") + descriptions;
    LOG_ERROR() << QStringLiteral("Error: ") + text;
    // The QPointer turns null once the box deletes itself on close, so the next new cause builds a
    // new box.
    if (!m_box) {
        m_box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, m_parent);
        m_box->setStyleSheet(MainDialogStyle::messageBox());
        m_box->button(QMessageBox::Ok)->setText(QStringLiteral("Ok"));
        m_box->setWindowModality(Qt::NonModal);
        m_box->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        m_box->setText(text);
    }
    m_box->show();
    m_box->raise();
}
