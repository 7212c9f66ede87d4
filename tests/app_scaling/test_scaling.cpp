/*
 * Checks how ElasticForm scales a form laid out by pixel when its client area changes size. Most
 * tests build a DesignForm, call captureDesign() to record rectangles, fonts and grid sizes, call
 * applyScale() with a client size and compare the result with figures worked out from the design.
 * Recording has to come first, since scaling does nothing without it and takes whatever it finds
 * at that moment as the design. Snapshots hold the state of a form, so that two moments in its
 * life can be compared exactly.
 */
#include "app/ElasticForm.h"
#include "controls/impgrid.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <numeric>
#include <memory>

namespace {

// The size is set in pixels, so pixelSize() can be compared directly after scaling; a font set in
// points reports -1 there.
QFont pixelFont(const char* family, int px, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// A cut-down main window laid out by pixel for the 643 x 419 client area:
// a label, a frame with two children, a fixed-height button, a text box, a
// button with a point-sized font and the eight-cell answer grid.
struct DesignForm {
    // Owns the form only when no parent is given. With a parent it is released to Qt's ownership
    // and this pointer is null, so such a test must not use d.form.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    QLabel* label = nullptr;
    QGroupBox* box = nullptr;
    QSlider* track = nullptr;
    QPushButton* inBox = nullptr;
    QPushButton* fixed = nullptr;
    QTextEdit* score = nullptr;
    QPushButton* pointSized = nullptr;
    Timpgrid* answers = nullptr;

    explicit DesignForm(QWidget* parent = nullptr)
    {
        QWidget* f = form.get();
        if (parent) {
            form.release();
            f->setParent(parent);
        }
        f->resize(ElasticForm::kDesignClient);
        // The label and the buttons without a font of their own inherit these 11 pixels, on which
        // the font figures in the tests rest.
        f->setFont(pixelFont("Arial", 11));

        label = new QLabel(QStringLiteral("Functions:"), f);
        label->setGeometry(8, 16, 62, 16);

        box = new QGroupBox(f);
        box->setGeometry(64, 56, 436, 102);
        track = new QSlider(Qt::Horizontal, box);
        track->setGeometry(61, 39, 291, 21);
        inBox = new QPushButton(QStringLiteral("Next Question"), box);
        inBox->setGeometry(296, 64, 110, 30);

        fixed = new QPushButton(QStringLiteral("Check Answer"), f);
        fixed->setGeometry(528, 128, 100, 41);
        // Marks the height as fixed: position and width still scale, but the button stays 41
        // pixels high.
        fixed->setProperty(ElasticForm::kFixedHeightProperty, 41);

        score = new QTextEdit(f);
        score->setGeometry(528, 168, 100, 30);
        score->setFont(pixelFont("Arial", 19, true));

        pointSized = new QPushButton(QStringLiteral("Next Question File"), f);
        pointSized->setGeometry(528, 48, 100, 30);
        QFont pf(QStringLiteral("Arial"));
        // A size in points, to show that such a font is scaled in points and not turned into
        // pixels.
        pf.setPointSizeF(9);
        pointSized->setFont(pf);

        answers = new Timpgrid(f);
        answers->setGeometry(64, 168, 441, 30);
        answers->setFixedCols(0);
        answers->setFixedRows(0);
        answers->setColCount(8);
        answers->setRowCount(1);
        // Eight columns of 53 make 424 pixels, the figure the column test scales; the grid itself
        // is 441 wide.
        answers->setDefaultColWidth(53);
        answers->setDefaultRowHeight(30);
        answers->setScrollBars(StringGrid::ScrollStyle::None);
        answers->setFont(pixelFont("Courier New", 16, true));
        answers->setFixedFont(pixelFont("Arial", 11));
    }

    // Lists the widgets that the snapshots cover. The pointers are used without a check, so
    // neither snapshot() nor expectSame() may be called once one of these widgets has been
    // deleted.
    std::vector<QWidget*> scaled() const
    {
        return {label, box, track, inBox, fixed, score, pointSized, answers};
    }
};

std::vector<int> colWidths(const StringGrid* g)
{
    std::vector<int> widths;
    for (int c = 0; c < g->ColCount(); ++c)
        widths.push_back(g->ColWidths(c));
    return widths;
}

std::vector<int> rowHeights(const StringGrid* g)
{
    std::vector<int> heights;
    for (int r = 0; r < g->RowCount(); ++r)
        heights.push_back(g->RowHeights(r));
    return heights;
}

// The maps are keyed by widget pointer, so a snapshot can only be compared with the DesignForm it
// was taken from.
struct Snapshot {
    std::map<QWidget*, QRect> rects;
    std::map<QWidget*, QFont> fonts;
    std::vector<int> colWidths, rowHeights;
    QFont fixedFont;
};

Snapshot snapshot(const DesignForm& d)
{
    Snapshot s;
    for (QWidget* w : d.scaled()) {
        s.rects[w] = w->geometry();
        s.fonts[w] = w->font();
    }
    s.colWidths = colWidths(d.answers);
    s.rowHeights = rowHeights(d.answers);
    s.fixedFont = d.answers->FixedFont();
    return s;
}

// Compares exactly, with no tolerance for rounding; a difference of one pixel fails and is
// reported with the widget's class name.
void expectSame(const Snapshot& expected, const DesignForm& d)
{
    for (QWidget* w : d.scaled()) {
        EXPECT_EQ(w->geometry(), expected.rects.at(w)) << w->metaObject()->className();
        EXPECT_EQ(w->font(), expected.fonts.at(w)) << w->metaObject()->className();
    }
    EXPECT_EQ(colWidths(d.answers), expected.colWidths);
    EXPECT_EQ(rowHeights(d.answers), expected.rowHeights);
    EXPECT_EQ(d.answers->FixedFont(), expected.fixedFont);
}

}  // namespace

TEST(ElasticForm, TwiceTheDesignSizeDoublesPositionsSizesAndFonts)
{
    DesignForm d;
    // Taken before scaling, so the expected figures come from the design and not from the scaled
    // widgets.
    const Snapshot design = snapshot(d);
    ElasticForm elastic(d.form.get());
    elastic.captureDesign();

    // The size is 1286 x 838, which gives a ratio of exactly 2 both ways, so no rounding enters
    // the checks.
    elastic.applyScale(ElasticForm::kDesignClient * 2);

    for (QWidget* w : d.scaled()) {
        const QRect r = design.rects.at(w);
        // Only the height of the fixed button is exempt; its y still doubles, from 128 to 256.
        const int height = w == d.fixed ? 41 : 2 * r.height();
        EXPECT_EQ(w->geometry(), QRect(2 * r.x(), 2 * r.y(), 2 * r.width(), height))
            << w->metaObject()->className();
    }
    EXPECT_EQ(d.label->font().pixelSize(), 22);
    EXPECT_EQ(d.inBox->font().pixelSize(), 22);
    EXPECT_EQ(d.score->font().pixelSize(), 38);
    EXPECT_TRUE(d.score->font().bold());
    EXPECT_EQ(d.score->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(d.pointSized->font().pointSizeF(), 18.0);

    // Columns go from 53 to 106 and the row from 30 to 60. The default sizes have to follow as
    // well, as rows and columns added later take theirs from them.
    EXPECT_EQ(colWidths(d.answers), std::vector<int>(8, 106));
    EXPECT_EQ(rowHeights(d.answers), std::vector<int>{60});
    EXPECT_EQ(d.answers->DefaultColWidth(), 106);
    EXPECT_EQ(d.answers->DefaultRowHeight(), 60);
    EXPECT_EQ(d.answers->font().pixelSize(), 32);
    EXPECT_EQ(d.answers->FixedFont().pixelSize(), 22);
}

// Rounding each column alone would leave a gap or an overhang. At width 900 a column of 53 comes
// to 74.18, so eight rounded ones make 592, while 424 scales to 593.47, rounded to 593. Seven
// columns of 74 and one of 75 fill that exactly.
TEST(ElasticForm, GridColumnsKeepFillingTheirRowAtOddSizes)
{
    for (const QSize client : {QSize(900, 600), QSize(700, 300), QSize(1280, 978), QSize(1001, 419)}) {
        SCOPED_TRACE(testing::Message() << client.width() << "x" << client.height());
        DesignForm d;
        ElasticForm elastic(d.form.get());
        elastic.captureDesign();
        elastic.applyScale(client);

        // Together the columns take the scaled width of the eight design
        // columns, 424 px, to the pixel; singly they differ by one at most.
        const std::vector<int> widths = colWidths(d.answers);
        const auto [lo, hi] = std::minmax_element(widths.begin(), widths.end());
        EXPECT_LE(*hi - *lo, 1);
        EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0),
                  ElasticForm::scaleLength(424, client.width(), 643));
        // Height follows its own ratio: at 600 the row of 30 comes to 42.96, so 43.
        EXPECT_EQ(d.answers->RowHeights(0), ElasticForm::scaleLength(30, client.height(), 419));
    }
}

