/*
 * Checks the bitmap button in its looks and its input. The painting tests compare a grabbed button
 * column by column with the four stock pictures, then look for the focus mark and the caption by
 * colour. The mouse tests follow the status from press through moves to release. The keyboard
 * tests use a window in which the button is the default one but another control has the focus,
 * since Enter, Escape and Alt with the access character have to reach it from there. The last
 * tests cover the modal result, repainting and Space.
 */
#include "ControlProbe.h"
#include "controls/QuibBtn1.h"

#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The background of the even-numbered pictures, which is also what shows past the face in the
// on-gray style.
const QColor kGray(189, 189, 189);
// The colour of the focus mark. The tests find the mark by this exact value.
const QColor kMark(128, 128, 128);

// One full-height strip, so that a whole column can be compared with a single ==.
QImage column(const QImage& img, int x)
{
    return img.copy(x, 0, 1, img.height());
}

// A shown, active window: a line edit, an editable text box, a push button
// and the bitmap button, which is the default one.
struct KeyWindow {
    // Declared first and so destroyed last: the spy below goes before the window deletes the
    // button it watches.
    QWidget window;
    // The four controls start without a parent. Adding them to the window's layout hands them to
    // the window, which then owns them.
    QLineEdit* edit = new QLineEdit;
    QTextEdit* text = new QTextEdit;
    QPushButton* push = new QPushButton("Push");
    TQuibButton1* button = new TQuibButton1;
    // Has to follow button, since members are initialised in the order they are declared.
    QSignalSpy clicks{button, &TQuibButton1::clicked};

    KeyWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(text);
        layout->addWidget(push);
        layout->addWidget(button);
        button->setCaption("&Check Answer");
        button->setDefault(true);
        // The window must be active before a control in it can really hold the focus, hence show,
        // activate and wait before setFocus().
        window.show();
        window.activateWindow();
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Tests start with the focus away from the button.
        edit->setFocus();
    }
};

}

TEST(TQuibButton1, PicturesAreFacesOnTheirBackground)
{
    // Bit 0 of the index picks the background, gray or white, and indexes 2 and 3 are the pressed
    // faces. Picture 3 is thus pressed on white.
    for (int i = 0; i < 4; ++i) {
        const QImage& pic = TQuibButton1::picture(i);
        const QColor bg = (i % 2) ? QColor(Qt::white) : kGray;
        const bool pressed = i >= 2;
        ASSERT_EQ(pic.size(), QSize(37, 41)) << i;
        EXPECT_TRUE(probe::sameRgb(pic.pixel(0, 0), bg)) << i;
        EXPECT_TRUE(probe::sameRgb(pic.pixel(36, 0), bg)) << i;
        EXPECT_TRUE(probe::sameRgb(pic.pixel(0, 40), bg)) << i;
        // The face: black in its middle, anti-aliased grey at its rim.
        const QPoint middle = pressed ? QPoint(19, 20) : QPoint(15, 15);
        // The middle moves with the face, from (15, 15) to (19, 20): 4 right and 5 down.
        EXPECT_EQ(pic.pixel(middle), qRgb(0, 0, 0)) << i;
        // 14 pixels above the middle lies the edge of the face, where black blends into the
        // background, so the level must be strictly between the two.
        const QRgb rim = pic.pixel(middle.x(), middle.y() - 14);
        EXPECT_GT(qRed(rim), 0) << i;
        EXPECT_LT(qRed(rim), bg.red()) << i;
        // Released faces stand at the top left with a shadow below right;
        // pressed ones 4 right and 5 down with none.
        EXPECT_EQ(probe::sameRgb(pic.pixel(3, 15), bg), pressed) << i;
        // Below and right of a released face. There the shadow is clearly darker than the
        // background but not black: on gray, between 41 and 168.
        const QRgb shadow = pic.pixel(32, 34);
        if (pressed) {
            EXPECT_TRUE(probe::sameRgb(shadow, bg)) << i;
        } else {
            EXPECT_LT(qRed(shadow), bg.red() - 20) << i;
            EXPECT_GT(qRed(shadow), 40) << i;
        }
    }
}

