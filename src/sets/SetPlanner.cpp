/*
 * Turns a set of chords, or a ready list of progressions, into questions that pair a progression
 * with a key. For chords, it enumerates every progression, refuses requests that cannot be met,
 * orders the rest by weak moves and picks from them, then leaves the pairing with keys to
 * LevelPlanner. Ready progressions skip all of that and are paired here. The caller's random
 * source drives the shuffle and is then passed on to the key assignment.
 */
#include "sets/SetPlanner.h"

#include "harmony/CourseRandom.h"
#include "sets/RefuseInput.h"

#include <QStringList>
#include <algorithm>
#include <stdexcept>

using Harmony::Chord;
using Harmony::ChordSet;

namespace {

bool uses(const ChordGrammar::Progression& p, Chord c) { return std::find(p.begin(), p.end(), c) != p.end(); }

}

int SetPlanner::possibleQuestions(ChordSet chords, int keys)
{
    return int(ChordGrammar::enumerate(chords).size()) * keys;
}

std::vector<PlannedQuestion> SetPlanner::fromChords(ChordSet chords, std::span<const ChordTables::Key> keys, int count,
                                                    CourseRandom& random)
{
    std::vector<ChordGrammar::Progression> all = ChordGrammar::enumerate(chords);
    if (all.empty())
        refuseInput(QStringLiteral("the chords %1 allow no progression: every progression starts on I and ends on I after "
                              "V, viio, IV or iv")
                   .arg(chords.list()));
    // One chord that fits nowhere refuses the whole request, even if the others allow enough
    // questions. The picking loop below relies on this: each chord has a progression to find.
    QStringList unused;
    for (int c = 0; c < Harmony::kChords; ++c)
        if (chords.contains(Chord(c))
            && std::none_of(all.begin(), all.end(), [&](const auto& p) { return uses(p, Chord(c)); }))
            unused << QLatin1String(Harmony::symbol(Chord(c)));
    if (!unused.isEmpty())
        refuseInput(QStringLiteral("no progression of the chords %1 can use %2 under the course's rules of which chord "
                              "may follow which")
                   .arg(chords.list(), unused.join(QStringLiteral(", "))));
    // A key given twice would count twice here, so the limit holds only for distinct keys.
    const int possible = int(all.size()) * int(keys.size());
    if (possible < count)
        refuseInput(QStringLiteral("the chords %1 allow %2 different progressions, so at most %3 questions in %4 key%5; "
                              "%6 were asked")
                   .arg(chords.list())
                   .arg(all.size())
                   .arg(possible)
                   .arg(keys.size())
                   .arg(keys.size() == 1 ? QString() : QStringLiteral("s"))
                   .arg(count));

    // The smoothest progressions first (fewest weak moves), equals in a
    // random order.
    random.shuffle(all);
    // The sort must be stable and follow the shuffle, or the random order among equals is lost.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return ChordGrammar::weakMoves(a) < ChordGrammar::weakMoves(b);
    });
    // With 5 progressions, 3 keys and a count of 12, all 5 are chosen and must recur in other
    // keys; a count of 4 chooses 4.
    const size_t distinct = std::min(all.size(), size_t(count));
    std::vector<ChordGrammar::Progression> chosen;
    std::vector<bool> taken(all.size(), false);
    // First a progression for every chord not yet heard, then the rest in
    // order.
    ChordSet heard;
    for (int c = 0; c < Harmony::kChords && chosen.size() < distinct; ++c) {
        if (!chords.contains(Chord(c)) || heard.contains(Chord(c)))
            continue;
        for (size_t k = 0; k < all.size(); ++k)
            if (!taken[k] && uses(all[k], Chord(c))) {
                taken[k] = true;
                chosen.push_back(all[k]);
                // One pick may cover several chords; those are then skipped, which leaves more
                // places for the smoothest progressions.
                for (Chord h : all[k])
                    heard.insert(h);
                break;
            }
    }
    for (size_t k = 0; k < all.size() && chosen.size() < distinct; ++k)
        if (!taken[k])
            chosen.push_back(all[k]);
    return LevelPlanner::assignKeys(chosen, count, keys, random);
}

std::vector<PlannedQuestion> SetPlanner::fromProgressions(const std::vector<ChordGrammar::Progression>& progressions,
                                                          std::span<const ChordTables::Key> keys)
{
    // Also keeps the remainder below from dividing by zero.
    if (keys.empty())
        throw std::invalid_argument("no key for the progressions");
    std::vector<PlannedQuestion> out;
    // Five progressions in two keys take keys 0, 1, 0, 1, 0.
    for (size_t n = 0; n < progressions.size(); ++n)
        out.push_back({progressions[n], keys[n % keys.size()]});
    return out;
}

ChordSet SetPlanner::chordsOf(const std::vector<PlannedQuestion>& questions)
{
    ChordSet set;
    for (const PlannedQuestion& q : questions)
        for (Chord c : q.progression)
            set.insert(c);
    return set;
}
