/*
 * Builds question sets from figured chords, either choosing progressions over a list of chords or
 * taking progressions as given, and finds a key and a voicing for each question. The choosing way
 * first checks that the request can be met, ranks a pool of progressions by difficulty, places
 * them in the least used keys and refuses when it runs out. The other way keeps the given order
 * and turns faults of voicing into warnings. Random numbers all come from the one CourseRandom
 * passed in, so the order of the calls on it shapes the result.
 */
#include "sets/FiguredSetPlanner.h"

#include "course/FiguredPlanner.h"
#include "harmony/CourseRandom.h"
#include "harmony/FiguredGrammar.h"
#include "harmony/FiguredProgressions.h"
#include "sets/RefuseInput.h"

#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace {

using Progression = FiguredGrammar::Progression;

// Fewer progressions than this are all listed; of more, the pool is drawn
// evenly from all of them.
constexpr std::uint64_t kListed = 4096;
// Draws for the pool: a few times the questions, so that progressions
// whose voicing has a fault have others to stand in for them.
constexpr int kPoolFactor = 4;
// Draws can bring a progression the pool already holds, so their number is capped; when the cap is
// reached the pool stays smaller than wanted.
constexpr int kDrawsPerPick = 20;
// The top part of the first chord, as the course voices its questions.
constexpr int kTopLow = 67;
constexpr int kTopHigh = 76;
// Progressions holding a chord not yet heard that are tried before it is
// left unheard: one whose voicings all have a fault is rare.
constexpr int kTriesPerChord = 64;
// Voicings tried for a teacher's own line before its fault is kept.
constexpr int kTries = 4;

QString tonicOf(Tonality::Mode mode) { return mode == Tonality::Mode::Major ? QStringLiteral("I") : QStringLiteral("i"); }

QString keyCount(size_t keys) { return keys == 1 ? QStringLiteral("1 key") : QStringLiteral("%1 keys").arg(keys); }

QString listed(const QStringList& chords) { return chords.join(QStringLiteral(", ")); }

std::vector<FiguredChord> chordsIn(const QStringList& symbols, const Tonality& key)
{
    return FiguredPlanner::chordsOf(symbols, key);
}

struct Voiced {
    std::vector<Voicing> voicing;
    std::vector<VoiceLeadingRules::Fault> faults;
};

Voiced voicingOf(const QStringList& symbols, const Tonality& key, int topTarget)
{
    const std::vector<FiguredChord> chords = chordsIn(symbols, key);
    Voiced v;
    v.voicing = Voicer().voice(chords, topTarget);
    v.faults = FiguredPlanner::faults(chords, v.voicing);
    return v;
}

// The pool the questions are chosen from, the easiest first: every
// progression, or an even draw of them with one for each chord at least.
std::vector<Progression> pool(const FiguredProgressions& all, const QStringList& chords, int count,
                              CourseRandom& random)
{
    std::vector<Progression> out;
    // The limit itself still counts as listed: 4096 progressions are taken whole, 4097 are drawn
    // from.
    if (all.count() <= kListed) {
        out = all.list(size_t(kListed));
    } else {
        QSet<QString> seen;
        // The joined symbols are the key for spotting a repeat; an empty draw is passed over.
        auto add = [&](const std::optional<Progression>& p) {
            if (p && !seen.contains(p->join(QLatin1Char(' ')))) {
                seen.insert(p->join(QLatin1Char(' ')));
                out.push_back(*p);
            }
        };
        // These draws come before the even ones, so that a chord rare among the progressions does
        // not depend on luck to get into the pool.
        for (const QString& chord : chords)
            add(all.draw(random, chord));
        // For 10 questions over 5 chords this is 10 * 4 + 5 = 45 progressions, sought in at most
        // 45 * 20 = 900 even draws.
        const size_t wanted = size_t(count) * kPoolFactor + size_t(chords.size());
        for (size_t n = 0; n < wanted * kDrawsPerPick && out.size() < wanted; ++n)
            add(all.draw(random));
    }
    // The stable sort keeps progressions of equal difficulty in the order they had, so shuffling
    // first makes the choice among them random.
    random.shuffle(out);
    std::stable_sort(out.begin(), out.end(), [](const Progression& a, const Progression& b) {
        return FiguredPlanner::difficulty(a, {}) < FiguredPlanner::difficulty(b, {});
    });
    return out;
}

}