TEST(TQuibButton1, DefaultsAndTheForcedHeight)
{
    TQuibButton1 b;
    EXPECT_EQ(b.size(), QSize(91, 41));
    EXPECT_EQ(b.font().family(), "Arial");
    EXPECT_EQ(b.font().pointSize(), 13);
    EXPECT_TRUE(b.font().bold());
    EXPECT_EQ(b.FontColor(), QColor(255, 255, 0));
    EXPECT_EQ(b.Status(), TQuibButton1::bsOff);
    EXPECT_EQ(b.Style(), TQuibButton1::bsOnGray);
    EXPECT_EQ(b.focusPolicy(), Qt::StrongFocus);

    // The height limits are lifted first. Otherwise resize() could be held to the fixed height,
    // and the test would not show that painting restores it.
    b.setMinimumHeight(0);
    b.setMaximumHeight(500);
    b.resize(100, 60);
    probe::grab(&b);  // the painting undoes the height
    EXPECT_EQ(b.height(), 41);
    EXPECT_EQ(probe::grab(&b).height(), 41);
}

// The left end is picture columns 0-15, columns 16 and 17 stretch over the
// middle, the right end is columns 18 on from x = m + 16, and the last
// column of a wide button shows the background.
TEST(TQuibButton1, PictureStretchesInThreeParts)
{
    for (int style = 0; style < 2; ++style)
        for (int w : {100, 36, 20}) {
            TQuibButton1 b;
            b.setCaption({});
            b.setStyle(TQuibButton1::TButtonStyle(style));
            b.resize(w, 41);
            const QImage img = probe::grab(&b);
            // The style doubles as the picture index here, because the button is released: 0 is
            // gray, 1 is white.
            const QImage& pic = TQuibButton1::picture(style);
            ASSERT_EQ(img.width(), w);
            // The extra width that the middle has to fill. At width 100, m is 64: columns 0-15 are
            // the left end, 16-79 the middle, 80-98 show picture columns 18-36, and 99 is
            // background. At 36 and 20, m is 0 and the right end starts straight after the left
            // one; at 20 it is cut off after picture column 21.
            const int m = w > 36 ? w - 36 : 0;
            for (int x = 0; x < w; ++x) {
                const QImage got = column(img, x);
                if (x < 16) {
                    EXPECT_EQ(got, column(pic, x)) << "width " << w << " x " << x;
                } else if (x < 16 + m) {
                    EXPECT_TRUE(got == column(pic, 16) || got == column(pic, 17)) << "width " << w << " x " << x;
                } else if (18 + x - 16 - m < 37) {
                    EXPECT_EQ(got, column(pic, 18 + x - 16 - m)) << "width " << w << " x " << x;
                } else {
                    QImage bg(1, 41, QImage::Format_RGB32);
                    bg.fill(style ? QColor(Qt::white) : kGray);
                    EXPECT_EQ(got, bg) << "width " << w << " x " << x;
                }
            }
            // The stretched part begins with picture column 16 and ends with 17; at width 100
            // those are x = 16 and x = 79.
            if (m > 0) {
                EXPECT_EQ(column(img, 16), column(pic, 16));
                EXPECT_EQ(column(img, 15 + m), column(pic, 17));
            }
        }
}

