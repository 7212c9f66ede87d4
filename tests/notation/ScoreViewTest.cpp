/*
 * Checks the score widget on one four-bar cadence: which bar lies under a point, and how the
 * picture changes when voices are hidden. Expected points are worked out from the painter's own
 * scale and origin, and pictures are compared by counting their dark pixels.
 */
#include "ScoreFixtures.h"

#include "notation/ScoreBuilder.h"
#include "notation/ScorePainter.h"
#include "notation/ScoreView.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace ScoreFixtures;

Score::Model cadence()
{
    return ScoreBuilder::build(chorale({{48, 64, 67, 72}, {53, 65, 69, 72}, {55, 62, 67, 71}, {48, 64, 67, 72}}),
                               QStringLiteral("C Maj  I, IV, V"), symbols("I IV V I"), {2});
}

int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    // QRect's bottom and right are the last row and column inside it, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

TEST(ScoreView, FindsTheBarUnderAPointAtAnySize)
{
    ScoreView view;
    view.setModel(cadence());
    for (const QSize size : {QSize(900, 300), QSize(1920, 1080), QSize(500, 900)}) {
        view.resize(size);
        const Score::Layout& l = view.scoreLayout();
        const double space = ScorePainter::staffSpace(l, QRectF(view.rect()));
        const QPointF origin = ScorePainter::origin(l, QRectF(view.rect()));
        for (int b = 0; b < 4; ++b) {
            // The layout is measured in staff spaces; scaling by space and adding origin gives a
            // point in the widget.
            const QPointF middle = origin + l.bars[size_t(b)].center() * space;
            EXPECT_EQ(view.barAt(middle), b) << size.width() << "x" << size.height();
        }
        EXPECT_EQ(view.barAt(origin + QPointF(1, l.bars[0].center().y()) * space), std::nullopt);  // the clefs
    }
}

TEST(ScoreView, DrawsTheScoreAndLaysItOutAgainForNewOptions)
{
    ScoreView view;
    view.setModel(cadence());
    view.resize(1200, 360);
    QImage plain(view.size(), QImage::Format_RGB32);
    view.render(&plain);
    const Score::Layout& before = view.scoreLayout();
    // The count is copied now, before new options can change what the reference shows.
    const std::size_t notesBefore = before.notes.size();
    EXPECT_EQ(notesBefore, 16u);

    view.setOptions({false, false, true});
    // Four bars of four voices make 16 notes; the two outer voices alone make 8.
    EXPECT_EQ(view.scoreLayout().notes.size(), 8u) << "the inner voices hidden";
    QImage outer(view.size(), QImage::Format_RGB32);
    view.render(&outer);
    // Fewer noteheads on the treble staff, the same staff lines and clefs.
    const QRect treble(0, 0, view.width(), view.height() / 2);
    EXPECT_LT(darkPixels(outer, treble), darkPixels(plain, treble));
    // A blank picture would pass the comparison above, so a minimum is needed too.
    EXPECT_GT(darkPixels(outer, treble), 1000);
    EXPECT_EQ(outer.pixel(0, 0), QColor(Qt::white).rgb());
}

}
