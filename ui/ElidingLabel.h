#pragma once

// A label of the launcher window that never clips its text. A text that does not fit shows its beginning
// followed by "…", and the whole text becomes the label's tooltip. A single-line label elides on its one
// line; a word-wrapped one keeps as many lines as its height holds. Rich text that does not fit is shown
// as plain text. A tail given with the text (the remaining time of an update) stays whole at the end; only
// when the tail alone needs more room than the label has is it elided too.
//
// The label asks its layout for no width of its own (horizontal size policy Ignored): a longer text never
// moves its neighbours, the layout alone decides the room. Texts are set with setFullText(); QLabel's
// setText() would be undone by the next resize. A label never given a text that way (a picture) is left
// alone. Main thread only.

#include <QLabel>

#include <functional>

class ElidingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text, const QString& tail = QString());
    // The text as set, the tail after two blanks.
    QString fullText() const;
    // Whether the label shows less than its whole text.
    bool isElided() const { return m_elided; }
    // A tooltip shown in any case; below the whole text when the label is elided.
    void setToolTipHint(const QString& hint);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refit();
    bool fitsShown() const;
    void showPlain(const QString& text);
    void showElided();
    int longestFitting(int limit, const std::function<QString(int)>& textOfLength);

    QString m_text;
    QString m_tail;
    QString m_hint;
    bool m_managed = false;
    bool m_elided = false;
    bool m_fitting = false;
};
