/*
 * Tests the weighted choice of practice questions against made-up answer histories. The helpers
 * build a history per chord and a pool of sixty candidates; a picker is made from the history,
 * then asked for weights, reasons or a seeded pick. Tests of shares run over many seeds, so that
 * no single draw decides them. Others write course files to a temporary folder and check which of
 * them are read, given how far the student has come.
 */
#include "progress/WeakSpotPicker.h"
#include "support/FixtureCourse.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using Answers = std::vector<ProgressQueries::RecentAnswer>;

// Wrong answers take the even places while they last. answers(13, 7) is wrong at 0, 2, and so on
// to 12, and right at the other thirteen places.
Answers answers(int right, int wrong, const QString& wrongAs = {})
{
    Answers out;
    // Newest first, a wrong one every other answer until they are used up,
    // so that a weak chord does not start with three right in a row.
    const int n = right + wrong;
    for (int i = 0; i < n; ++i) {
        const bool isWrong = (i % 2 == 0 && wrong > 0);
        if (isWrong) {
            out.push_back({wrongAs, false});
            --wrong;
        } else if (right > 0) {
            out.push_back({QString(), true});
            --right;
        } else {
            // Reached at an odd place once the right answers are used up. answers(4, 16) is right
            // at 1, 3, 5 and 7 and wrong from 8 to the end.
            out.push_back({wrongAs, false});
            --wrong;
        }
    }
    return out;
}

// The chords string is split at single spaces into eight places. A string with fewer leaves the
// rest empty, since value() returns an empty string past the end of the list.
WeakSpotPicker::Candidate candidate(const QString& file, int row, const QString& chords)
{
    WeakSpotPicker::Candidate c;
    c.file = file;
    c.row = row;
    const QStringList list = chords.split(u' ');
    for (int i = 0; i < 8; ++i)
        c.chords[size_t(i)] = list.value(i);
    c.title = QStringLiteral("G  Maj  test");
    return c;
}

// Sixty questions: a fifth hold both IV and V, the rest other chords.
std::vector<WeakSpotPicker::Candidate> pool()
{
    const QStringList shapes = {
        QStringLiteral("I IV V I IV V V I"),  QStringLiteral("I vi ii V I ii V I"), QStringLiteral("I iii vi ii V vi V I"),
        QStringLiteral("I vi I vi ii ii V I"), QStringLiteral("I iii vi iii ii vi V I")};
    std::vector<WeakSpotPicker::Candidate> out;
    // The index gives three files of twenty rows, Questions01 to Questions03. Twenty is a multiple
    // of the five shapes, so each file starts again at the first shape: rows 0, 5, 10 and 15 hold
    // both IV and V, twelve questions in all.
    for (int i = 0; i < 60; ++i)
        out.push_back(candidate(QStringLiteral("Questions%1").arg(1 + i / 20, 2, 10, QLatin1Char('0')), i % 20,
                                shapes[i % shapes.size()]));
    return out;
}

bool holdsBoth(const WeakSpotPicker::Candidate& c, const QString& a, const QString& b)
{
    return std::find(c.chords.begin(), c.chords.end(), a) != c.chords.end() &&
           std::find(c.chords.begin(), c.chords.end(), b) != c.chords.end();
}

// Pools the picks of forty seeds into one share. Should no seed give a pick, the result is 0/0,
// not a number, and the comparisons made with it fail instead of passing unnoticed.
double shareHoldingBoth(const WeakSpotPicker& picker, const std::vector<WeakSpotPicker::Candidate>& candidates)
{
    int both = 0;
    int all = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        for (const auto& p : picker.pick(candidates, {}, seed)) {
            both += holdsBoth(p.question, QStringLiteral("IV"), QStringLiteral("V")) ? 1 : 0;
            ++all;
        }
    }
    return double(both) / all;
}

// The history is keyed by the chord played, and each wrong answer names the chord given instead. V
// was taken for IV seven times and IV for V six times; the other chords of the pool are right
// throughout, so these two are the only weak ones.
std::map<QString, Answers> confusingIVandV()
{
    return {{QStringLiteral("V"), answers(13, 7, QStringLiteral("IV"))},
            {QStringLiteral("IV"), answers(14, 6, QStringLiteral("V"))},
            {QStringLiteral("I"), answers(20, 0)},
            {QStringLiteral("ii"), answers(20, 0)},
            {QStringLiteral("vi"), answers(20, 0)},
            {QStringLiteral("iii"), answers(20, 0)}};
}

}