TEST(TQuibButton1, FocusMarkFollowsTheFace)
{
    QWidget window;
    auto* b = new TQuibButton1(&window);
    b->setCaption({});
    b->setGeometry(0, 0, 100, 41);
    window.resize(120, 60);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The mark is painted only with the focus, and the focus needs the active window waited for
    // above.
    b->setFocus();
    ASSERT_TRUE(b->hasFocus());

    struct Case {
        TQuibButton1::TButtonState state;
        QList<QPoint> marked;
        QList<QPoint> unmarked;
    };
    // The mark runs along the top and down the left side of the face. Released, it goes from (7,
    // 4) to (84, 4) and to (7, 24); pressed, each of these points moves by (5, 5), so (84, 4)
    // becomes (89, 9). The unmarked points lie just past the ends or beside the lines.
    const Case cases[] = {
        {TQuibButton1::bsOff, {{84, 4}, {50, 4}, {7, 4}, {7, 15}, {7, 24}}, {{85, 4}, {7, 25}, {6, 4}, {8, 5}}},
        {TQuibButton1::bsOn, {{89, 9}, {12, 9}, {12, 29}}, {{90, 9}, {12, 30}, {11, 9}}},
    };
    for (const Case& c : cases) {
        b->setStatus(c.state);
        const QImage img = probe::grab(b);
        for (const QPoint& p : c.marked)
            EXPECT_TRUE(probe::sameRgb(img.pixel(p), kMark)) << c.state << " " << p.x() << "," << p.y();
        for (const QPoint& p : c.unmarked)
            EXPECT_FALSE(probe::sameRgb(img.pixel(p), kMark)) << c.state << " " << p.x() << "," << p.y();
    }
    // Back to the released look, since the points of cases[0] hold for that state only.
    b->setStatus(TQuibButton1::bsOff);
    b->clearFocus();
    const QImage img = probe::grab(b);
    for (const QPoint& p : cases[0].marked)
        EXPECT_FALSE(probe::sameRgb(img.pixel(p), kMark)) << "without focus " << p.x() << "," << p.y();
}

TEST(TQuibButton1, CaptionIsCentredAboveTheFaceAndMovesWithIt)
{
    TQuibButton1 b;
    b.resize(100, 41);
    b.setFontColor(QColor(0, 255, 0));
    b.setCaption("Check");
    // The limit on red keeps the gray background out, whose green is also above 120.
    auto green = [](QRgb p) { return qGreen(p) > 120 && qRed(p) < 100; };
    const QRect up = probe::box(probe::grab(&b), green);
    ASSERT_FALSE(up.isNull());
    EXPECT_NEAR(up.center().x(), 46, 2);  // the middle of 0..92
    EXPECT_NEAR(up.center().y(), 15, 3);  // the middle of 0..30
    b.setStatus(TQuibButton1::bsOn);
    const QRect down = probe::box(probe::grab(&b), green);
    // Pressing moves the caption by 5 and 5 without changing its shape, hence the same size.
    EXPECT_EQ(down.topLeft(), up.topLeft() + QPoint(5, 5));
    EXPECT_EQ(down.size(), up.size());
}

TEST(TQuibButton1, DisabledCaptionIsYellow)
{
    TQuibButton1 b;
    b.resize(100, 41);
    b.setFontColor(QColor(0, 255, 0));
    b.setCaption("Check");
    b.setEnabled(false);
    const QImage img = probe::grab(&b);
    // The green set as font colour must not appear at all while the button is disabled.
    EXPECT_TRUE(probe::box(img, [](QRgb p) { return qGreen(p) > 120 && qRed(p) < 100; }).isNull());
    EXPECT_FALSE(probe::box(img, [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80; }).isNull());
}