std::vector<FiguredSetQuestion> FiguredSetPlanner::fromChords(const QStringList& chords, Tonality::Mode mode,
                                                              std::span<const ChordTables::Key> keys, int count,
                                                              CourseRandom& random)
{
    if (keys.empty())
        throw std::invalid_argument("no key for the questions");
    const FiguredProgressions all(mode, chords);
    if (all.count() == 0)
        refuseInput(QStringLiteral("the chords %1 allow no progression: every progression starts on %2 and ends on "
                                   "%2 after V or V7")
                        .arg(listed(chords), tonicOf(mode)));
    QStringList unused;
    // All the unusable chords are gathered before refusing, so that one message names them
    // together.
    for (const QString& c : chords)
        if (all.countWith(c) == 0)
            unused << c;
    if (!unused.isEmpty())
        refuseInput(QStringLiteral("no progression of the chords %1 can use %2 under the rules of which chord may "
                                   "follow which")
                        .arg(listed(chords), unused.join(QStringLiteral(", "))));
    // A question is a progression in a key and no such pair comes twice, so 3 progressions in 4
    // keys give at most 12 questions. Faults of voicing can lower this further, which only the
    // placing below finds out.
    const std::uint64_t possible = all.count() * keys.size();
    if (possible < std::uint64_t(count))
        refuseInput(QStringLiteral("the chords %1 allow %2 different progressions, so at most %3 questions in %4; %5 "
                                   "were asked")
                        .arg(listed(chords))
                        .arg(all.count())
                        .arg(possible)
                        .arg(keyCount(keys.size()))
                        .arg(count));

    const std::vector<Progression> ranked = pool(all, chords, count, random);
    // The keys in a shuffled order break the ties of the least used.
    std::vector<size_t> keyOrder(keys.size());
    for (size_t k = 0; k < keys.size(); ++k)
        keyOrder[k] = k;
    random.shuffle(keyOrder);
    std::vector<int> keyUse(keys.size(), 0);
    // A row for each progression of the pool and a column for each key: true once the pair was
    // tried, whether it gave a question or a fault.
    std::vector<std::vector<bool>> inKey(ranked.size(), std::vector<bool>(keys.size(), false));
    std::vector<FiguredSetQuestion> out;
    // The progression in the least used key it has not had whose voicing
    // keeps every rule.
    QString firstFault;
    // Adds at most one question and counts its key; false means that the progression has no
    // untried key left that works. Marking the progression as placed is left to the caller.
    auto place = [&](size_t p) {
        std::vector<size_t> tried = keyOrder;
        // Sorted again at each call because the counts change: with uses of 2, 1 and 1 the second
        // and third keys are tried before the first.
        std::stable_sort(tried.begin(), tried.end(), [&](size_t a, size_t b) { return keyUse[a] < keyUse[b]; });
        for (size_t k : tried) {
            if (inKey[p][k])
                continue;
            inKey[p][k] = true;  // tried: a fault there stays a fault
            FiguredSetQuestion q{ranked[p], keys[k], mode, {}};
            // Each pair gets a single voicing, with one draw for its top note.
            Voiced v = voicingOf(q.progression, q.tonality(), random.uniform(kTopLow, kTopHigh));
            if (!v.faults.empty()) {
                // Only the first fault since the last clear is kept, as the example shown if the
                // chord has to be refused.
                if (firstFault.isEmpty())
                    firstFault = QStringLiteral("%1: %2 in %3")
                                     .arg(q.progression.join(QLatin1Char(' ')), v.faults.front().text,
                                          q.tonality().name());
                continue;
            }
            q.voicing = std::move(v.voicing);
            out.push_back(std::move(q));
            ++keyUse[k];
            return true;
        }
        return false;
    };
    // A progression for every chord not yet heard first, then the rest.
    std::vector<size_t> taken;
    std::vector<bool> placed(ranked.size(), false);
    QSet<QString> heard;
    // One progression marks all its chords as heard, so it can settle several chords at once. The
    // order in taken is the order in which the last loop goes round.
    auto take = [&](size_t k) {
        placed[k] = true;
        taken.push_back(k);
        for (const QString& s : ranked[k])
            heard.insert(s);
    };
    for (const QString& c : chords) {
        int tries = 0;
        firstFault.clear();
        // The walk starts at the easiest progression and ends when the chord is heard, the tries
        // are used up or the set is full. Only progressions that hold the chord and are not yet
        // placed count as tries.
        for (size_t k = 0; k < ranked.size() && tries < kTriesPerChord && !heard.contains(c) && int(out.size()) < count;
             ++k)
            if (!placed[k] && ranked[k].contains(c) && (++tries, place(k)))
                take(k);
        // There was room for it, and every voicing of it broke a rule.
        if (!heard.contains(c) && int(out.size()) < count)
            refuseInput(QStringLiteral("no progression of the chords %1 can use %2 with a voicing that keeps the rules "
                                       "of voice leading (%3)")
                            .arg(listed(chords), c, firstFault));
    }
    // New progressions go in before any is repeated in another key. One that failed in the loop
    // above fails again at once, since its pairs are all marked.
    for (size_t k = 0; k < ranked.size() && int(out.size()) < count; ++k)
        if (!placed[k] && place(k))
            take(k);
    // Each round offers every progression in use one more key. With 3 progressions and 10
    // questions the set grows from 3 to 6, 9 and 10, which takes at least 4 keys. A round that
    // adds nothing ends in a refusal, or the loop would never stop.
    while (int(out.size()) < count) {
        bool more = false;
        for (size_t n = 0; n < taken.size() && int(out.size()) < count; ++n)
            more = place(taken[n]) || more;
        if (!more)
            refuseInput(QStringLiteral("only %1 questions of the chords %2 can be voiced without a fault of voice leading "
                                       "in %3; %4 were asked")
                            .arg(out.size())
                            .arg(listed(chords), keyCount(keys.size()))
                            .arg(count));
    }
    // The questions were placed by chord and difficulty; shuffling keeps that order out of the
    // finished set.
    random.shuffle(out);
    return out;
}

