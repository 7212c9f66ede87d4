/*
 * Checks four-part chords for voice-leading faults and reports each with a message naming the
 * chords concerned. checkProgression() takes the chords in order: the first is checked alone, each
 * later one against its predecessor, and a six-four also against both neighbours. checkChange()
 * runs the pairwise rules, which append to one list, and then checks the arriving chord by itself.
 * Parts are compared by index, bass 0 to soprano 3, so a part is followed by its place in the
 * voicing.
 */
#include "harmony/VoiceLeadingRules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

using Rule = VoiceLeadingRules::Rule;
using Fault = VoiceLeadingRules::Fault;

namespace {

constexpr std::array<const char*, 4> kParts = {"bass", "tenor", "alto", "soprano"};

// The second step brings a negative remainder back into 0 to 11.
int pitchClass(int key) { return ((key % 12) + 12) % 12; }

// The order must match kParts, since the same index picks the part's name in the messages.
std::array<int, 4> parts(const Voicing& v) { return {v.bass, v.upper[0], v.upper[1], v.upper[2]}; }

QString symbolOf(const VoicedChord& c) { return c.chord.symbol().text(); }

bool isSixFour(const VoicedChord& c) { return c.chord.symbol().figure() == FiguredSymbol::Figure::SixFour; }

bool sounds(const VoicedChord& c, int pc)
{
    for (int k : parts(c.voicing))
        if (pitchClass(k) == pc)
            return true;
    return false;
}

void parallels(const VoicedChord& from, const VoicedChord& to, std::vector<Fault>& out)
{
    const auto a = parts(from.voicing);
    const auto b = parts(to.voicing);
    for (size_t x = 0; x < 4; ++x)
        for (size_t y = x + 1; y < 4; ++y) {
            // Taken modulo 12, compound intervals count like simple ones: a twelfth, 19 semitones,
            // gives 7 like a fifth.
            const int before = std::abs(a[y] - a[x]) % 12;
            const int after = std::abs(b[y] - b[x]) % 12;
            // A part that keeps its note makes no parallel, and only octaves or unisons (0) and
            // perfect fifths (7) matter.
            if (a[x] == b[x] || a[y] == b[y] || before != after || (before != 0 && before != 7))
                continue;
            // Both parts have moved by now, so this leaves only motion in the same direction. Bass
            // 48 to 43 under tenor 55 to 62 goes from a fifth to a twelfth in contrary motion and
            // is not reported.
            if ((b[x] > a[x]) != (b[y] > a[y]))
                continue;
            const bool fifths = before == 7;
            out.push_back({fifths ? Rule::ParallelFifths : Rule::ParallelOctaves,
                           QStringLiteral("parallel %1 between the %2 and the %3 (%4 to %5)")
                               .arg(fifths ? QStringLiteral("fifths") : QStringLiteral("octaves"),
                                    QLatin1String(kParts[x]), QLatin1String(kParts[y]), symbolOf(from),
                                    symbolOf(to))});
        }
}

void seventh(const VoicedChord& from, const VoicedChord& to, std::vector<Fault>& out)
{
    if (!from.chord.symbol().hasSeventh())
        return;
    // The same chord in another inversion may pass its seventh to another part.
    if (to.chord.symbol().hasSeventh() && to.chord.root() == from.chord.root())
        return;
    // Index 3 is the seventh, read only after the test above has shown that the chord has one.
    const SpelledNote seventhNote = from.chord.tones()[3];
    // Held into the tonic six-four, the seventh resolves over the V after it.
    const Harmony::Chord next = to.chord.symbol().triad();
    const bool delayed = isSixFour(to) && (next == Harmony::Chord::I || next == Harmony::Chord::i);
    const auto a = parts(from.voicing);
    const auto b = parts(to.voicing);
    for (size_t p = 0; p < 4; ++p) {
        if (pitchClass(a[p]) != seventhNote.pitchClass())
            continue;
        // Positive when the part falls: 65 to 64 gives 1 and passes, while a rise gives a negative
        // number and is reported. Holding the note, 0, passes only when the resolution is delayed.
        const int step = a[p] - b[p];
        if (step == 1 || step == 2 || (delayed && step == 0))
            continue;
        out.push_back({Rule::SeventhNotResolved,
                       QStringLiteral("the seventh of %1 (%2) in the %3 does not resolve down by step")
                           .arg(symbolOf(from), seventhNote.name(), QLatin1String(kParts[p]))});
    }
}

void seventhEntry(const VoicedChord& from, const VoicedChord& to, std::vector<Fault>& out)
{
    if (!to.chord.symbol().hasSeventh())
        return;
    // Between two seventh chords on one root the seventh is already sounding and may change parts
    // freely.
    if (from.chord.symbol().hasSeventh() && from.chord.root() == to.chord.root())
        return;
    const SpelledNote seventhNote = to.chord.tones()[3];
    const auto a = parts(from.voicing);
    const auto b = parts(to.voicing);
    for (size_t p = 0; p < 4; ++p) {
        // Prepared: the same note sounded in the chord before (in the part
        // itself or, exchanged, in another); else its part steps to it.
        const bool prepared = std::find(a.begin(), a.end(), b[p]) != a.end();
        // Preparation compares exact keys, not pitch classes, so the same note an octave away does
        // not count. A step may come from above or below.
        if (pitchClass(b[p]) != seventhNote.pitchClass() || prepared || std::abs(b[p] - a[p]) <= 2)
            continue;
        out.push_back({Rule::SeventhNotPrepared,
                       QStringLiteral("the seventh of %1 (%2) in the %3 is neither prepared nor entered by step")
                           .arg(symbolOf(to), seventhNote.name(), QLatin1String(kParts[p]))});
    }
}

void leadingTone(const VoicedChord& from, const VoicedChord& to, std::vector<Fault>& out)
{
    const auto lt = from.chord.leadingTone();
    if (!lt)
        return;
    const int resolution = (lt->pitchClass() + 1) % 12;
    // If no part of the next chord sounds the resolution, the leading tone has nowhere to rise and
    // the rule is dropped.
    if (!sounds(to, resolution))
        return;
    const bool dominant = from.chord.symbol().triad() == Harmony::Chord::V;
    const int nextFifth = to.chord.pitchClasses()[2];
    const auto a = parts(from.voicing);
    const auto b = parts(to.voicing);
    for (size_t p = 0; p < 4; ++p) {
        // The rise must be one semitone within the same part; reaching the resolution in another
        // octave does not count.
        if (pitchClass(a[p]) != lt->pitchClass() || b[p] == a[p] + 1)
            continue;
        const bool inner = p == 1 || p == 2;
        // An inner part of a V chord, applied ones included, may fall to the fifth of the next
        // chord instead: from G to C, 59 may drop to 55. In the bass or soprano the same fall is
        // reported.
        if (dominant && inner && b[p] < a[p] && pitchClass(b[p]) == nextFifth)
            continue;
        // A semitone up is the next letter; a double sharp's is a sharp.
        const QString up = SpelledNote::onLetter(lt->letter() + 1, resolution).value_or(*lt).name();
        out.push_back({Rule::LeadingToneNotResolved,
                       QStringLiteral("the leading tone of %1 (%2) in the %3 does not rise to %4")
                           .arg(symbolOf(from), lt->name(), QLatin1String(kParts[p]), up)});
    }
}

void applied(const VoicedChord& from, const VoicedChord& to, std::vector<Fault>& out)
{
    const auto target = from.chord.symbol().target();
    // The target is tested first because targetRoot() is dereferenced only when there is one.
    // Comparing roots alone accepts the target in any inversion or quality.
    if (!target || to.chord.root() == *from.chord.targetRoot())
        return;
    // V/V may reach V through the cadential six-four, which delays it.
    const Harmony::Chord next = to.chord.symbol().triad();
    if (*target == Harmony::Chord::V && isSixFour(to) && (next == Harmony::Chord::I || next == Harmony::Chord::i))
        return;
    out.push_back({Rule::AppliedNotResolved, QStringLiteral("%1 goes to %2, not to its target %3")
                                                 .arg(symbolOf(from), symbolOf(to),
                                                      QLatin1String(Harmony::symbol(*target)))});
}

}