// Only one row and eight columns exist when the design is recorded. The added ones have no
// recorded size of their own, so they must come out at twice the defaults of 30 and 53, like the
// rest.
TEST(ElasticForm, GridRowsAddedAfterRecordingTakeTheScaledDefault)
{
    DesignForm d;
    ElasticForm elastic(d.form.get());
    elastic.captureDesign();

    d.answers->setRowCount(3);  // as a question file loaded after start-up
    d.answers->setColCount(10);
    elastic.applyScale(ElasticForm::kDesignClient * 2);
    EXPECT_EQ(rowHeights(d.answers), std::vector<int>(3, 60));
    EXPECT_EQ(colWidths(d.answers), std::vector<int>(10, 106));
}

TEST(ElasticForm, OddSizesRoundEachFigureToTheNearestPixel)
{
    // Expected figures worked out by hand from the design rectangles:
    // x, width by cw/643; y, height by ch/419; fonts by the smaller ratio.
    struct Case {
        QSize client;
        QRect label;      // design 8, 16, 62 x 16
        QRect inBox;      // design 296, 64, 110 x 30, inside the frame
        QRect fixed;      // design 528, 128, 100 x 41, height kept
        int labelPx;      // design 11 px
        int scorePx;      // design 19 px
    };
    // In the first case the ratios are 900/643 = 1.400 across and 600/419 = 1.432 down. The
    // label's x of 8 becomes 11.2, so 11, and its width of 62 becomes 86.8, so 87. Its y of 16
    // becomes 22.9, so 23. The fonts take the smaller ratio: 11 becomes 15.4, so 15, and 19
    // becomes 26.6, so 27.
    const Case cases[] = {
        {{900, 600}, {11, 23, 87, 23}, {414, 92, 154, 43}, {739, 183, 140, 41}, 15, 27},
        {{700, 300}, {9, 11, 67, 11}, {322, 46, 120, 21}, {575, 92, 109, 41}, 8, 14},
        {{1280, 978}, {16, 37, 123, 37}, {589, 149, 219, 70}, {1051, 299, 199, 41}, 22, 38},
        {{320, 200}, {4, 8, 31, 8}, {147, 31, 55, 14}, {263, 61, 50, 41}, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.width() << "x" << c.client.height());
        DesignForm d;
        ElasticForm elastic(d.form.get());
        elastic.captureDesign();
        elastic.applyScale(c.client);
        EXPECT_EQ(d.label->geometry(), c.label);
        // The expected rectangle is relative to the frame, because a child's position is scaled
        // within its own parent.
        EXPECT_EQ(d.inBox->geometry(), c.inBox);
        EXPECT_EQ(d.fixed->geometry(), c.fixed);
        EXPECT_EQ(d.label->font().pixelSize(), c.labelPx);
        EXPECT_EQ(d.score->font().pixelSize(), c.scorePx);
    }
}

