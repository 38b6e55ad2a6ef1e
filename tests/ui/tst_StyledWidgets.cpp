/*
 * Tests the launcher's styled widgets and its link policy. initTestCase builds one DragSurface
 * window holding a VardenWebView, waits for the page to load and for the view's page surface to
 * appear, and the three web-view tests share that window in turn: they drive the surface with
 * synthetic mouse and key events and read the page back through runScript. The ClickableLabel,
 * button, combo-box and ElidingLabel tests each build their own widgets. linkPolicy checks one
 * LinkPolicy::decide call per URL row against a fixed list of bases. cleanupTestCase deletes the
 * shared window, which also destroys the view.
 */
#include "ui/ClickableLabel.h"
#include "ui/ElidingLabel.h"
#include "ui/LinkPolicy.h"
#include "ui/VardenButton.h"
#include "ui/VardenComboBox.h"
#include "ui/VardenWebView.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QtTest>

// Registers the enum so it can be a QTest column in linkPolicy_data.
Q_DECLARE_METATYPE(LinkPolicy::Action)

namespace {

// Stands in for the launcher window: takes (or refuses) the presses the web view forwards and records
// what arrives, as the window does for dragging.
class DragSurface : public QWidget
{
public:
    // Decides whether a press is accepted; moves and releases are always accepted.
    bool takePresses = true;
    // The three vectors grow together, so the same index describes one event.
    QVector<QEvent::Type> types;
    QVector<QPoint> positions;
    QVector<bool> spontaneous;

protected:
    void mousePressEvent(QMouseEvent* event) override { record(event, takePresses); }
    void mouseMoveEvent(QMouseEvent* event) override { record(event, true); }
    void mouseReleaseEvent(QMouseEvent* event) override { record(event, true); }

private:
    void record(QMouseEvent* event, bool accept)
    {
        types.append(event->type());
        positions.append(event->pos());
        spontaneous.append(event->spontaneous());
        // The web view forwards presses to this window, and the "window refused press" row shows
        // that refusing the press keeps the release a click.
        event->setAccepted(accept);
    }
};

// The first field takes focus on load, and the tall block makes the page taller than the view's
// 200 pixels.
const QString PageHtml = QStringLiteral("<html><body style='margin:0'>"
                                        "<input id='a' autofocus><input id='b'>"
                                        "<div style='height:400px'>news</div></body></html>");

// Spins the event loop until the page answers or 10 seconds pass. On a timeout it returns a marker
// text that matches no expected value, so the comparison fails instead of hanging.
QVariant runScript(QWebEnginePage* page, const QString& script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QVariant(QStringLiteral("<script did not answer>"));
    return result;
}

} // namespace

class tst_StyledWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void webViewClickVersusDrag_data();
    void webViewClickVersusDrag();
    void webViewForwardsMouseToParent();
    void webViewSwallowsTab();

    void clickableLabelSignals();
    void buttonHoverAndLeave();
    void comboBoxIgnoresKeys_data();
    void comboBoxIgnoresKeys();
    void comboBoxRemembersPopup();
    void comboBoxLeavesKeysAndWheelToTheWindow();
    void comboBoxListFollowsDirection();
    void elidingLabel_data();
    void elidingLabel();

    void linkPolicy_data();
    void linkPolicy();

private:
    QWidget* pageSurface() const;

    // Owns the view as its child; deleting it in cleanupTestCase removes both.
    DragSurface* m_window = nullptr;
    VardenWebView* m_view = nullptr;
};

void tst_StyledWidgets::initTestCase()
{
    m_window = new DragSurface;
    m_window->resize(400, 300);
    m_view = new VardenWebView(m_window);
    // The view sits at (20, 30) in the window, which the forwarding test checks as the coordinate
    // offset.
    m_view->setGeometry(20, 30, 300, 200);
    // The spy is created before setHtml so that the loadFinished signal cannot be missed.
    QSignalSpy loaded(m_view, &QWebEngineView::loadFinished);
    m_view->setHtml(PageHtml);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 20000);
    // The signal's boolean argument reports whether the load succeeded.
    QVERIFY(loaded.first().first().toBool());
    // The rendering surface only appears some time after the load, so wait for it.
    QTRY_VERIFY_WITH_TIMEOUT(pageSurface() != nullptr, 10000);
}

