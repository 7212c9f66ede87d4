/*
 * Checks the gradient fill and the button that shows it, mostly by painting the button into an
 * image and reading single pixels. The fill tests pin down the rounding that decides which of the
 * 256 colour bands lands in which row, and the button tests rely on the same rows. The rest covers
 * bevel, caption, mouse tracking and groups. Paint and fill counters show that the gradient
 * picture is kept between paints and made again only when its colours or size change.
 */
#include "ControlProbe.h"
#include "controls/GradientFill.h"
#include "controls/Gradbtn.h"

#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>

namespace {

// Returns the level of a grey pixel. A pixel that is not grey fails the test but does not stop it,
// and its red part is returned.
int grey(QRgb p)
{
    EXPECT_EQ(qRed(p), qGreen(p));
    EXPECT_EQ(qGreen(p), qBlue(p));
    return qRed(p);
}

}

TEST(GradientFill, MulDivRoundsHalvesAwayFromZero)
{
    struct Case {
        int a, b, c, want;
    };
    // 128 * 73 / 256 is 36.5 and gives 37, and -1 / 2 gives -1, so halves move away from zero on
    // both sides. Division by zero gives -1. The INT_MAX row needs a product wider than int:
    // doubled, it no longer fits, yet the result does.
    const Case cases[] = {
        {1, 1, 2, 1},     {-1, 1, 2, -1},  {1, -1, 2, -1},  {3, 1, 2, 2},     {5, 1, 4, 1},
        {127, 1, 256, 0}, {128, 1, 256, 1}, {2, 73, 256, 1}, {128, 73, 256, 37}, {5, -255, 255, -5},
        {10, 20, 0, -1},  {INT_MAX, 2, 2, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GradientFill::mulDiv(c.a, c.b, c.c), c.want) << c.a << "*" << c.b << "/" << c.c;
}

TEST(GradientFill, OnePixelHighPictureShowsBand127)
{
    QImage img(4, 1, QImage::Format_RGB32);
    // Each channel goes 127/255 of its way: 100 gives 49.8 and so 50, 200 gives 99.6 and so 100,
    // 10 gives 4.98 and so 5.
    GradientFill::fill(img, QColor(0, 0, 0), QColor(100, 200, 10));
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(img.pixel(x, 0), qRgb(50, 100, 5));  // 127/255 of the way, rounded
}

// The chord buttons' face: 50 x 73 from white to black. Band i starts at
// row mulDiv(i, 73, 256), so row 0 holds band 1, row 36 band 127 (band 128
// starts at 36.5, rounded up to 37) and row 72 band 254.
TEST(GradientFill, ChordFaceRowsFollowTheBandRule)
{
    QImage img(50, 73, QImage::Format_RGB32);
    GradientFill::fill(img, Qt::white, Qt::black);
    // Each row shows the last band that starts in it, and band i has the grey 255 - i. Row 1 is
    // the start of bands 2 to 5 (5 * 73 / 256 = 1.43), so it shows 250. Band 255 would start at
    // 72.7, rounded to 73, which is below the picture; the last row therefore stops at 1 and never
    // gets fully black.
    const std::pair<int, int> rows[] = {{0, 254}, {1, 250}, {36, 128}, {71, 5}, {72, 1}};
    for (auto [row, value] : rows) {
        EXPECT_EQ(grey(img.pixel(0, row)), value) << "row " << row;
        EXPECT_EQ(img.pixel(49, row), img.pixel(0, row));
    }
    // With 256 bands on 73 rows, every row gets a later band than the one above, so the grey must
    // fall strictly.
    for (int y = 1; y < 73; ++y)
        EXPECT_LT(grey(img.pixel(10, y)), grey(img.pixel(10, y - 1))) << y;
}

TEST(GradientFill, EqualColoursGiveAUniformPicture)
{
    // Higher than the 256 bands, so some bands have to cover more than one row. A row left
    // unpainted would show up here.
    QImage img(30, 300, QImage::Format_RGB32);
    GradientFill::fill(img, QColor(0, 255, 255), QColor(0, 255, 255));
    for (int y = 0; y < img.height(); ++y)
        ASSERT_EQ(img.pixel(15, y), qRgb(0, 255, 255)) << y;
}

TEST(TGradButton, DefaultsAndTheChordButtonFace)
{
    TGradButton b;
    EXPECT_EQ(b.size(), QSize(100, 30));
    EXPECT_EQ(b.Caption(), "TGradButton");
    EXPECT_EQ(b.FontColor(), QColor(Qt::white));
    EXPECT_EQ(b.GradColor(), QColor(0, 0, 255));
    EXPECT_EQ(b.FaceColor(), QColor(Qt::black));
    EXPECT_EQ(b.Margin(), -1);
    EXPECT_EQ(b.focusPolicy(), Qt::NoFocus);

    // The border takes one pixel on each side, which leaves the 50 x 73 picture of the chord face
    // test. Picture row r is therefore widget row 1 + r.
    b.resize(52, 75);
    b.setGradColor(Qt::white);
    b.setCaption({});
    const QImage img = probe::grab(&b);
    EXPECT_EQ(b.gradientPicture().size(), QSize(50, 73));
    EXPECT_EQ(grey(img.pixel(25, 1 + 36)), 128);  // picture row 36
    EXPECT_EQ(grey(img.pixel(25, 1 + 1)), 250);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));     // border
    EXPECT_EQ(img.pixel(5, 1), qRgb(255, 255, 255));  // highlight ring
    EXPECT_EQ(img.pixel(50, 1), qRgb(0, 0, 0));       // its top-right corner is shadow
}