TEST(TQuibButton1, LeftPressTracksThePointerAndClicksOnReleaseInside)
{
    TQuibButton1 b;
    b.resize(100, 41);
    QSignalSpy clicks(&b, &TQuibButton1::clicked);
    struct Case {
        QList<QPoint> moves;
        QPoint release;
        // The status after the last move, with the button still held.
        TQuibButton1::TButtonState beforeRelease;
        int clicks;
    };
    // The button is 100 x 41, and both x = 100 and y = 41 still count as inside. At x = 101 or y =
    // -1 the pointer is outside. Leaving only lets the button up: coming back presses it again,
    // and the place of the release decides about the click.
    const Case cases[] = {
        {{}, {50, 20}, TQuibButton1::bsOn, 1},
        {{{150, 20}}, {150, 20}, TQuibButton1::bsOff, 0},             // released outside
        {{{150, 20}, {50, 20}}, {50, 20}, TQuibButton1::bsOn, 1},     // out and back
        {{{100, 41}}, {100, 41}, TQuibButton1::bsOn, 1},             // the edges just past count as inside
        {{{101, 20}}, {101, 20}, TQuibButton1::bsOff, 0},
        {{{50, -1}}, {50, -1}, TQuibButton1::bsOff, 0},
    };
    for (const Case& c : cases) {
        clicks.clear();
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(20, 20));
        // The previous row must have left nothing behind: a press starts from bsOff each time.
        EXPECT_EQ(b.Status(), TQuibButton1::bsOn);
        for (const QPoint& m : c.moves)
            QTest::mouseMove(&b, m);
        EXPECT_EQ(b.Status(), c.beforeRelease) << c.release.x() << "," << c.release.y();
        QTest::mouseRelease(&b, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(b.Status(), TQuibButton1::bsOff);
        EXPECT_EQ(clicks.count(), c.clicks) << c.release.x() << "," << c.release.y();
    }
}

TEST(TQuibButton1, RightPressTakesTheFocusOnly)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* b = new TQuibButton1(&window);
    b->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QSignalSpy clicks(b, &TQuibButton1::clicked);
    QTest::mousePress(b, Qt::RightButton, {}, QPoint(20, 20));
    // The right button gives the focus without starting a press, so there is nothing to track and
    // nothing to click on release.
    EXPECT_EQ(b->Status(), TQuibButton1::bsOff);
    EXPECT_TRUE(b->hasFocus());
    QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks.count(), 0);
}

TEST(TQuibButton1, StatusSetByTheProgramStaysUntilAPressEnds)
{
    TQuibButton1 b;
    b.setStatus(TQuibButton1::bsOn);
    // No press is being tracked, so a move must not bring the status back to off. The release of
    // the click below does.
    QTest::mouseMove(&b, QPoint(20, 20));
    EXPECT_EQ(b.Status(), TQuibButton1::bsOn);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(b.Status(), TQuibButton1::bsOff);
    // Setting the status ends a press being tracked: no click follows.
    QSignalSpy clicks(&b, &TQuibButton1::clicked);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(20, 20));
    // The status is set to what a release would give, but the press is forgotten with it. The
    // release that follows finds no press to finish.
    b.setStatus(TQuibButton1::bsOff);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks.count(), 0);
}

TEST(TQuibButton1, EnterClicksTheDefaultButtonWhenTheFocusedControlLeavesIt)
{
    KeyWindow w;
    // The key goes to the line edit, not to the button. The line edit has no use for Enter itself,
    // so the default button gets it.
    QTest::keyClick(w.edit, Qt::Key_Return);
    EXPECT_EQ(w.clicks.count(), 1);
    // The keypad's Enter carries KeypadModifier, which does not count as a held key the way Shift,
    // Ctrl and Alt do below.
    QTest::keyClick(w.edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.clicks.count(), 2);

    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(w.edit, Qt::Key_Return, held);
        EXPECT_EQ(w.clicks.count(), 2) << held;
    }

    w.text->setFocus();
    QTest::keyClick(w.text, Qt::Key_Return);
    EXPECT_EQ(w.clicks.count(), 2) << "the text box takes Enter as a new line";
    EXPECT_EQ(w.text->toPlainText(), "\n");

    // An auto-default push button answers Enter itself while it has the focus, so the default
    // button must stay out of it.
    w.push->setAutoDefault(true);
    w.push->setFocus();
    QSignalSpy pushes(w.push, &QPushButton::clicked);
    QTest::keyClick(w.push, Qt::Key_Return);
    EXPECT_EQ(pushes.count(), 1);
    EXPECT_EQ(w.clicks.count(), 2);
}

