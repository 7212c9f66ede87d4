/*
 * Judges and draws eight-bar progressions from two tables of allowed successors, one for each
 * mode. The static methods work on the symbols' text and need no object. The constructor turns the
 * tables into index lookups for one vocabulary: follows_ first, then canEnd_, which is filled
 * backwards out of follows_. draw() walks forward through both, so it does not run into a dead end
 * before the cadence. A six-four depends on the chords on both sides, which a table of pairs
 * cannot express, so problem() and draw() ask sixFourFits() about it separately.
 */
#include "harmony/FiguredGrammar.h"

#include "harmony/CourseRandom.h"
#include "harmony/FiguredSymbol.h"

#include <array>
#include <stdexcept>

namespace {

// One row of a table: a chord and the chords that may come next. A symbol counts as known to a
// mode only if it has a row of its own, so a chord added to some list also needs a row.
struct Successors {
    const char* from;
    const char* to;  // space-separated
};

// The major key. A six-four's entry names every chord it may follow; where
// it may go is sixFourFits()'s question. An applied dominant in first
// inversion has its leading tone in the bass, which rises to the target's
// root: it goes only where that note is in the bass. The tables are UTF-8
// ("viiø7").
constexpr std::array<Successors, 36> kMajor = {{
    {"I", "I6 ii ii6 ii65 IV IV6 IV64 V V6 V64 V7 V65 V43 vi viio6 viio7 viiø7 V/V V6/V V65/V V7/V V/vi V6/vi V65/vi V7/vi V/IV V6/IV V65/IV V7/IV V/ii V6/ii V65/ii V7/ii"},
    {"I6", "ii ii6 ii65 IV V V7 V64 V43 viio6 viio7 viiø7 V/V V6/V V65/V V7/V V/ii V6/ii V65/ii V7/ii"},
    {"ii", "V V7 I64 viio6 V/V V6/V V65/V V7/V"},
    {"ii6", "V V7 V65 V42 I64 viio6 viio7 viiø7 V/V V6/V V65/V V7/V"},
    {"ii65", "V V7 V42 I64"},
    {"IV", "I V V7 ii ii6 ii65 I64 IV6 V42 viio7 viiø7 V/V V6/V V65/V V7/V"},
    {"IV6", "V I64 ii6"},
    {"IV64", "I"},
    {"V", "I vi V7 I6 V42"},
    {"V6", "I V65"},
    {"V64", "I I6"},
    {"V7", "I vi"},
    {"V65", "I"},
    {"V43", "I I6"},
    {"V42", "I6"},
    {"vi", "ii ii6 ii65 IV IV6 V V/V V6/V V65/V V7/V V/ii V6/ii V65/ii V7/ii"},
    {"viio6", "I I6"},
    {"viio7", "I"},
    {"viiø7", "I"},
    {"I64", "V V7 IV IV6"},
    {"V/V", "V I64"},
    {"V6/V", "V I64"},
    {"V65/V", "V I64"},
    {"V7/V", "V I64"},
    {"V/vi", "vi"},
    {"V6/vi", "vi"},
    {"V65/vi", "vi"},
    {"V7/vi", "vi"},
    {"V/IV", "IV IV6"},
    {"V6/IV", "IV"},
    {"V65/IV", "IV"},
    {"V7/IV", "IV IV6"},
    {"V/ii", "ii ii6"},
    {"V6/ii", "ii"},
    {"V65/ii", "ii"},
    {"V7/ii", "ii ii6"},
}};

// The minor key's rows, read by the same rules as the major's. The applied dominants here are
// those of V alone.
constexpr std::array<Successors, 22> kMinor = {{
    {"i", "i6 iio6 iio65 iv iv6 iv64 V V6 V64 V7 V65 V43 VI viio6 viio7 V/V V6/V V65/V V7/V"},
    {"i6", "iio6 iio65 iv V V7 V64 V43 viio6 viio7 V/V V6/V V65/V V7/V"},
    {"iio6", "V V7 V42 i64 viio7"},
    {"iio65", "V V7 V42 i64"},
    {"iv", "i V V7 iio6 iio65 i64 iv6 V42 viio7 V/V V6/V V65/V V7/V"},
    {"iv6", "V i64"},
    {"iv64", "i"},
    {"V", "i VI V7 i6 V42"},
    {"V6", "i V65"},
    {"V64", "i i6"},
    {"V7", "i VI"},
    {"V65", "i"},
    {"V43", "i i6"},
    {"V42", "i6"},
    {"VI", "iio6 iio65 iv iv6 V V/V V6/V V65/V V7/V"},
    {"viio6", "i i6"},
    {"viio7", "i"},
    {"i64", "V V7 iv iv6"},
    {"V/V", "V i64"},
    {"V6/V", "V i64"},
    {"V65/V", "V i64"},
    {"V7/V", "V i64"},
}};

QString tonicOf(Tonality::Mode mode) { return mode == Tonality::Mode::Major ? QStringLiteral("I") : QStringLiteral("i"); }

// A template because the two tables are arrays of different lengths. A symbol without a row gives
// nullptr, which callers take as unknown to the mode.
template <typename Table>
const char* successorsIn(const Table& table, const QString& from)
{
    for (const Successors& s : table)
        if (from == QString::fromUtf8(s.from))
            return s.to;
    return nullptr;
}

const char* successorsOf(const QString& from, Tonality::Mode mode)
{
    return mode == Tonality::Mode::Minor ? successorsIn(kMinor, from) : successorsIn(kMajor, from);
}

bool isSixFour(const QString& s) { return s.endsWith(QStringLiteral("64")); }

// Inversions do not count: V65 or V42 before the last tonic makes no cadence here.
bool isCadential(const QString& s) { return s == QStringLiteral("V") || s == QStringLiteral("V7"); }

}