std::vector<FiguredSetQuestion> FiguredSetPlanner::fromProgressions(const std::vector<GivenProgression>& progressions,
                                                                    Tonality::Mode mode,
                                                                    std::span<const ChordTables::Key> keys,
                                                                    CourseRandom& random, QStringList& warnings)
{
    // The key of each line is found with a remainder by the number of keys, so an empty list has
    // to stop here.
    if (keys.empty())
        throw std::invalid_argument("no key for the progressions");
    std::vector<FiguredSetQuestion> out;
    for (size_t n = 0; n < progressions.size(); ++n) {
        const GivenProgression& given = progressions[n];
        // With 3 keys the first four progressions take keys 0, 1, 2 and 0 again.
        FiguredSetQuestion q{given.symbols, keys[n % keys.size()], mode, {}};
        const Tonality key = q.tonality();
        // Each chord is built alone and thrown away, just to see whether it raises an exception;
        // that way the refusal can give its place, counted from 1.
        for (qsizetype c = 0; c < given.symbols.size(); ++c) {
            try {
                FiguredChord(FiguredSymbol::parse(given.symbols[c]), key);
            } catch (const std::invalid_argument& e) {
                refuseInput(QStringLiteral("line %1, chord %2: %3 cannot be written in %4: %5")
                                .arg(given.line)
                                .arg(c + 1)
                                .arg(given.symbols[c], key.name(), QString::fromStdString(e.what())));
            }
        }
        std::vector<VoiceLeadingRules::Fault> faults;
        q = voiced(given.symbols, q.key, mode, random, &faults);
        for (const VoiceLeadingRules::Fault& f : faults)
            warnings << QStringLiteral("line %1, bar %2: %3 in %4; the question is written with it")
                            .arg(given.line)
                            .arg(f.bar + 1)
                            .arg(f.text, key.name());
        out.push_back(std::move(q));
    }
    return out;
}

// Keeps the voicing with the fewest faults and stops at the first that has none. Fault counts of
// 3, 1, 2 and 1 keep the second voicing, since an equal count does not replace the best.
FiguredSetQuestion FiguredSetPlanner::voiced(const QStringList& symbols, ChordTables::Key key, Tonality::Mode mode,
                                             CourseRandom& random, std::vector<VoiceLeadingRules::Fault>* faults)
{
    FiguredSetQuestion q{symbols, key, mode, {}};
    Voiced best;
    for (int t = 0; t < kTries; ++t) {
        Voiced v = voicingOf(symbols, q.tonality(), random.uniform(kTopLow, kTopHigh));
        if (t == 0 || v.faults.size() < best.faults.size())
            best = std::move(v);
        if (best.faults.empty())
            break;
    }
    q.voicing = std::move(best.voicing);
    if (faults)
        *faults = std::move(best.faults);
    return q;
}

QString FiguredSetPlanner::chordList(const std::vector<FiguredSetQuestion>& questions)
{
    // The order comes from the mode of the first question, so an empty set has no table to go by
    // and gives an empty text.
    if (questions.empty())
        return {};
    QStringList used;
    for (const FiguredSetQuestion& q : questions)
        for (const QString& s : q.progression)
            if (!used.contains(s))
                used << s;
    QStringList out;
    // removeAll both tests for the symbol and strikes it out, so what remains in used is what the
    // table lacks, still in order of first use.
    for (const QString& s : FiguredGrammar::symbols(questions.front().mode))
        if (used.removeAll(s) > 0)
            out << s;
    return (out + used).join(QStringLiteral(", "));
}