// A 20 x 12 button, border 2, two bevel rings; the face rectangle runs
// from (2, 2) to (17, 9).
TEST(TGradButton, BevelRingsAndTheirCornerPixels)
{
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0), black(0, 0, 0);
    TGradButton b;
    b.resize(20, 12);
    b.setCaption({});
    b.setBorderWidth(2);
    b.setBevelWidth(2);
    // Both gradient ends get the same colour, so the face is one flat green and any other colour
    // on it comes from a ring.
    b.setGradColor(green);
    b.setFaceColor(green);
    b.setHighlightColor(red);
    b.setShadowColor(blue);
    const QImage up = probe::grab(&b);
    struct Pixel {
        int x, y;
        QColor want;
    };
    // The highlight runs along the top and left of a ring, the shadow along the bottom and right.
    // Where they meet, at the top right and bottom left corners, the shadow wins: (16, 2) is still
    // red but (17, 2) is blue. The inner ring repeats this one pixel further in, from (3, 3) to
    // (16, 8).
    const Pixel upPixels[] = {
        {0, 0, black},  {1, 5, black},  {19, 11, black},                   // border
        {2, 2, red},    {16, 2, red},   {17, 2, blue},   {2, 3, red},      // outer ring
        {2, 9, blue},   {17, 9, blue},  {10, 9, blue},   {17, 5, blue},
        {3, 3, red},    {15, 3, red},   {16, 3, blue},   {3, 8, blue},     // inner ring
        {3, 7, red},    {16, 8, blue},  {8, 5, green},   {4, 4, green},
    };
    for (const Pixel& p : upPixels)
        EXPECT_TRUE(probe::sameRgb(up.pixel(p.x, p.y), p.want)) << p.x << "," << p.y;

    // Pressed: shadow colour top and left, face colour bottom and right.
    b.setFaceColor(QColor(255, 255, 0));
    // Gradient and face colour are made equal again, so the yellow expected at the bottom and
    // right does not depend on the row.
    b.setGradColor(QColor(255, 255, 0));
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(8, 5));
    ASSERT_TRUE(b.isPressed());
    const QImage down = probe::grab(&b);
    const QColor yellow(255, 255, 0);
    // The meeting corners (17, 2) and (2, 9) now take the face colour, so the bottom and right
    // sides win them here as well.
    const Pixel downPixels[] = {
        {2, 2, blue}, {16, 2, blue}, {17, 2, yellow}, {2, 9, yellow}, {17, 9, yellow}, {3, 3, blue}, {16, 3, yellow},
    };
    for (const Pixel& p : downPixels)
        EXPECT_TRUE(probe::sameRgb(down.pixel(p.x, p.y), p.want)) << p.x << "," << p.y;
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(8, 5));
}