void tst_StyledWidgets::cleanupTestCase()
{
    // The page must go before the web engine's default profile is released at exit.
    delete m_window;
    m_window = nullptr;
}

// The page's rendering surface: the widget child of the view that receives the mouse.
QWidget* tst_StyledWidgets::pageSurface() const
{
    // The focus proxy counts as the surface only when it is a direct child of the view.
    QWidget* proxy = m_view->focusProxy();
    return proxy && proxy->parent() == m_view ? proxy : nullptr;
}

void tst_StyledWidgets::webViewClickVersusDrag_data()
{
    QTest::addColumn<bool>("windowTakesPress");
    QTest::addColumn<bool>("moveFirst");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("click");

    QTest::newRow("no move") << true << true << QPoint(0, 0) << true;
    // The rows fit a limit on |dx| + |dy|: 9 pixels is a click (9 + 0 and 5 + 4), while 10 or more
    // is a drag (10 + 0 and 6 + 4).
    QTest::newRow("9 right") << true << true << QPoint(9, 0) << true;
    QTest::newRow("5 left 4 up") << true << true << QPoint(-5, -4) << true;
    QTest::newRow("10 right") << true << true << QPoint(10, 0) << false;
    QTest::newRow("6 right 4 down") << true << true << QPoint(6, 4) << false;
    QTest::newRow("11 down") << true << true << QPoint(0, 11) << false;
    QTest::newRow("80 left 40 up") << true << true << QPoint(-80, -40) << false;
    // A press the window refused starts no drag, so even a 70-pixel move still ends in a click.
    QTest::newRow("window refused press") << false << true << QPoint(40, 30) << true;
    // Without a move event, the release alone counts as a click, even at a different position.
    QTest::newRow("release without move") << true << false << QPoint(40, 30) << true;
}

void tst_StyledWidgets::webViewClickVersusDrag()
{
    QFETCH(bool, windowTakesPress);
    QFETCH(bool, moveFirst);
    QFETCH(QPoint, offset);
    QFETCH(bool, click);

    QWidget* surface = pageSurface();
    QVERIFY(surface);
    m_window->takePresses = windowTakesPress;
    // A new spy for each row counts only that row's release.
    QSignalSpy released(m_view, &VardenWebView::mouseReleased);
    const QPoint start(150, 100);
    const QPoint end = start + offset;

    // Positions are in the surface's coordinates, which start at the view's origin.
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, start);
    if (moveFirst) {
        // QTest moves only the cursor; the page needs a real move event.
        QMouseEvent move(QEvent::MouseMove, end, surface->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
    }
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, end);

    QCOMPARE(released.count(), click ? 1 : 0);
}

void tst_StyledWidgets::webViewForwardsMouseToParent()
{
    QWidget* surface = pageSurface();
    QVERIFY(surface);
    m_window->takePresses = true;
    // Earlier tests sent events to the same window, so the recorded vectors are cleared first.
    m_window->types.clear();
    m_window->positions.clear();
    m_window->spontaneous.clear();

    const QPoint start(50, 60);
    const QPoint end(70, 65);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, end, surface->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, end);

    const QVector<QEvent::Type> expected = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
    QCOMPARE(m_window->types, expected);
    // Positions arrive in the window's coordinates, so dragging by the page keeps the grabbed point.
    const QPoint offset = surface->mapTo(m_window, QPoint(0, 0));
    // The surface fills the view, so its offset equals the view's geometry origin.
    QCOMPARE(offset, QPoint(20, 30));
    QCOMPARE(m_window->positions, (QVector<QPoint>{start + offset, end + offset, end + offset}));
    // Forwarded events are sent by code rather than by the system, so none is spontaneous.
    QCOMPARE(m_window->spontaneous, (QVector<bool>{false, false, false}));
}

void tst_StyledWidgets::webViewSwallowsTab()
{
    QWidget* surface = pageSurface();
    QVERIFY(surface);
    // The window must be active before the view can take keyboard focus.
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_view->setFocus();
    QTRY_VERIFY(surface->hasFocus());
    QWebEnginePage* page = m_view->page();
    // The page takes focus asynchronously: ask again until the field holds it.
    QTRY_COMPARE(runScript(page, "document.getElementById('a').focus(); document.activeElement.id").toString(),
                 QString("a"));

    // Tab would normally move focus to field b; the check below shows it stays on a.
    QTest::keyClick(surface, Qt::Key_Tab);
    // Typed text reaches the page, so the key path works and only Tab is held back.
    QTest::keyClicks(surface, "xy");
    QTRY_COMPARE(runScript(page, "document.getElementById('a').value").toString(), QString("xy"));
    QCOMPARE(runScript(page, "document.activeElement.id").toString(), QString("a"));
}