TEST(TQuibButton1, EnterNeedsDefaultOrTheFocusAndAnEnabledVisibleButton)
{
    KeyWindow w;
    w.button->setDefault(false);
    QTest::keyClick(w.edit, Qt::Key_Return);
    EXPECT_EQ(w.clicks.count(), 0);
    w.button->setFocus();
    QTest::keyClick(w.button, Qt::Key_Return);
    EXPECT_EQ(w.clicks.count(), 1) << "a focused button takes Enter itself";

    w.button->setDefault(true);
    // The focus goes back to the line edit before the button is disabled, so what follows tests
    // the default route and not the focused one.
    w.edit->setFocus();
    w.button->setEnabled(false);
    QTest::keyClick(w.edit, Qt::Key_Return);
    EXPECT_EQ(w.clicks.count(), 1);
    w.button->setEnabled(true);
    w.button->hide();
    QTest::keyClick(w.edit, Qt::Key_Return);
    EXPECT_EQ(w.clicks.count(), 1);
}

TEST(TQuibButton1, EscapeClicksOnlyACancelButton)
{
    KeyWindow w;
    QTest::keyClick(w.edit, Qt::Key_Escape);
    EXPECT_EQ(w.clicks.count(), 0);
    // Escape depends on this property alone. The button was the default one all along, and that
    // did not help above.
    w.button->setCancel(true);
    QTest::keyClick(w.edit, Qt::Key_Escape);
    EXPECT_EQ(w.clicks.count(), 1);
    QTest::keyClick(w.edit, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(w.clicks.count(), 1);
}

TEST(TQuibButton1, AccessCharacterClicks)
{
    EXPECT_EQ(TQuibButton1::accessChar("&Check"), QChar('C'));
    // A doubled & is skipped as a literal one, so the first single & decides. Without a single &
    // the result is a null character.
    EXPECT_EQ(TQuibButton1::accessChar("Fish && &Chips"), QChar('C'));
    EXPECT_TRUE(TQuibButton1::accessChar("Check && more").isNull());

    KeyWindow w;
    // Alt with the letter works wherever the focus is. The plain letter works only on the button
    // itself, as elsewhere it may be typed text.
    QTest::keyClick(w.edit, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(w.clicks.count(), 1);
    QTest::keyClick(w.edit, Qt::Key_C);
    EXPECT_EQ(w.clicks.count(), 1) << "the line edit types the letter";
    EXPECT_EQ(w.edit->text(), "c");
    QTest::keyClick(w.edit, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(w.clicks.count(), 1);
    w.button->setFocus();
    QTest::keyClick(w.button, Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(w.clicks.count(), 2) << "either case";
}

// A key held down clicks once: its repeats are taken and do nothing.
TEST(TQuibButton1, AHeldKeyClicksOnce)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString text;
        bool onButton;  // sent to the focused button, else to the line edit
    };
    // One row for each way a key can click the button. The text is what the key would type, which
    // lets a repeat leave a trace in the line edit if it got through.
    const Case cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false},
        {"Enter on the button", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), false},
        {"Alt+access", Qt::Key_C, Qt::AltModifier, QString(), false},
        {"access on the button", Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each row, so the click count starts at 0.
        KeyWindow w;
        // Needed for the Escape row. It changes nothing for the other keys.
        w.button->setCancel(true);
        QWidget* to = c.onButton ? static_cast<QWidget*>(w.button) : w.edit;
        to->setFocus();
        // The first event is a real key press and the next five are marked as auto-repeats. One
        // release follows after the loop.
        for (int i = 0; i < 6; ++i)
            QTest::simulateEvent(to, true, c.key, c.mods, c.text, i > 0);
        QTest::simulateEvent(to, false, c.key, c.mods, c.text, false);
        EXPECT_EQ(w.clicks.count(), 1);
        EXPECT_TRUE(w.edit->text().isEmpty()) << "a repeat went on to the line edit";
    }
}