TEST(TGradButton, PressedPictureMovesOnePixelRightAndDown)
{
    TGradButton b;
    b.resize(20, 12);
    b.setCaption({});
    b.setBorderWidth(2);
    // Without bevel rings the picture's corner pixels stay visible and can be compared directly.
    b.setBevelWidth(0);
    b.setGradColor(QColor(255, 0, 0));
    b.setFaceColor(QColor(0, 0, 255));
    const QImage pic = b.gradientPicture();
    // 20 - 2 * 2 by 12 - 2 * 2.
    ASSERT_EQ(pic.size(), QSize(16, 8));

    const QImage up = probe::grab(&b);
    EXPECT_EQ(up.pixel(2, 2), pic.pixel(0, 0));
    EXPECT_EQ(up.pixel(17, 9), pic.pixel(15, 7));
    EXPECT_EQ(up.pixel(18, 10), qRgb(0, 0, 0));

    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    const QImage down = probe::grab(&b);
    // The picture has moved away from its old corner, and what shows there is black. Its last
    // pixel (15, 7) moves from (17, 9) to (18, 10), one pixel into the border.
    EXPECT_EQ(down.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(down.pixel(3, 3), pic.pixel(0, 0));
    EXPECT_EQ(down.pixel(18, 10), pic.pixel(15, 7));  // over the border
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST(TGradButton, CaptionIsCentredOrOnTheBottomEdgeWithMarginZero)
{
    TGradButton b;
    b.resize(100, 40);
    // With the highlight black too, and the face, shadow and border black by default, the red
    // caption is the only thing on the button with a red part.
    b.setGradColor(Qt::black);
    b.setHighlightColor(Qt::black);
    QFont f("Arial");
    f.setPixelSize(13);
    b.setFont(f);
    b.setFontColor(QColor(255, 0, 0));
    b.setCaption("Ag");
    // The low limit also takes in most of the anti-aliased edge of the letters.
    auto ink = [](QRgb p) { return qRed(p) > 40; };
    const QFontMetrics fm(f);

    const QRect centred = probe::box(probe::grab(&b), ink);
    ASSERT_FALSE(centred.isNull());
    EXPECT_NEAR(centred.center().x(), 50, 2);
    b.setMargin(0);
    const QRect bottom = probe::box(probe::grab(&b), ink);
    EXPECT_EQ(bottom.left(), centred.left());
    // Centred text starts at (40 - h) / 2, text on the bottom edge at 40 - h. For a font height of
    // 15 that is 12 and 25, so the caption drops by 13; the integer division must be kept to get
    // the same rounding.
    EXPECT_EQ(bottom.top() - centred.top(), (40 - fm.height()) - (40 - fm.height()) / 2);
    EXPECT_GE(bottom.bottom(), 40 - 1 - 2) << "the descender reaches the bottom edge";

    b.setMargin(-1);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 20));
    const QRect pressed = probe::box(probe::grab(&b), ink);
    EXPECT_EQ(pressed.topLeft(), centred.topLeft() + QPoint(1, 1));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(50, 20));
}

TEST(TGradButton, WideCaptionIsCutAtBothEdges)
{
    TGradButton b;
    b.resize(40, 30);
    b.setGradColor(Qt::black);
    b.setHighlightColor(Qt::black);
    b.setFontColor(QColor(255, 0, 0));
    b.setCaption("WWWWWWWWWWWWWWWWWWWW");
    const QRect text = probe::box(probe::grab(&b), [](QRgb p) { return qRed(p) > 40; });
    // The ink reaches at least columns 1 and 38, next to the one-pixel border at columns 0 and 39,
    // so the text is too wide on both sides and not just on the right.
    EXPECT_LE(text.left(), 1);
    EXPECT_GE(text.right(), 38);
}

TEST(TGradButton, DisabledLooksUpAndGivesNoClicks)
{
    TGradButton b;
    QSignalSpy clicks(&b, &TGradButton::clicked);
    const QImage enabled = probe::grab(&b);
    b.setEnabled(false);
    EXPECT_EQ(probe::grab(&b), enabled);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(b.isPressed());
}

TEST(TGradButton, ClickOnReleaseOverTheButton)
{
    TGradButton b;
    QSignalSpy clicks(&b, &TGradButton::clicked);
    struct Case {
        QPoint release;
        int clicks;
    };
    // The base button's test: x below the width, y up to the height itself.
    const Case cases[] = {
        {{50, 15}, 1}, {{99, 29}, 1}, {{50, 30}, 1}, {{100, 15}, 0}, {{50, 31}, 0}, {{-1, 15}, 0},
    };
    for (const Case& c : cases) {
        clicks.clear();
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(b.isPressed());
        // The move alone decides whether the button looks pressed, before the release decides
        // about the click. Both use the same edges.
        QTest::mouseMove(&b, c.release);
        EXPECT_EQ(b.isPressed(), c.clicks == 1) << c.release.x() << "," << c.release.y();
        QTest::mouseRelease(&b, Qt::LeftButton, {}, c.release);
        EXPECT_FALSE(b.isPressed());
        EXPECT_EQ(clicks.count(), c.clicks) << c.release.x() << "," << c.release.y();
    }
    QTest::mouseClick(&b, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 0);
}