// Each scaling has to start from the recorded design. Were it to start from the current geometry,
// the rounding of one step would be carried into the next and the two snapshots would drift apart.
TEST(ElasticForm, RepeatedResizesComeBackExactlyToTheDesign)
{
    DesignForm d;
    const Snapshot design = snapshot(d);
    ElasticForm elastic(d.form.get());
    elastic.captureDesign();

    elastic.applyScale({900, 600});
    const Snapshot at900 = snapshot(d);

    // Many odd steps, each of which rounds: none of it may accumulate.
    for (int i = 0; i < 40; ++i)
        elastic.applyScale({331 + 23 * i, 217 + 19 * i});
    elastic.applyScale({900, 600});
    expectSame(at900, d);

    // Both ratios are now 1, so even the fonts and column widths must equal the design exactly.
    elastic.applyScale(ElasticForm::kDesignClient);
    expectSame(design, d);
}

TEST(ElasticForm, TinyClientKeepsFontsReadableAndIgnoresEmptySizes)
{
    DesignForm d;
    ElasticForm elastic(d.form.get());
    elastic.captureDesign();

    // The smaller ratio is 10/419, which takes 11 pixels to 0.26 and would round to 0. A font
    // needs a pixel size above zero, so 1 is the lowest result.
    elastic.applyScale({20, 10});
    EXPECT_EQ(d.label->font().pixelSize(), 1);

    elastic.applyScale({900, 600});
    const Snapshot at900 = snapshot(d);
    // A minimized or not yet laid out client reports an empty size.
    elastic.applyScale({0, 0});
    // One empty dimension is enough for the call to be ignored, though the width is usable here.
    elastic.applyScale({900, 0});
    expectSame(at900, d);
}