TEST(TQuibButton1, ModalResultClosesAModalDialog)
{
    QDialog dialog;
    auto* ok = new TQuibButton1(&dialog);
    // A result other than 0 makes a click end the modal dialog with that result.
    ok->setModalResult(7);
    auto* plain = new TQuibButton1(&dialog);
    plain->move(0, 50);

    // exec() blocks, so the click is put into the event loop beforehand and runs once the dialog
    // is up.
    QTimer::singleShot(0, ok, [ok] { ok->Click(); });
    EXPECT_EQ(dialog.exec(), 7);

    // Modal again, but this time shown without exec(). The click has to close it in this case too.
    dialog.setModal(true);
    dialog.show();
    plain->Click();
    EXPECT_TRUE(dialog.isVisible()) << "ModalResult 0 passes nothing";
    QSignalSpy clicked(ok, &TQuibButton1::clicked);
    ok->Click();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 7);

    QDialog modeless;
    auto* b = new TQuibButton1(&modeless);
    b->setModalResult(3);
    // Shown without being modal: the click still stores the result but leaves the dialog open.
    modeless.show();
    b->Click();
    EXPECT_TRUE(modeless.isVisible());
    EXPECT_EQ(modeless.result(), 3);
}

TEST(TQuibButton1, PropertiesRepaintOnlyForANewValue)
{
    TQuibButton1 b;
    b.setCaption("Check Answer");
    // Counting from outside, through an event filter.
    PaintCounter paints(&b);
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    probe::flush();
    struct Setter {
        const char* name;
        std::function<void()> same, changed;
    };
    const Setter setters[] = {
        {"Caption", [&] { b.setCaption("Check Answer"); }, [&] { b.setCaption("Hide Answer"); }},
        {"Status", [&] { b.setStatus(TQuibButton1::bsOff); }, [&] { b.setStatus(TQuibButton1::bsOn); }},
        {"Style", [&] { b.setStyle(TQuibButton1::bsOnGray); }, [&] { b.setStyle(TQuibButton1::bsOnWhite); }},
        {"FontColor", [&] { b.setFontColor(QColor(255, 255, 0)); }, [&] { b.setFontColor(Qt::red); }},
    };
    for (const Setter& s : setters) {
        const int before = paints.count();
        // The value the button already has: no update may be asked for, so the count stands still
        // even after a flush.
        s.same();
        probe::flush();
        EXPECT_EQ(paints.count(), before) << s.name;
        s.changed();
        // The repaint is checked after the pending updates have been carried out, so the test does
        // not demand a paint inside the setter.
        probe::flush();
        EXPECT_GT(paints.count(), before) << s.name;
    }
}

TEST(TQuibButton1, SpacePressesTheFocusedButtonWhenLetGo)
{
    KeyWindow w;
    QTest::keyClick(w.edit, Qt::Key_Space);
    EXPECT_EQ(w.clicks.count(), 0) << "Space in another control is that control's";
    w.button->setFocus();
    // Press and release are sent separately to show which of them makes the click.
    QTest::keyPress(w.button, Qt::Key_Space);
    EXPECT_EQ(w.clicks.count(), 0) << "the click comes when the key is let go";
    QTest::keyRelease(w.button, Qt::Key_Space);
    EXPECT_EQ(w.clicks.count(), 1);
    QTest::keyClick(w.button, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(w.clicks.count(), 1) << "Ctrl+Space is not Space";
    // Down on the button, up after the focus has gone: nothing.
    QTest::keyPress(w.button, Qt::Key_Space);
    // Losing the focus drops the press that Space began, so the release, though still sent to the
    // button, finds nothing to finish.
    w.edit->setFocus();
    QTest::keyRelease(w.button, Qt::Key_Space);
    EXPECT_EQ(w.clicks.count(), 1);
    w.button->setFocus();
    w.button->setEnabled(false);
    QTest::keyClick(w.button, Qt::Key_Space);
    EXPECT_EQ(w.clicks.count(), 1) << "a disabled button";
}