void tst_StyledWidgets::clickableLabelSignals()
{
    // The label is a top-level window of its own.
    ClickableLabel label;
    label.resize(100, 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy clicked(&label, &ClickableLabel::clicked);
    QSignalSpy hovered(&label, &ClickableLabel::hovered);
    QSignalSpy released(&label, &ClickableLabel::released);

    // clicked fires only on release, not on press.
    QTest::mousePress(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    // Enter emits hovered and Leave emits released; neither counts as a click.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&label, &enter);
    QCOMPARE(hovered.count(), 1);
    QCOMPARE(released.count(), 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QCOMPARE(released.count(), 1);
    QCOMPARE(clicked.count(), 1);
}

void tst_StyledWidgets::buttonHoverAndLeave()
{
    VardenButton button;
    button.setText("PLAY");
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy hovered(&button, &VardenButton::hovered);
    QSignalSpy released(&button, &QPushButton::released);
    QSignalSpy clicked(&button, &QPushButton::clicked);

    // Entering emits the button's own hovered signal, but not released.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button, &enter);
    QCOMPARE(hovered.count(), 1);
    QCOMPARE(released.count(), 0);

    // Leaving without a click still ends the pressed look once, and is no click.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QCOMPARE(released.count(), 1);
    QCOMPARE(clicked.count(), 0);

    // A real click stays a click.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void tst_StyledWidgets::comboBoxIgnoresKeys_data()
{
    QTest::addColumn<int>("key");
    // Each key is pressed once plain and once with Alt, since Alt with an arrow key usually opens
    // a combo box's list.
    QTest::newRow("down") << int(Qt::Key_Down);
    QTest::newRow("up") << int(Qt::Key_Up);
    QTest::newRow("end") << int(Qt::Key_End);
    QTest::newRow("home") << int(Qt::Key_Home);
    QTest::newRow("page down") << int(Qt::Key_PageDown);
    QTest::newRow("letter search") << int(Qt::Key_P);
    QTest::newRow("space opens no list") << int(Qt::Key_Space);
}

void tst_StyledWidgets::comboBoxIgnoresKeys()
{
    QFETCH(int, key);
    QWidget window;
    VardenComboBox* combo = new VardenComboBox(&window);
    combo->addItems({"live", "staging", "playground", "nightly"});
    combo->setCurrentIndex(1);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    // The spy starts after setCurrentIndex(1) so that it counts only changes caused by the keys.
    QSignalSpy changed(combo, QOverload<int>::of(&QComboBox::currentIndexChanged));

    QTest::keyClick(combo, Qt::Key(key));
    QTest::keyClick(combo, Qt::Key(key), Qt::AltModifier);

    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(changed.count(), 0);
    // isPopupOpen is the combo box's own record; the list view is checked separately.
    QVERIFY(!combo->isPopupOpen());
    QVERIFY(!combo->view()->isVisible());
}

void tst_StyledWidgets::comboBoxRemembersPopup()
{
    QWidget window;
    VardenComboBox* combo = new VardenComboBox(&window);
    combo->addItems({"live", "staging"});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!combo->isPopupOpen());

    // isPopupOpen changes at once with showPopup and hidePopup, while the view's visibility can
    // lag behind, hence the retries.
    combo->showPopup();
    QVERIFY(combo->isPopupOpen());
    QTRY_VERIFY(combo->view()->isVisible());

    combo->hidePopup();
    QVERIFY(!combo->isPopupOpen());
    QTRY_VERIFY(!combo->view()->isVisible());

    // The mouse still selects.
    combo->setCurrentIndex(1);
    QCOMPARE(combo->currentText(), QString("staging"));
}

namespace {

// Records the key presses that reach it from its children.
class InputSink : public QWidget
{
public:
    QString typed;

protected:
    // Collects the text of key presses that the focused combo box passes on to its parent.
    void keyPressEvent(QKeyEvent* event) override { typed += event->text(); }
};

} // namespace

// Keys and the wheel never change a combo box: they go on to the window (the developer pass phrase, the
// scrolling of the settings table).
void tst_StyledWidgets::comboBoxLeavesKeysAndWheelToTheWindow()
{
    InputSink window;
    VardenComboBox* combo = new VardenComboBox(&window);
    combo->addItems({"live", "staging", "playground"});
    combo->setCurrentIndex(1);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());

    QTest::keyClicks(combo, "abc");
    const QPoint centre = combo->rect().center();
    // 120 is one notch of the wheel; -240 is two notches the other way.
    for (int step : {120, -120, -240}) {
        // The pixel delta is empty and the angle delta carries the vertical step.
        QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, step), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        // Not taken: the toolkit hands a turn of the wheel on to the parent.
        QVERIFY(!wheel.isAccepted());
    }

    QCOMPARE(combo->currentIndex(), 1);
    // The letters reached the parent, so the combo box did no letter search.
    QCOMPARE(window.typed, QString("abc"));
}

// The open list is a window of its own; it is mirrored like the combo box, also when the direction changed
// after the list was first opened.
void tst_StyledWidgets::comboBoxListFollowsDirection()
{
    QWidget window;
    VardenComboBox* combo = new VardenComboBox(&window);
    combo->addItems({"English", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The list is opened once while left-to-right so that its window already exists before the
    // direction changes.
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    combo->hidePopup();

    window.setLayoutDirection(Qt::RightToLeft);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QCOMPARE(combo->view()->layoutDirection(), Qt::RightToLeft);
    // The list's own window is mirrored as well, not only the view inside it.
    QCOMPARE(combo->view()->window()->layoutDirection(), Qt::RightToLeft);
    combo->hidePopup();

    // Switching back checks that the direction follows changes both ways.
    window.setLayoutDirection(Qt::LeftToRight);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QCOMPARE(combo->view()->layoutDirection(), Qt::LeftToRight);
    combo->hidePopup();
}

void tst_StyledWidgets::elidingLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("elided");

    const QString longText = "Error: cannot download https://cdn.varden.test/autoupdate/manifest.xml: host unreachable";
    // Short text at 400 pixels fits and is shown as it is.
    QTest::newRow("fits") << "Launcher 1.0.0.0"
                          << "" << false << 400 << false;
    QTest::newRow("one line, too long") << longText << "" << false << 200 << true;
    QTest::newRow("tail kept") << longText << "12 min remaining" << false << 260 << true;
    QTest::newRow("rich text, too long") << "<b>West</b>: " + longText << "" << false << 200 << true;
    // With word wrap, two lines at 160 pixels are still too few for the long text.
    QTest::newRow("two lines") << longText << "" << true << 160 << true;
    QTest::newRow("two lines, tail kept") << longText << "12 min remaining" << true << 160 << true;
}

// What shows fits, and what does not show is in the tooltip; the tail is never the part that goes.
void tst_StyledWidgets::elidingLabel()
{
    QFETCH(QString, text);
    QFETCH(QString, tail);
    QFETCH(bool, wrap);
    QFETCH(int, width);
    QFETCH(bool, elided);

    QWidget window;
    auto* label = new ElidingLabel(&window);
    label->setWordWrap(wrap);
    // A wrapping label gets two lines plus 2 pixels of height; otherwise it gets a single 20-pixel
    // line.
    label->setGeometry(0, 0, width, wrap ? 2 * label->fontMetrics().lineSpacing() + 2 : 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The text is set after the window is shown, so the label already has its final width.
    label->setFullText(text, tail);

    QCOMPARE(label->isElided(), elided);
    // fullText joins the text and the tail with two spaces.
    QCOMPARE(label->fullText(), tail.isEmpty() ? text : text + "  " + tail);
    if (wrap)
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    else
        QVERIFY(label->sizeHint().width() <= label->width());
    if (!elided) {
        QCOMPARE(label->text(), text);
        QVERIFY(label->toolTip().isEmpty());
        return;
    }
    // U+2026 is the ellipsis that marks the cut.
    QVERIFY(label->text().contains(QChar(0x2026)));
    // The tooltip holds the whole text, including its end that was cut off.
    QVERIFY(label->toolTip().contains("host unreachable"));
    if (!tail.isEmpty())
        QVERIFY2(label->text().simplified().endsWith(tail), qPrintable(label->text()));
    // Wider again: the whole text is back.
    label->resize(2000, label->height());
    QVERIFY(!label->isElided());
}

void tst_StyledWidgets::linkPolicy_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<LinkPolicy::Action>("action");
    using A = LinkPolicy::Action;

    // Own news bases.
    QTest::newRow("launcher base page") << "https://www.varden.test/launcher/EN" << A::StayInView;
    QTest::newRow("newsbox page") << "https://www.varden.test/launcher_newsbox/news.html" << A::StayInView;
    QTest::newRow("local page") << "http://127.0.0.1/launcher_newsbox/news.html#top" << A::StayInView;
    // Hosts compare without regard to case.
    QTest::newRow("host case") << "https://WWW.Varden.TEST/launcher/DE" << A::StayInView;
    // Port 443 is the default for https, so it matches a base that gives no port.
    QTest::newRow("explicit default port") << "https://www.varden.test:443/launcher/EN" << A::StayInView;
    QTest::newRow("base itself") << "https://www.varden.test/launcher/" << A::StayInView;

    // Web addresses elsewhere go to the browser.
    QTest::newRow("website") << "https://www.varden.test/en/shop" << A::OpenExternally;
    QTest::newRow("other host") << "https://forum.varden.test/" << A::OpenExternally;
    QTest::newRow("plain http") << "http://example.org/page" << A::OpenExternally;
    // The host only begins with the base host, so it is a different host.
    QTest::newRow("host suffix") << "https://www.varden.test.evil.test/launcher/EN" << A::OpenExternally;
    // The part before @ is user information, so the host is the one after it.
    QTest::newRow("user part") << "https://www.varden.test@evil.test/launcher/EN" << A::OpenExternally;
    // The base appears only in the query; the host and path decide.
    QTest::newRow("base in query") << "https://evil.test/?u=https://www.varden.test/launcher/" << A::OpenExternally;
    // The scheme must match the base's scheme too.
    QTest::newRow("other scheme same host") << "http://www.varden.test/launcher/EN" << A::OpenExternally;
    // A port other than the base's default makes it a different origin.
    QTest::newRow("other port") << "http://127.0.0.1:8080/launcher/EN" << A::OpenExternally;
    // A base path ends with a slash, so "launcher_evil" does not fall under "launcher/".
    QTest::newRow("path prefix only") << "https://www.varden.test/launcher_evil/x" << A::OpenExternally;
    // The dot segment takes the path out of the base before the comparison.
    QTest::newRow("dot segments out") << "https://www.varden.test/launcher/../admin/" << A::OpenExternally;
    // Paths compare with case, unlike hosts.
    QTest::newRow("base path case") << "https://www.varden.test/LAUNCHER/EN" << A::OpenExternally;

    // Never: anything that is not a web address.
    QTest::newRow("javascript") << "javascript:alert(1)" << A::Ignore;
    QTest::newRow("file") << "file:///etc/passwd" << A::Ignore;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << A::Ignore;
    QTest::newRow("mailto") << "mailto:support@varden.test" << A::Ignore;
    QTest::newRow("ftp") << "ftp://www.varden.test/launcher/x" << A::Ignore;
    QTest::newRow("custom scheme") << "steam://run/1" << A::Ignore;
    QTest::newRow("smb") << "smb://server/share" << A::Ignore;
    // An http URL with no host is ignored rather than opened.
    QTest::newRow("no host") << "http:///launcher/" << A::Ignore;
    // A relative link has no scheme, so it is ignored.
    QTest::newRow("relative") << "/launcher/EN" << A::Ignore;
    QTest::newRow("empty") << "" << A::Ignore;
}

void tst_StyledWidgets::linkPolicy()
{
    QFETCH(QString, link);
    QFETCH(LinkPolicy::Action, action);
    // Each base ends with a slash, so matching happens at whole path segments.
    const QStringList bases = {"https://www.varden.test/launcher/", "https://www.varden.test/launcher_newsbox/",
                               "http://127.0.0.1/launcher_newsbox/"};
    QCOMPARE(LinkPolicy::decide(QUrl(link), bases), action);
}

// QTEST_MAIN creates a full application object, which the widgets and the web view need.
QTEST_MAIN(tst_StyledWidgets)
#include "tst_StyledWidgets.moc"