FiguredGrammar::FiguredGrammar(Tonality::Mode mode, const QStringList& vocabulary)
    : mode_(mode), vocabulary_(vocabulary)
{
    // Checked before any table is built, so a symbol without a row stops the construction and is
    // named in the error.
    for (const QString& s : vocabulary_)
        if (!successorsOf(s, mode_))
            throw std::invalid_argument(
                QStringLiteral("the grammar of the %1 key has no chord %2")
                    .arg(mode_ == Tonality::Mode::Major ? QStringLiteral("major") : QStringLiteral("minor"), s)
                    .toStdString());
    // A symbol listed twice keeps two indices, and draw() then gives it two chances at each step.
    const size_t n = size_t(vocabulary_.size());
    follows_.assign(n, std::vector<bool>(n, false));
    for (size_t s = 0; s < n; ++s)
        for (size_t t = 0; t < n; ++t)
            follows_[s][t] = mayFollow(vocabulary_[qsizetype(s)], vocabulary_[qsizetype(t)], mode_);
    // Backwards from the cadence: bar 6 must hold V or V7 before the tonic.
    canEnd_.assign(kBars, std::vector<bool>(n, false));
    for (size_t s = 0; s < n; ++s)
        canEnd_[kBars - 2][s] = isCadential(vocabulary_[qsizetype(s)]);
    // Each bar reads the one after it, hence the countdown. With I6 and V in the vocabulary, V42
    // cannot end from bar 5, as it leads only to I6 and bar 6 needs V or V7; from bar 4 it can, by
    // V42 I6 V. Bars count from 0. The inner loop stops at the first successor that works.
    for (int bar = kBars - 3; bar >= 0; --bar)
        for (size_t s = 0; s < n; ++s)
            for (size_t t = 0; t < n && !canEnd_[size_t(bar)][s]; ++t)
                canEnd_[size_t(bar)][s] = canEnd_[size_t(bar) + 1][t] && follows_[s][t];
}

bool FiguredGrammar::mayFollow(const QString& from, const QString& to, Tonality::Mode mode)
{
    const char* list = successorsOf(from, mode);
    // Splitting makes the match one of whole symbols: a plain text search for V6 would also hit
    // V65. An unknown chord before gives false, not an error.
    return list && QString::fromUtf8(list).split(QLatin1Char(' ')).contains(to);
}