TEST(WeakSpotPicker, ConfusedPairsComeFarMoreOftenThanAtRandom)
{
    const WeakSpotPicker picker(confusingIVandV());
    // The count adds both directions: 7 times IV for V and 6 times V for IV.
    EXPECT_EQ(picker.confused(QStringLiteral("V"), QStringLiteral("IV")), 13);
    const auto candidates = pool();
    const double atRandom = 0.2;  // one shape in five holds both
    EXPECT_GT(shareHoldingBoth(picker, candidates), 2 * atRandom);
}

TEST(WeakSpotPicker, TellsWhyAQuestionWasChosen)
{
    const WeakSpotPicker picker(confusingIVandV());
    QString reason;
    // A question with both chords gets the pair as its reason, though V alone would also give one.
    // The next question has V without IV and falls back to the chord's own score; the last has
    // neither, and all its chords were answered right.
    picker.weight(candidate(QStringLiteral("Questions01"), 0, QStringLiteral("I IV V I IV V V I")), &reason);
    EXPECT_EQ(reason, QStringLiteral("has IV and V, which you confused 13 times in your last 20 answers to each"));
    picker.weight(candidate(QStringLiteral("Questions01"), 0, QStringLiteral("I vi ii V I ii V I")), &reason);
    EXPECT_EQ(reason, QStringLiteral("has V, right 13 of the last 20 times"));
    picker.weight(candidate(QStringLiteral("Questions01"), 0, QStringLiteral("I vi I vi ii ii ii I")), &reason);
    EXPECT_EQ(reason, QStringLiteral("review of chords you know"));
}

// Every progression of the course holds V or IV, so strong material is
// what weighs least: the lighter half of the pool.
TEST(WeakSpotPicker, KeepsAFloorOfStrongMaterial)
{
    const WeakSpotPicker picker(confusingIVandV());
    std::vector<double> weights;
    for (const auto& c : pool())
        weights.push_back(picker.weight(c));
    std::sort(weights.begin(), weights.end());
    // With sixty weights this is the one at index 30, the upper of the two middle ones. At least
    // 31 candidates therefore weigh no more than it, ties included.
    const double median = weights[weights.size() / 2];
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const auto picks = picker.pick(pool(), {}, seed);
        ASSERT_EQ(int(picks.size()), WeakSpotPicker::kSetSize);
        // A light question may also come from the weighted draw, so this count is only a lower
        // bound. The picks labelled as review must match the floor exactly.
        const auto strong = std::count_if(picks.begin(), picks.end(), [&](const auto& p) { return p.weight <= median; });
        EXPECT_GE(strong, WeakSpotPicker::kFloor) << "seed " << seed;
        const auto review = std::count_if(picks.begin(), picks.end(),
                                          [](const auto& p) { return p.reason == u"review of chords you know"; });
        EXPECT_EQ(review, WeakSpotPicker::kFloor) << "seed " << seed;
    }
}

TEST(WeakSpotPicker, NeverPicksTheQuestionsLastChecked)
{
    const WeakSpotPicker picker(confusingIVandV());
    QSet<QString> avoid;
    // Four of these rows hold the confused pair, the questions the weights favour, so leaving them
    // out is a real test. The key joins file and row: row 0 of Questions02 may still be picked.
    for (int row : {0, 5, 10, 15, 1})
        avoid.insert(WeakSpotPicker::questionKey(QStringLiteral("Questions01"), row));
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        for (const auto& p : picker.pick(pool(), avoid, seed))
            EXPECT_FALSE(avoid.contains(WeakSpotPicker::questionKey(p.question.file, p.question.row)));
    }
}