// Without captureDesign() there is nothing to scale from, so applyScale() must leave the form as
// it is.
TEST(ElasticForm, NothingMovesBeforeTheDesignIsRecorded)
{
    DesignForm d;
    const Snapshot design = snapshot(d);
    ElasticForm elastic(d.form.get());
    elastic.applyScale({900, 600});
    expectSame(design, d);
}

TEST(ElasticForm, WidgetsAddedOrDestroyedAfterRecordingAreHandled)
{
    DesignForm d;
    ElasticForm elastic(d.form.get());
    elastic.captureDesign();

    // The pointer in d dangles from here on, so this test checks single widgets and takes no
    // snapshot.
    delete d.track;  // destroyed: must simply be passed over
    auto* late = new QLabel(QStringLiteral("late"), d.form.get());
    late->setGeometry(1, 2, 30, 40);

    elastic.applyScale({1286, 838});
    // The late label has no recorded rectangle, so it stays put while the label recorded earlier
    // doubles.
    EXPECT_EQ(late->geometry(), QRect(1, 2, 30, 40));
    EXPECT_EQ(d.label->geometry(), QRect(16, 32, 124, 32));

    // Recording afresh takes the late widget in at its current rectangle.
    elastic.applyScale(ElasticForm::kDesignClient);
    // The form is brought back to the design size first, because recording takes the current
    // rectangles as the design. Recorded at double size, the label would double again on the next
    // scaling.
    elastic.captureDesign();
    elastic.applyScale({1286, 838});
    EXPECT_EQ(late->geometry(), QRect(2, 4, 60, 80));
}

TEST(ElasticForm, CompositeWidgetsArrangeTheirOwnInsides)
{
    DesignForm d;
    // A label is no container: whatever it holds is its own business.
    auto* composite = new QLabel(d.form.get());
    composite->setGeometry(136, 120, 85, 30);
    auto* part = new QPushButton(QStringLiteral("Play"), composite);
    // If the label were treated as a container, this button would come out at 56 x 60.
    part->setGeometry(0, 0, 28, 30);
    auto* own = new QWidget(d.form.get());
    // The name decides here: a widget whose object name begins with qt_ is left out, although it
    // is a direct child of the form.
    own->setObjectName(QStringLiteral("qt_private_part"));
    own->setGeometry(10, 10, 10, 10);

    // The form is shown so that the text box lays out its viewport, which is measured below.
    d.form->show();
    ElasticForm elastic(d.form.get());
    elastic.captureDesign();
    elastic.applyScale(ElasticForm::kDesignClient * 2);

    // The text box is scaled as a whole; its viewport follows its own
    // frame, not a scaled copy of its design rectangle.
    const int frame = d.score->frameWidth();
    EXPECT_EQ(d.score->geometry(), QRect(1056, 336, 200, 60));
    EXPECT_EQ(d.score->viewport()->width(), 200 - 2 * frame);
    EXPECT_EQ(composite->geometry(), QRect(272, 240, 170, 60));
    EXPECT_EQ(part->geometry(), QRect(0, 0, 28, 30));
    // Toolkit-private widgets are never touched.
    EXPECT_EQ(own->geometry(), QRect(10, 10, 10, 10));
}

