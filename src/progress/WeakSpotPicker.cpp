/*
 * Scores course questions by how badly their chords were answered and draws a practice set from
 * them. The caller gets the last file of each course from reached(), loads candidates with
 * courseQuestions() and secondCourseQuestions(), and passes them to pick(), which scores each
 * through weight() and draws in two rounds. The scores rest on recent_, which is set in the
 * constructor and only read afterwards. A chord that is cleared() adds nothing to them as the
 * chord played.
 */
#include "WeakSpotPicker.h"

#include "course/FiguredLevelTable.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"
#include "questions/LevelTable.h"

#include <QDir>
#include <algorithm>
#include <exception>
#include <random>

namespace {

// Uniform in [0, 1) from the generator's raw output, the same on every
// platform (the standard distributions are not).
double uniform(std::mt19937& random) { return double(random() >> 5) / double(1u << 27); }

constexpr double kPairWeight = 0.25;  // per confusion of two chords the progression holds
constexpr int kMaxQuestionsPerFile = 128;

}

WeakSpotPicker::WeakSpotPicker(std::map<QString, std::vector<ProgressQueries::RecentAnswer>> recent)
    : recent_(std::move(recent))
{
}

// Looks at the first kClearRun entries only, so each list in recent_ must have its newest answer
// in front. Fewer than three answers cannot clear a chord.
bool WeakSpotPicker::cleared(const QString& chord) const
{
    const auto it = recent_.find(chord);
    if (it == recent_.end() || int(it->second.size()) < kClearRun)
        return false;
    for (int i = 0; i < kClearRun; ++i) {
        if (!it->second[size_t(i)].correct)
            return false;
    }
    return true;
}

// The share of wrong answers: 15 right of 20 gives 1 - 15/20 = 0.25. The test for an empty list
// also guards the division.
double WeakSpotPicker::weakness(const QString& chord) const
{
    const auto it = recent_.find(chord);
    if (it == recent_.end() || it->second.empty() || cleared(chord))
        return 0.0;
    int right = 0;
    for (const auto& a : it->second)
        right += a.correct ? 1 : 0;
    return 1.0 - double(right) / double(it->second.size());
}

int WeakSpotPicker::confused(const QString& a, const QString& b) const
{
    // Counts one direction. When one chord is cleared, only the answers to it drop out; wrong
    // answers to the other still count.
    auto count = [this](const QString& played, const QString& answered) {
        const auto it = recent_.find(played);
        if (it == recent_.end() || cleared(played))
            return 0;
        return int(std::count_if(it->second.begin(), it->second.end(),
                                 [&](const auto& r) { return !r.correct && r.answeredRoman == answered; }));
    };
    return count(a, b) + count(b, a);
}

double WeakSpotPicker::weight(const Candidate& c, QString* reason) const
{
    // A chord that the progression repeats counts once, so repetition does not raise the weight.
    QStringList distinct;
    for (const QString& chord : c.chords) {
        if (!chord.isEmpty() && !distinct.contains(chord))
            distinct << chord;
    }
    double w = 0;
    QString weakest;
    for (const QString& chord : distinct) {
        w += weakness(chord);
        if (weakness(chord) > 0 && (weakest.isEmpty() || weakness(chord) > weakness(weakest)))
            weakest = chord;
    }
    int bestPair = 0;
    QString pairText;
    for (int i = 0; i < distinct.size(); ++i) {
        for (int j = i + 1; j < distinct.size(); ++j) {
            const int n = confused(distinct[i], distinct[j]);
            // With weaknesses 0.25 and 0.4 and 4 confusions between the two chords, the weight is
            // 0.25 + 0.4 + 0.25 * 4 = 1.65. The sum has no upper limit of 1.
            w += kPairWeight * n;
            if (n > bestPair) {
                bestPair = n;
                // Over the answers that count here, which are not the
                // Confusions page's: the window says so.
                pairText = QStringLiteral("has %1 and %2, which you confused %3 %4 in your last %5 answers to each")
                               .arg(distinct[i], distinct[j])
                               .arg(n)
                               .arg(n == 1 ? QStringLiteral("time") : QStringLiteral("times"))
                               .arg(kRecent);
            }
        }
    }
    if (reason) {
        // A confused pair goes before a weak chord as the reason, whichever of them added more to
        // the weight.
        if (bestPair > 0) {
            *reason = pairText;
        } else if (!weakest.isEmpty()) {
            // at() finds its entry: weakest is set only for a chord with weakness above 0, which
            // needs answers in recent_.
            const auto& answers = recent_.at(weakest);
            const auto right = std::count_if(answers.begin(), answers.end(), [](const auto& a) { return a.correct; });
            *reason = QStringLiteral("has %1, right %2 of the last %3 times").arg(weakest).arg(right).arg(answers.size());
        } else {
            *reason = QStringLiteral("review of chords you know");
        }
    }
    return w;
}