TEST(TGradButton, SettersPaintAtOnceAndOnlyForANewValue)
{
    TGradButton b;
    b.show();
    // The button has to be on screen: a widget that is not visible does not paint when a setter
    // asks for it, and the counts below would not move.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    probe::flush();

    struct Setter {
        const char* name;
        std::function<void()> same, changed;
        // True where the change alters the gradient picture: its two colours, or the border width,
        // which sets its size. Rings are drawn over the picture and leave it alone.
        bool refills;
    };
    const Setter setters[] = {
        {"GradColor", [&] { b.setGradColor(QColor(0, 0, 255)); }, [&] { b.setGradColor(Qt::white); }, true},
        {"FaceColor", [&] { b.setFaceColor(Qt::black); }, [&] { b.setFaceColor(Qt::red); }, true},
        {"HighlightColor", [&] { b.setHighlightColor(Qt::white); }, [&] { b.setHighlightColor(Qt::gray); }, false},
        {"ShadowColor", [&] { b.setShadowColor(Qt::black); }, [&] { b.setShadowColor(Qt::gray); }, false},
        {"BevelWidth", [&] { b.setBevelWidth(1); }, [&] { b.setBevelWidth(2); }, false},
        {"BorderWidth", [&] { b.setBorderWidth(1); }, [&] { b.setBorderWidth(3); }, true},
    };
    for (const Setter& s : setters) {
        // Counted anew for each setter, as the earlier changes stay in force. Each same() repeats
        // a value the button still has at that point.
        const int paints = b.paintCount();
        const int fills = b.gradientFillCount();
        s.same();
        probe::flush();
        EXPECT_EQ(b.paintCount(), paints) << s.name;
        EXPECT_EQ(b.gradientFillCount(), fills) << s.name;
        s.changed();  // painted before the setter returns
        EXPECT_GT(b.paintCount(), paints) << s.name;
        EXPECT_EQ(b.gradientFillCount(), fills + (s.refills ? 1 : 0)) << s.name;
    }

    const int fills = b.gradientFillCount();
    b.repaint();
    b.setCaption("Other");
    probe::flush();
    EXPECT_EQ(b.gradientFillCount(), fills) << "an ordinary repaint only copies the picture";
    // One fill for the new size. The extra repaint() must find the picture ready.
    b.resize(120, 30);
    probe::flush();
    b.repaint();
    EXPECT_EQ(b.gradientFillCount(), fills + 1);
}

TEST(TGradButton, AButtonSetUpBeforeItIsShownFillsItsPictureOnce)
{
    TGradButton b;
    b.setCaption({});
    b.resize(52, 75);
    b.setGradColor(Qt::white);
    b.setFaceColor(Qt::red);
    b.resize(104, 150);
    // Colours and sizes set so far have only been stored. The first paint makes the picture, once
    // and at the final size.
    EXPECT_EQ(b.gradientFillCount(), 0);
    const QImage img = probe::grab(&b);
    EXPECT_EQ(b.gradientFillCount(), 1);
    EXPECT_EQ(b.gradientPicture().size(), QSize(102, 148));
    EXPECT_EQ(b.gradientFillCount(), 1);
    EXPECT_EQ(img.pixel(1 + 50, 1 + 74), b.gradientPicture().pixel(50, 74));
}

TEST(TGradButton, BorderAsWideAsTheButtonPaintsSafely)
{
    TGradButton b;
    b.resize(30, 20);
    b.setCaption({});
    b.setBorderWidth(10);  // face 10 x 0
    QImage img = probe::grab(&b);
    EXPECT_EQ(img.size(), QSize(30, 20));
    // More than half of either side, so no face is left: the picture is null and the border colour
    // covers the middle.
    b.setBorderWidth(40);
    img = probe::grab(&b);
    EXPECT_EQ(img.pixel(15, 10), qRgb(0, 0, 0));
    EXPECT_TRUE(b.gradientPicture().isNull());
}

TEST(TGradButton, GroupedButtonsStayDownOneAtATime)
{
    QWidget parent;
    auto* a = new TGradButton(&parent);
    auto* c = new TGradButton(&parent);
    // The group index is still 0 here, so the request is ignored.
    a->setDown(true);
    EXPECT_FALSE(a->Down()) << "without a group nothing stays down";
    a->setGroupIndex(1);
    c->setGroupIndex(1);
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(a->Down());
    // Both buttons share a parent and a group index, so pressing one lets the other up.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(c->Down());
    EXPECT_FALSE(a->Down());
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(c->Down()) << "one of the group stays down unless AllowAllUp";
    // With this set, a second click on the button that is down may release it and leave the group
    // with none down.
    c->setAllowAllUp(true);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(c->Down());
}