// Whether children are scaled depends on their parent. A plain QFrame passes scaling on to its
// children, while a QLabel, though derived from QFrame, does so only with the container property
// set. The ignore property takes a widget out altogether, its font included.
TEST(ElasticForm, ContainersAndOptOut)
{
    DesignForm d;
    d.label->setProperty(ElasticForm::kIgnoreProperty, true);
    auto* frame = new QFrame(d.form.get());
    frame->setGeometry(0, 0, 100, 100);
    auto* inFrame = new QLabel(QStringLiteral("x"), frame);
    inFrame->setGeometry(10, 10, 20, 20);
    // A widget class that is no plain container but asks to be treated as one.
    auto* optedIn = new QLabel(d.form.get());
    optedIn->setProperty(ElasticForm::kContainerProperty, true);
    optedIn->setGeometry(0, 0, 100, 100);
    auto* inOptedIn = new QLabel(QStringLiteral("y"), optedIn);
    inOptedIn->setGeometry(10, 10, 20, 20);

    ElasticForm elastic(d.form.get());
    elastic.captureDesign();
    elastic.applyScale(ElasticForm::kDesignClient * 2);

    EXPECT_EQ(d.label->geometry(), QRect(8, 16, 62, 16));
    EXPECT_EQ(d.label->font().pixelSize(), 11);
    EXPECT_EQ(inFrame->geometry(), QRect(20, 20, 40, 40));
    EXPECT_EQ(inOptedIn->geometry(), QRect(20, 20, 40, 40));
}

TEST(ElasticForm, MainWindowScalesWithItsCentralWidgetOnResize)
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
    auto* central = new QWidget;
    window.setCentralWidget(central);
    DesignForm d(central);
    // Given a main window, the scaler takes the central widget as its client and limits the
    // window's size as soon as it is constructed.
    ElasticForm elastic(&window);
    EXPECT_EQ(window.maximumSize(), ElasticForm::kMaximumWindow);
    EXPECT_EQ(elastic.client(), central);

    window.show();
    window.resize(900, 640);
    elastic.captureDesign();  // children still stand at their design rectangles
    // There is no applyScale() call in this test: the resize of the window must set the scaling
    // off by itself.
    window.resize(1000, 700);
    QApplication::processEvents();

    // The menu bar is not part of the client area: the scaling follows the
    // central widget's size, not the window's.
    const QSize client = central->size();
    // Makes sure the menu bar really takes some of the height. With the full 700 left to the
    // client, the checks below could not tell the two sizes apart.
    ASSERT_LT(client.height(), 700);
    ASSERT_EQ(client.width(), 1000);
    EXPECT_EQ(d.label->geometry(),
              QRect(ElasticForm::scaleLength(8, 1000, 643), ElasticForm::scaleLength(16, client.height(), 419),
                    ElasticForm::scaleLength(62, 1000, 643), ElasticForm::scaleLength(16, client.height(), 419)));
    EXPECT_EQ(d.fixed->height(), 41);

    // The user cannot drag the window beyond its maximum size.
    window.resize(1600, 1200);
    QApplication::processEvents();
    EXPECT_LE(window.width(), 1280);
    EXPECT_LE(window.height(), 1024);
}

// The first argument is multiplied by the second and divided by the third: 1 x 1 / 2 = 0.5 gives
// 1, and -0.5 gives -1, so both signs round alike. In the last check the product is
// 10,000,000,000, more than a 32-bit int can hold, so it has to be formed in a wider type.
TEST(ElasticForm, ScaleLengthRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(ElasticForm::scaleLength(1, 1, 2), 1);
    EXPECT_EQ(ElasticForm::scaleLength(-1, 1, 2), -1);
    EXPECT_EQ(ElasticForm::scaleLength(1, 1, 3), 0);
    EXPECT_EQ(ElasticForm::scaleLength(2, 1, 3), 1);
    EXPECT_EQ(ElasticForm::scaleLength(-2, 1, 3), -1);
    // No overflow for large products.
    EXPECT_EQ(ElasticForm::scaleLength(100000, 100000, 100000), 100000);
}
