/*
 * Counts, lists and draws the progressions a vocabulary allows, without trial and error. The
 * constructor reduces FiguredGrammar's rules to lookups by vocabulary index, and ways() uses them
 * to count, from the last bar backwards, how many endings each situation has. count() and
 * countWith() read one entry of that table, list() uses it to skip dead ends, and draw() uses it
 * as weights. A situation is the bar, the chord before, the chord itself and whether a wanted
 * chord has already sounded; the chord before is needed because a six-four is judged by both
 * neighbours.
 */
#include "harmony/FiguredProgressions.h"

#include "harmony/CourseRandom.h"

#include <limits>
#include <stdexcept>

namespace {

constexpr int kBars = FiguredGrammar::kBars;

// Stops at the largest value instead of wrapping, so a huge count cannot turn into zero and be
// read as no way on.
std::uint64_t plus(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// Evenly in 0..total-1, from draws of 30 bits.
std::uint64_t below(CourseRandom& random, std::uint64_t total)
{
    // The total must be at least 1. draw() sees to that: it returns early on a zero count and
    // afterwards stands only on chords with a positive one.
    if (total <= std::uint64_t(std::numeric_limits<int>::max()))
        return std::uint64_t(random.uniform(0, int(total - 1)));
    // Rejection over whole 60-bit blocks keeps it even.
    constexpr std::uint64_t kSpan = std::uint64_t(1) << 60;
    // In small numbers: with a span of 10 and a total of 3 the limit is 9, and 0..8 hold each
    // remainder three times; letting 9 in would favour 0.
    const std::uint64_t limit = total >= kSpan ? kSpan : kSpan - kSpan % total;
    for (;;) {
        const std::uint64_t x = (std::uint64_t(random.uniform(0, (1 << 30) - 1)) << 30)
                                | std::uint64_t(random.uniform(0, (1 << 30) - 1));
        if (x < limit)
            return x % total;
    }
}

}

FiguredProgressions::FiguredProgressions(Tonality::Mode mode, const QStringList& vocabulary)
    : mode_(mode), vocabulary_(vocabulary)
{
    // A symbol listed twice would have two indices, and each progression using it would be counted
    // and listed more than once.
    vocabulary_.removeDuplicates();
    // The grammar names what it does not know.
    const FiguredGrammar grammar(mode_, vocabulary_);
    const int n = int(vocabulary_.size());
    // Stays -1 when the vocabulary lacks the tonic. The public methods test for that before using
    // it as an index.
    tonic_ = int(vocabulary_.indexOf(mode_ == Tonality::Mode::Major ? QStringLiteral("I") : QStringLiteral("i")));
    follows_.assign(size_t(n), std::vector<bool>(size_t(n), false));
    sixFour_.assign(size_t(n), false);
    cadential_.assign(size_t(n), false);
    sixFourFits_.assign(size_t(n), {});
    for (int s = 0; s < n; ++s) {
        const QString& from = vocabulary_[s];
        sixFour_[size_t(s)] = from.endsWith(QStringLiteral("64"));
        cadential_[size_t(s)] = from == QStringLiteral("V") || from == QStringLiteral("V7");
        for (int t = 0; t < n; ++t)
            follows_[size_t(s)][size_t(t)] = FiguredGrammar::mayFollow(from, vocabulary_[t], mode_);
    }
    // Indexed by six-four, chord before, chord after. Other chords keep an empty table, so mayGo()
    // must look at sixFour_ before reading here.
    for (int c = 0; c < n; ++c) {
        if (!sixFour_[size_t(c)])
            continue;
        sixFourFits_[size_t(c)].assign(size_t(n), std::vector<bool>(size_t(n), false));
        for (int b = 0; b < n; ++b)
            for (int a = 0; a < n; ++a)
                sixFourFits_[size_t(c)][size_t(b)][size_t(a)] =
                    FiguredGrammar::sixFourFits(vocabulary_[b], vocabulary_[c], vocabulary_[a]);
    }
}

// Flattens the four coordinates into one offset. The chord before has n + 1 values, where n means
// there is none, as in bar 0. With n = 3, index(1, 2, 0, true) is ((1 * 4 + 2) * 3 + 0) * 2 + 1 =
// 37.
std::size_t FiguredProgressions::index(int bar, int before, int chord, bool held) const
{
    const size_t n = size_t(vocabulary_.size());
    return ((size_t(bar) * (n + 1) + size_t(before)) * n + size_t(chord)) * 2 + (held ? 1 : 0);
}

bool FiguredProgressions::mayGo(int before, int chord, int next) const
{
    if (!follows_[size_t(chord)][size_t(next)])
        return false;
    if (!sixFour_[size_t(chord)])
        return true;
    // A six-four with no chord before it has nothing to be judged by and is refused.
    return before < int(vocabulary_.size()) && sixFourFits_[size_t(chord)][size_t(before)][size_t(next)];
}

// Builds the table for one wanted chord on first use and keeps it in ways_; -1 means no chord is
// wanted. An entry is the number of ways to fill the bars after this one, up to a valid end.
const FiguredProgressions::Ways& FiguredProgressions::ways(int held) const
{
    if (const auto known = ways_.find(held); known != ways_.end())
        return known->second;
    const int n = int(vocabulary_.size());
    Ways& w = ways_[held];
    w.held = held;
    w.ways.assign(size_t(kBars) * size_t(n + 1) * size_t(n) * 2, 0);
    if (tonic_ < 0)
        return w;
    // The last bar: the tonic after V or V7.
    for (int b = 0; b < n; ++b)
        for (bool h : {false, true})
            if (cadential_[size_t(b)] && follows_[size_t(b)][size_t(tonic_)] && (h || held < 0 || held == tonic_))
                w.ways[index(kBars - 1, b, tonic_, h)] = 1;
    for (int bar = kBars - 2; bar >= 0; --bar)
        for (int b = 0; b <= n; ++b)
            for (int c = 0; c < n; ++c)
                for (bool h : {false, true}) {
                    std::uint64_t sum = 0;
                    // The flag only ever turns on, so a progression that holds the wanted chord
                    // several times still counts once. In bar 6 the sum is 1 for V or V7 and 0 for
                    // the rest, because only the tonic has an entry in the last bar.
                    for (int t = 0; t < n; ++t)
                        if (mayGo(b, c, t))
                            sum = plus(sum, w.ways[index(bar + 1, c, t, h || t == held)]);
                    w.ways[index(bar, b, c, h)] = sum;
                }
    return w;
}

std::uint64_t FiguredProgressions::count() const
{
    if (tonic_ < 0)
        return 0;
    return ways(-1).ways[index(0, int(vocabulary_.size()), tonic_, false)];
}

std::uint64_t FiguredProgressions::countWith(const QString& symbol) const
{
    const int held = int(vocabulary_.indexOf(symbol));
    if (tonic_ < 0 || held < 0)
        return 0;
    // The opening tonic already meets a wish for the tonic, so the flag starts on in that case.
    return ways(held).ways[index(0, int(vocabulary_.size()), tonic_, held == tonic_)];
}

// Gives the progressions in the order of the vocabulary's indices, at most limit of them. at[bar]
// holds the last choice tried in that bar and -1 stands for none yet, so stepping back to a bar
// resumes just after its previous choice.
std::vector<FiguredProgressions::Progression> FiguredProgressions::list(std::size_t limit) const
{
    std::vector<Progression> out;
    if (tonic_ < 0 || limit == 0)
        return out;
    const Ways& w = ways(-1);
    const int n = int(vocabulary_.size());
    // Depth first, only into chords from which the progression can end.
    std::vector<int> at(kBars, -1);
    at[0] = tonic_;
    if (w.ways[index(0, n, tonic_, false)] == 0)
        return out;
    int bar = 1;
    at[1] = -1;
    while (bar > 0 && out.size() < limit) {
        const int before = bar >= 2 ? at[size_t(bar) - 2] : n;
        const int chord = at[size_t(bar) - 1];
        int next = at[size_t(bar)] + 1;
        while (next < n && !(mayGo(before, chord, next) && w.ways[index(bar, chord, next, false)] > 0))
            ++next;
        // No choice is left in this bar, so the one before moves on. Reaching bar 0 ends the
        // search, since the opening tonic is fixed.
        if (next == n) {
            --bar;
            continue;
        }
        at[size_t(bar)] = next;
        if (bar == kBars - 1) {
            Progression p;
            for (int c : at)
                p << vocabulary_[c];
            out.push_back(p);
        } else {
            ++bar;
            at[size_t(bar)] = -1;
        }
    }
    return out;
}

// Weights each step by the endings behind it, so every progression has the same chance, unlike in
// FiguredGrammar::draw(). No second try is needed, as six-fours are already part of the counts.
std::optional<FiguredProgressions::Progression> FiguredProgressions::draw(CourseRandom& random,
                                                                          const QString& holding) const
{
    const int held = holding.isEmpty() ? -1 : int(vocabulary_.indexOf(holding));
    if (tonic_ < 0 || (!holding.isEmpty() && held < 0))
        return std::nullopt;
    const Ways& w = ways(held);
    const int n = int(vocabulary_.size());
    bool h = held == tonic_;
    if (w.ways[index(0, n, tonic_, h)] == 0)
        return std::nullopt;
    Progression p{vocabulary_[tonic_]};
    int before = n;
    int chord = tonic_;
    for (int bar = 1; bar < kBars; ++bar) {
        std::uint64_t pick = below(random, w.ways[index(bar - 1, before, chord, h)]);
        int next = 0;
        // Each successor owns as many numbers as it has endings. With counts 5, 0 and 3, picks 0
        // to 4 take the first and 5 to 7 the third. The test and the flag must match those in
        // ways(), or the parts would not add up to the total.
        for (; next < n; ++next) {
            if (!mayGo(before, chord, next))
                continue;
            const std::uint64_t ways = w.ways[index(bar, chord, next, h || next == held)];
            if (pick < ways)
                break;
            pick -= ways;
        }
        // The counts above add up to the total drawn from.
        if (next == n)
            throw std::logic_error("the figured progressions' counts do not add up");
        h = h || next == held;
        before = chord;
        chord = next;
        p << vocabulary_[chord];
    }
    return p;
}