TEST(WeakSpotPicker, ASeedGivesOneSet)
{
    const WeakSpotPicker picker(confusingIVandV());
    auto keys = [&](std::uint32_t seed) {
        QStringList out;
        // The keys are listed in pick order, so the same seed must repeat the order as well as the
        // choice.
        for (const auto& p : picker.pick(pool(), {}, seed))
            out << WeakSpotPicker::questionKey(p.question.file, p.question.row);
        return out;
    };
    EXPECT_EQ(keys(7), keys(7));
    EXPECT_NE(keys(7), keys(8));
}

// Three right answers in a row clear a weakness: the chord, and the pairs
// it was confused in, weigh nothing any more.
TEST(WeakSpotPicker, AClearedWeaknessIsNoLongerFavoured)
{
    auto recent = confusingIVandV();
    for (const QString& chord : {QStringLiteral("V"), QStringLiteral("IV")}) {
        Answers& a = recent[chord];
        // Newest answers come first, so the run goes in at the front and resize() cuts the oldest
        // from the back. V's wrong answers only move back three places: its weakness must vanish
        // because of the run, not because the mistakes are forgotten.
        a.insert(a.begin(), 3, ProgressQueries::RecentAnswer{QString(), true});
        a.resize(WeakSpotPicker::kRecent);
    }
    const WeakSpotPicker picker(recent);
    EXPECT_EQ(picker.weakness(QStringLiteral("V")), 0.0);
    EXPECT_EQ(picker.confused(QStringLiteral("V"), QStringLiteral("IV")), 0);
    // With every weight at zero the pick must still return questions, and then without favour: the
    // share falls back to about 12 in 60.
    for (const auto& c : pool())
        EXPECT_EQ(picker.weight(c), 0.0);
    EXPECT_NEAR(shareHoldingBoth(picker, pool()), 0.2, 0.08);
}

// The README promises that three right answers running clear a chord:
// two leave it weak, and so do three with a wrong one among them.
TEST(WeakSpotPicker, AWeaknessClearsAfterExactlyThreeRightAnswersRunning)
{
    // The cases below are written for a run of three; with another value the test stops here.
    ASSERT_EQ(WeakSpotPicker::kClearRun, 3);
    const struct {
        int rightRunning;
        bool cleared;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rightRunning);
        auto recent = confusingIVandV();
        // Newest first: the run, then a wrong answer before it, so that the
        // run is exactly this long.
        for (const QString& chord : {QStringLiteral("V"), QStringLiteral("IV")}) {
            Answers& a = recent[chord];
            const QString other = chord == u"V" ? QStringLiteral("IV") : QStringLiteral("V");
            // The added mistake names the other chord of the pair, so the pair stays confused
            // until the run clears it. For a run of 2 the list starts right, right, wrong.
            a.insert(a.begin(), ProgressQueries::RecentAnswer{other, false});
            a.insert(a.begin(), size_t(c.rightRunning), ProgressQueries::RecentAnswer{QString(), true});
            a.resize(WeakSpotPicker::kRecent);
        }
        const WeakSpotPicker picker(recent);
        EXPECT_EQ(picker.weakness(QStringLiteral("V")) == 0.0, c.cleared);
        EXPECT_EQ(picker.confused(QStringLiteral("V"), QStringLiteral("IV")) == 0, c.cleared);
        QString reason;
        picker.weight(candidate(QStringLiteral("Questions01"), 0, QStringLiteral("I IV V I IV V V I")), &reason);
        EXPECT_EQ(reason.startsWith(QStringLiteral("has IV and V")), !c.cleared) << reason.toStdString();
    }
}

TEST(WeakSpotPicker, ReadsOnlyTheCourseFilesReached)
{
    TestFolder dir;
    FixtureCourse::writeCourse(dir.path(), 4, 3);
    // Four files of three questions are written and two are asked for, hence six.
    const auto questions = WeakSpotPicker::courseQuestions(dir.path(QStringLiteral("ChordQuests")), 2);
    ASSERT_EQ(questions.size(), 6u);
    for (const auto& q : questions) {
        EXPECT_TRUE(q.file == u"Questions01" || q.file == u"Questions02") << q.file.toStdString();
        EXPECT_EQ(q.chords[0], QStringLiteral("I"));
    }
}

