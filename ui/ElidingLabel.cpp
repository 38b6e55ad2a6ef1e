#include "ui/ElidingLabel.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

const QChar Ellipsis(0x2026);
const QString TailSeparator = QStringLiteral("  ");

QString plainTextOf(const QString& text, Qt::TextFormat format)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

} // namespace

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidingLabel::setFullText(const QString& text, const QString& tail)
{
    m_managed = true;
    m_text = text;
    m_tail = tail;
    refit();
}

QString ElidingLabel::fullText() const
{
    return m_tail.isEmpty() ? m_text : m_text + TailSeparator + m_tail;
}

void ElidingLabel::setToolTipHint(const QString& hint)
{
    m_hint = hint;
    refit();
}

void ElidingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refit();
}

void ElidingLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    refit();
}

void ElidingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

bool ElidingLabel::fitsShown() const
{
    if (wordWrap())
        return heightForWidth(width()) <= height();
    return sizeHint().width() <= width();
}

void ElidingLabel::showPlain(const QString& text)
{
    QLabel::setText(textFormat() == Qt::RichText ? text.toHtmlEscaped() : text);
}

void ElidingLabel::refit()
{
    // A label that shows a picture, or was given its text otherwise, is left as it is.
    if (m_fitting || !m_managed)
        return;
    const QScopedValueRollback<bool> guard(m_fitting, true);
    const QString whole = fullText();
    QLabel::setText(whole);
    // A label out of sight has no room yet: it shows its whole text until it is shown and laid out.
    m_elided = isVisible() && !whole.isEmpty() && width() > 0 && !fitsShown();
    if (m_elided)
        showElided();
    QString tip = m_hint;
    if (m_elided) {
        const QString plainWhole = plainTextOf(whole, textFormat());
        tip = m_hint.isEmpty() ? plainWhole : plainWhole + QStringLiteral("\n\n") + m_hint;
    }
    setToolTip(tip);
}

// The longest beginning of the text that fits with "…" and the whole tail after it; when not even the
// tail fits, the beginning of text and tail together.
void ElidingLabel::showElided()
{
    const QString plain = plainTextOf(m_text, textFormat());
    const QString tail = m_tail.isEmpty() ? QString() : TailSeparator + m_tail;
    auto candidate = [&](int length) -> QString { return plain.left(length).trimmed() + Ellipsis + tail; };
    showPlain(candidate(0));
    if (tail.isEmpty() || !fitsShown()) {
        const QString all = plain + tail;
        showPlain(all.left(longestFitting(all.size(),
                                          [&](int length) -> QString { return all.left(length).trimmed() + Ellipsis; }))
                      .trimmed() +
                  Ellipsis);
        return;
    }
    showPlain(candidate(longestFitting(plain.size(), candidate)));
}

// The largest length in 0 .. limit whose shown text fits, by bisection (shorter texts never need more room).
int ElidingLabel::longestFitting(int limit, const std::function<QString(int)>& textOfLength)
{
    int low = 0;
    int high = limit;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        showPlain(textOfLength(middle));
        if (fitsShown())
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}