std::vector<Fault> VoiceLeadingRules::checkChord(const VoicedChord& chord)
{
    std::vector<Fault> out;
    const auto lt = chord.chord.leadingTone();
    if (!lt)
        return out;
    int n = 0;
    // Counts by pitch class, so the leading tone in two octaves is doubled; a chord without it
    // passes.
    for (int k : parts(chord.voicing))
        n += pitchClass(k) == lt->pitchClass();
    if (n > 1)
        out.push_back({Rule::DoubledLeadingTone, QStringLiteral("the leading tone of %1 (%2) is doubled")
                                                     .arg(symbolOf(chord), lt->name())});
    return out;
}

std::vector<Fault> VoiceLeadingRules::checkChange(const VoicedChord& from, const VoicedChord& to)
{
    std::vector<Fault> out;
    parallels(from, to, out);
    seventh(from, to, out);
    seventhEntry(from, to, out);
    leadingTone(from, to, out);
    applied(from, to, out);
    // Only the arriving chord is checked, since the one before was checked on its own arrival;
    // doing both would report a doubling twice.
    for (Fault& f : checkChord(to))
        out.push_back(std::move(f));
    return out;
}

std::vector<Fault> VoiceLeadingRules::checkSixFour(const VoicedChord& before, const VoicedChord& sixFour,
                                                   const VoicedChord& after)
{
    const int b0 = before.voicing.bass;
    const int b1 = sixFour.voicing.bass;
    const int b2 = after.voicing.bass;
    const Harmony::Chord triad = sixFour.chord.symbol().triad();
    const bool tonic = (triad == Harmony::Chord::I || triad == Harmony::Chord::i) && !sixFour.chord.symbol().target();
    const bool toDominant = after.chord.symbol().triad() == Harmony::Chord::V && !after.chord.symbol().target();
    // Pitch classes are compared here, so the bass may leap an octave into V, as from 55 to 43.
    // The held bass below needs the same key three times.
    const bool cadential = tonic && toDominant && pitchClass(b2) == pitchClass(b1);
    const bool pedal = b0 == b1 && b1 == b2;
    const int in = b1 - b0;
    const int on = b2 - b1;
    // The bass must move on in one direction by one or two semitones each time: 48, 50, 52 passes,
    // 48, 50, 48 does not. The test on != 0 is needed because a falling step followed by a held
    // note would otherwise count as one direction.
    const bool passing = in != 0 && std::abs(in) <= 2 && std::abs(on) <= 2 && (in > 0) == (on > 0) && on != 0;
    if (cadential || pedal || passing)
        return {};
    return {{Rule::SixFourUnprepared,
             QStringLiteral("%1 is neither cadential, passing nor over a held bass (%2 %1 %3)")
                 .arg(symbolOf(sixFour), symbolOf(before), symbolOf(after))}};
}

std::vector<Fault> VoiceLeadingRules::checkProgression(const std::vector<VoicedChord>& chords)
{
    std::vector<Fault> out;
    // Stamps each fault with its place in the progression, counted from 0; faults in a change go
    // to the chord arrived at.
    const auto add = [&](std::vector<Fault> faults, size_t bar) {
        for (Fault& f : faults) {
            f.bar = int(bar);
            out.push_back(std::move(f));
        }
    };
    for (size_t n = 0; n < chords.size(); ++n) {
        add(n == 0 ? checkChord(chords[n]) : checkChange(chords[n - 1], chords[n]), n);
        if (!isSixFour(chords[n]))
            continue;
        // The first and last chords lack a neighbour, so they are reported here and checkSixFour()
        // is called only where n - 1 and n + 1 both exist.
        if (n == 0 || n + 1 == chords.size())
            add({{Rule::SixFourUnprepared,
                  QStringLiteral("%1 needs a chord on either side").arg(symbolOf(chords[n]))}},
                n);
        else
            add(checkSixFour(chords[n - 1], chords[n], chords[n + 1]), n);
    }
    return out;
}