// The second course's files come in once one of them is practised, up to
// the furthest practised; the first course's from its first file.
TEST(WeakSpotPicker, ReadsTheFilesReachedOfBothCourses)
{
    // The furthest file counts, not the latest in the list: 05 before 03 gives 5. Names must have
    // the exact form, with two digits and, for Figured, a space, so Questions7 and Figured01 are
    // passed over. Figured 47 counts and Figured 48 does not.
    const struct {
        QStringList practised;
        int first;
        int second;
    } cases[] = {
        {{}, 1, 0},
        {{"Questions05", "Questions03"}, 5, 0},
        {{"Figured 03", "Questions12", "Figured 11", "Figured 07"}, 12, 11},
        {{"WeakSpots", "Week3", "Figured 48", "Figured 1", "Figured01", "Questions7"}, 1, 0},
        {{"Figured 47"}, 1, 47},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.practised.join(QStringLiteral(", ")).toStdString());
        const auto r = WeakSpotPicker::reached(c.practised);
        EXPECT_EQ(r.firstCourse, c.first);
        EXPECT_EQ(r.secondCourse, c.second);
    }

    TestFolder dir;
    const QStringList figured{"I", "V65", "I", "IV6", "V/V", "V", "V7", "I"};
    for (int n = 1; n <= 3; ++n) {
        const QString base = QStringLiteral("Figured %1").arg(n, 2, 10, QLatin1Char('0'));
        FixtureCourse::writeQuestionFile(dir.path(), base,
                                         FixtureCourse::simpleQuestions(base, 2, figured, "G  Maj  figured"));
    }
    const QString folder = dir.path(QStringLiteral("ChordQuests"));
    // Zero, the value for a second course not yet begun, must read nothing even though its files
    // exist.
    EXPECT_TRUE(WeakSpotPicker::secondCourseQuestions(folder, 0).empty());
    const auto questions = WeakSpotPicker::secondCourseQuestions(folder, 2);
    ASSERT_EQ(questions.size(), 4u);
    for (const auto& q : questions) {
        EXPECT_TRUE(q.file == u"Figured 01" || q.file == u"Figured 02") << q.file.toStdString();
        // The figure must survive the reading of the file; V65 may not come back as V.
        EXPECT_EQ(q.chords[1], QStringLiteral("V65"));
        EXPECT_TRUE(q.title.startsWith(QStringLiteral("G  Maj  figured"))) << q.title.toStdString();
    }
}

// A figured chord answered wrong, often as its own root position, is a
// weak spot like any other: the questions that hold it are drawn first.
TEST(WeakSpotPicker, AWeakFiguredChordDrawsTheQuestionsThatHoldIt)
{
    std::vector<WeakSpotPicker::Candidate> candidates = pool();
    for (int i = 0; i < 20; ++i)
        candidates.push_back(candidate(QStringLiteral("Figured 05"), i,
                                       i % 2 ? QStringLiteral("I V65 I IV V43 I V7 I") : QStringLiteral("I I6 ii6 V V7 I V7 I")));
    std::map<QString, Answers> recent = confusingIVandV();
    // V and IV are made strong again, which leaves V65 as the only weak chord. Otherwise the
    // confused pair would draw questions too and blur the share measured below.
    recent[QStringLiteral("V")] = answers(20, 0);
    recent[QStringLiteral("IV")] = answers(20, 0);
    recent[QStringLiteral("V65")] = answers(4, 16, QStringLiteral("V"));
    recent[QStringLiteral("V7")] = answers(20, 0);
    const WeakSpotPicker picker(recent);
    EXPECT_GT(picker.weakness(QStringLiteral("V65")), 0.5);
    int holding = 0;
    int all = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed)
        for (const auto& p : picker.pick(candidates, {}, seed)) {
            ++all;
            if (std::find(p.question.chords.begin(), p.question.chords.end(), QStringLiteral("V65")) != p.question.chords.end()) {
                ++holding;
                // A question with V65 can also fill a review place, so both reasons are allowed.
                EXPECT_TRUE(p.reason.contains(QStringLiteral("V65")) || p.reason == QStringLiteral("review of chords you know"))
                    << p.reason.toStdString();
            }
        }
    // Ten of eighty candidates hold it: about one pick in eight at random.
    EXPECT_GT(double(holding) / all, 0.5);
}