std::vector<WeakSpotPicker::Pick> WeakSpotPicker::pick(const std::vector<Candidate>& candidates,
                                                       const QSet<QString>& avoid, std::uint32_t seed) const
{
    // A seed repeats its set only for the same candidates in the same order, since the draws pick
    // by position in pool.
    std::mt19937 random(seed);
    std::vector<Pick> pool;
    for (const Candidate& c : candidates) {
        if (avoid.contains(questionKey(c.file, c.row)))
            continue;
        Pick p{c, 0, {}};
        p.weight = weight(c, &p.reason);
        pool.push_back(std::move(p));
    }
    std::vector<Pick> chosen;
    // Erasing shifts the later entries down, so an index into pool found before this call must not
    // be used after it.
    auto take = [&](size_t i) {
        chosen.push_back(std::move(pool[i]));
        pool.erase(pool.begin() + qsizetype(i));
    };
    // The weighted part: drawn without replacement, in proportion to weight.
    const int weighted = kSetSize - kFloor;
    while (int(chosen.size()) < weighted) {
        double sum = 0;
        for (const Pick& p : pool)
            sum += p.weight;
        // No weak question is left, or the pool is empty; the loop further down then fills the
        // set.
        if (sum <= 0)
            break;
        // Walks the weights until at falls inside one. With weights 1, 0, 3 and a draw of 0.5, at
        // starts at 2, drops to 1 after the first, passes the zero, and lands on the third.
        double at = uniform(random) * sum;
        size_t i = 0;
        for (; i + 1 < pool.size(); ++i) {
            if (pool[i].weight > 0 && at < pool[i].weight)
                break;
            at -= pool[i].weight;
        }
        // The sum was above 0, so stepping back meets a positive weight before the start of pool.
        while (pool[i].weight <= 0)  // rounding at the end of the range
            --i;
        take(i);
    }
    // The floor, and whatever the weights left over: drawn evenly from the
    // lighter half of what is left, the strongest material.
    int floor = 0;
    while (int(chosen.size()) < kSetSize && !pool.empty()) {
        std::vector<double> weights;
        for (const Pick& p : pool)
            weights.push_back(p.weight);
        // Works on a copy, because nth_element reorders its range. Weights 0, 0, 1, 2 give the
        // median 1 and three strong questions; as the median itself passes the <= test, strong is
        // not empty even when all weights are equal.
        std::nth_element(weights.begin(), weights.begin() + qsizetype(weights.size() / 2), weights.end());
        const double median = weights[weights.size() / 2];
        std::vector<size_t> strong;
        for (size_t i = 0; i < pool.size(); ++i) {
            if (pool[i].weight <= median)
                strong.push_back(i);
        }
        const size_t i = strong[size_t(uniform(random) * double(strong.size()))];
        // Only the first kFloor draws are named as review. Further ones, made when the weighted
        // round fell short, keep the reason from weight().
        if (floor++ < kFloor)
            pool[i].reason = QStringLiteral("review of chords you know");
        take(i);
    }
    return chosen;
}

std::vector<WeakSpotPicker::Candidate> WeakSpotPicker::courseQuestions(const QString& questionFolder, int reached)
{
    std::vector<Candidate> out;
    // The second bound caps reached, which can be as high as 99 when taken from a two-digit file
    // name.
    for (int n = 1; n <= reached && n <= 77; ++n)
        addQuestionsOf(questionFolder, LevelTable::fileBase(n), out);
    return out;
}

std::vector<WeakSpotPicker::Candidate> WeakSpotPicker::secondCourseQuestions(const QString& questionFolder, int reached)
{
    std::vector<Candidate> out;
    for (int n = 1; n <= reached && n <= FiguredLevelTable::fileCount(); ++n)
        addQuestionsOf(questionFolder, FiguredLevelTable::fileBase(n), out);
    return out;
}

WeakSpotPicker::Reached WeakSpotPicker::reached(const QStringList& practised)
{
    Reached r;
    for (const QString& file : practised) {
        // "Questions07" has 11 characters and mid(9) leaves "07", so 7. An ending that is no
        // number gives 0, which max() passes over.
        if (file.startsWith(QLatin1String("Questions")) && file.size() == 11)
            r.firstCourse = std::max(r.firstCourse, file.mid(9).toInt());
        if (const auto n = FiguredLevelTable::fileNumberOf(file))
            r.secondCourse = std::max(r.secondCourse, *n);
    }
    return r;
}

void WeakSpotPicker::addQuestionsOf(const QString& questionFolder, const QString& file, std::vector<Candidate>& out)
{
    CellTable table;
    try {
        GridFile::load(QDir(questionFolder).filePath(file + QStringLiteral(".zav")), table, kMaxQuestionsPerFile);
    } catch (const std::exception&) {
        return;
    }
    for (int row = 0; row < table.RowCount(); ++row) {
        Candidate c{file, row, {}, table.cell(9, row).trimmed()};
        bool complete = true;
        // Columns 1 to 8 hold the chords and column 9 the title. A row with an empty chord is left
        // out, but the others keep their row number in the file, which questionKey() relies on.
        for (int i = 0; i < 8; ++i) {
            c.chords[size_t(i)] = table.cell(i + 1, row).trimmed();
            complete = complete && !c.chords[size_t(i)].isEmpty();
        }
        if (complete)
            out.push_back(std::move(c));
    }
}