// Answers only for six-fours and returns false for other chords, so callers test isSixFour()
// first. It does not repeat the pairwise rules: a cadential I64 passes whatever stands before it,
// and mayFollow() judges that move.
bool FiguredGrammar::sixFourFits(const QString& before, const QString& sixFour, const QString& after)
{
    auto is = [](const QString& s, const char* t) { return s == QLatin1String(t); };
    if (is(sixFour, "I64") || is(sixFour, "i64")) {
        const QString sub = is(sixFour, "I64") ? QStringLiteral("IV") : QStringLiteral("iv");
        // Cadential before V; passing between the subdominant's two positions.
        return isCadential(after) || (before == sub + QStringLiteral("6") && after == sub)
               || (before == sub && after == sub + QStringLiteral("6"));
    }
    if (is(sixFour, "V64"))
        return (is(before, "I") && is(after, "I6")) || (is(before, "I6") && is(after, "I"))
               || (is(before, "i") && is(after, "i6")) || (is(before, "i6") && is(after, "i"));
    if (is(sixFour, "IV64") || is(sixFour, "iv64"))
        return before == after && (is(before, "I") || is(before, "i"));
    return false;
}

// Reports the first breach found. The length check comes first because the later ones index fixed
// bars, and bars in the messages count from 1.
QString FiguredGrammar::problem(const Progression& p, Tonality::Mode mode)
{
    if (p.size() != kBars)
        return QStringLiteral("%1 bars, not %2").arg(p.size()).arg(kBars);
    const QString tonic = tonicOf(mode);
    if (p.front() != tonic)
        return QStringLiteral("starts on %1, not on %2").arg(p.front(), tonic);
    if (p.back() != tonic || !isCadential(p[kBars - 2]))
        return QStringLiteral("ends %1 %2, not in a cadence").arg(p[kBars - 2], p.back());
    for (qsizetype bar = 1; bar < p.size(); ++bar) {
        if (!mayFollow(p[bar - 1], p[bar], mode))
            return QStringLiteral("%1 may not follow %2 (bar %3)").arg(p[bar], p[bar - 1]).arg(bar + 1);
        // The test for the last bar must stay in front: it keeps p[bar + 1] from being read past
        // the end.
        if (isSixFour(p[bar]) && (bar + 1 == p.size() || !sixFourFits(p[bar - 1], p[bar], p[bar + 1])))
            return QStringLiteral("%1 is neither cadential, passing nor over a pedal (bar %2)").arg(p[bar]).arg(bar + 1);
    }
    return {};
}

QStringList FiguredGrammar::symbols(Tonality::Mode mode)
{
    QStringList out;
    auto add = [&](const auto& table) {
        for (const Successors& s : table)
            out << QString::fromUtf8(s.from);
    };
    if (mode == Tonality::Mode::Minor)
        add(kMinor);
    else
        add(kMajor);
    return out;
}

// Draws each bar evenly among the chords open to it, which does not make all progressions equally
// likely: one that passes through bars with few choices comes up more often.
std::optional<FiguredGrammar::Progression> FiguredGrammar::draw(CourseRandom& random) const
{
    const qsizetype tonic = vocabulary_.indexOf(tonicOf(mode_));
    // Either the tonic is not in the vocabulary or no path leads from it to a cadence. This does
    // not depend on the random source, so another call gives the same answer.
    if (tonic < 0 || !canEnd_[0][size_t(tonic)])
        return std::nullopt;
    Progression p{vocabulary_[tonic]};
    qsizetype at = tonic;
    for (int bar = 1; bar < kBars - 1; ++bar) {
        std::vector<qsizetype> next;
        for (qsizetype t = 0; t < vocabulary_.size(); ++t)
            if (canEnd_[size_t(bar)][size_t(t)] && follows_[size_t(at)][size_t(t)])
                next.push_back(t);
        // canEnd_ promises a way on from every chord the walk reached.
        if (next.empty())
            throw std::logic_error("the figured grammar's walk found no way to its cadence");
        at = next[size_t(random.uniform(0, int(next.size()) - 1))];
        p << vocabulary_[at];
    }
    // The tonic can be added unchecked: canEnd_ left only V and V7 for bar 6, and both list the
    // tonic as a successor. The walk may still have drawn I V64 I, where each pair is allowed but
    // V64 passes nowhere, and the loop below rejects that.
    p << vocabulary_[tonic];
    // The walk kept every move and the cadence; only a six-four's far side
    // is left to see.
    for (qsizetype bar = 1; bar + 1 < p.size(); ++bar)
        if (isSixFour(p[bar]) && !sixFourFits(p[bar - 1], p[bar], p[bar + 1]))
            return std::nullopt;
    return p;
}
