/*
 * Builds short songs for comparing chords, and works out from a question how they should sound.
 * settingAt() takes tempo, instrument and register from one bar; the text of an answer becomes a
 * chord through chordOf() or figuredOf(). The song functions then choose four-part voicings to
 * suit that setting, ChordSong writes them one after another on a single track, and
 * MidiFile::parse() reads the bytes back where a MidiFile is wanted. In a pair the right chord is
 * voiced first, because the answered one is chosen by how it leads into it.
 */
#include "playback/ListeningSongs.h"

#include "answering/FiguredAnswers.h"
#include "course/QuestionMidi.h"

#include "answering/ChordTables.h"
#include "playback/BarExcerpt.h"
#include "playback/MidiWriter.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

using Harmony::Quality;

namespace {

constexpr std::int64_t kQuarter = ListeningSongs::kTicksPerQuarter;
// Notes struck this close together sound as one chord.
constexpr std::int64_t kTogetherUs = 30000;

// The second addition brings negative keys into 0 to 11: -1 % 12 is -1 in C++, and the result here
// is 11.
int pitchClass(int key) { return ((key % 12) + 12) % 12; }

// A song of one piano-like track: the question's tempo and instrument, 4/4,
// the parts at the course's velocities.
class ChordSong {
public:
    explicit ChordSong(const ListeningSongs::Setting& at)
        : midi_(ListeningSongs::kTicksPerQuarter)
    {
        track_ = midi_.addTrack();
        midi_.timeSignature(track_, 0, 4, 2);
        midi_.tempo(track_, 0, int(std::clamp<std::uint32_t>(at.usPerQuarter, 1, 0xFFFFFF)));
        midi_.programChange(track_, 0, 0, std::clamp(at.program, 0, 127));
        midi_.controlChange(track_, 0, 0, 7, 100);
        midi_.controlChange(track_, 0, 0, 10, 64);
    }

    void chord(const Voicing& v, std::int64_t length)
    {
        midi_.note(track_, tick_, length, 0, v.bass, QuestionMidi::kVelocityBass);
        midi_.note(track_, tick_, length, 0, v.upper[0], QuestionMidi::kVelocityInner);
        midi_.note(track_, tick_, length, 0, v.upper[1], QuestionMidi::kVelocityInner);
        midi_.note(track_, tick_, length, 0, v.upper[2], QuestionMidi::kVelocityTop);
        tick_ += length;
    }
    void rest(std::int64_t length) { tick_ += length; }

    QByteArray bytes()
    {
        // Ending the track at tick_ rather than at the last note keeps a closing rest: the parser
        // takes the file's length from its latest event, the end of track included.
        midi_.endOfTrack(track_, tick_);
        return midi_.bytes();
    }

private:
    MidiWriter midi_;
    int track_ = 0;
    std::int64_t tick_ = 0;
};

// True when the root is in the bass and no upper part strays from the chord. tones[0] must be the
// root, as Chord::tones() orders it; doubled or left-out tones do not matter.
bool sameTones(const Voicing& v, const std::array<int, 3>& tones)
{
    if (pitchClass(v.bass) != tones[0])
        return false;
    for (int u : v.upper)
        if (std::find(tones.begin(), tones.end(), pitchClass(u)) == tones.end())
            return false;
    return true;
}

// Every symbol of the figured vocabulary, the plain triads first: a text
// two symbols show alike ("C": I and V/IV) sounds the same either way.
const QStringList& figuredVocabulary()
{
    static const QStringList symbols = [] {
        QStringList out;
        const char* figures[] = {"", "6", "64", "7", "65", "43", "42"};
        for (const char* f : figures)
            for (int c = 0; c < Harmony::kChords; ++c) {
                const QString triad = QLatin1String(Harmony::symbol(Harmony::Chord(c)));
                out << triad + QLatin1String(f);
                // Triads ending in "o" are listed a second time with "ø" in its place, before the
                // same figure.
                if (triad.endsWith(QLatin1Char('o')))
                    out << triad.chopped(1) + QChar(0x00F8) + QLatin1String(f);
            }
        for (const char* v : {"V", "V7", "V6", "V65", "V64", "V43", "V42"})
            for (int c = 0; c < Harmony::kChords; ++c)
                out << QLatin1String(v) + QLatin1Char('/') + QLatin1String(Harmony::symbol(Harmony::Chord(c)));
        return out;
    }();
    return symbols;
}

std::optional<FiguredChord> figuredChord(const QString& symbol, const Tonality& key)
{
    // A vocabulary entry that raises invalid_argument counts as no chord, so figuredOf() goes on
    // to the next one instead of ending with an exception.
    try {
        return FiguredChord(FiguredSymbol::parse(symbol), key);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

bool sameChord(const Voicing& v, const FiguredChord& chord)
{
    const std::vector<int> tones = chord.pitchClasses();
    // Unlike in sameTones(), the bass is held to the chord's own bass, so the same tones over
    // another bass are refused.
    if (pitchClass(v.bass) != chord.bass().pitchClass())
        return false;
    for (int u : v.upper)
        if (std::find(tones.begin(), tones.end(), pitchClass(u)) == tones.end())
            return false;
    return true;
}

}

// D minor, root 2, gives {2, 5, 9}; B diminished, root 11, wraps round to {11, 2, 5}. The root
// stays first, which sameTones() relies on.
std::array<int, 3> ListeningSongs::Chord::tones() const
{
    const int third = quality == Quality::Major ? 4 : 3;
    const int fifth = quality == Quality::Diminished ? 6 : 7;
    return {pitchClass(root), pitchClass(root + third), pitchClass(root + fifth)};
}

ListeningSongs::Setting ListeningSongs::settingAt(const MidiFile& question, int bar, ChordTables::Key key)
{
    Setting at;
    at.key = key;
    // The tempo map is in time order, so the last change at or before the bar's start wins; a
    // change inside the bar is not taken.
    const std::int64_t start = question.barStartUs(std::max(0, bar));
    for (const TempoChange& t : question.tempoMap())
        if (t.timeUs <= start)
            at.usPerQuarter = t.usPerQuarter;

    // The bar's first chord: the notes that sound when it begins and those
    // struck with its first note, drums aside.
    const MidiFile excerpt = BarExcerpt::cut(question, bar);
    std::array<int, 16> program{};
    std::vector<std::pair<int, int>> notes;  // key, channel
    std::int64_t first = -1;
    for (const MidiEvent& e : excerpt.events()) {
        if (e.kind() == 0xC0)
            program[size_t(e.channel())] = e.data1;
        // A note-on with velocity 0 is a note-off in MIDI, and channel 9, counted from 0, is the
        // drum channel.
        if (e.kind() != 0x90 || e.data2 == 0 || e.channel() == 9)
            continue;
        if (first < 0)
            first = e.timeUs;
        // Measured from the first note, not from the previous one: with the first at 0, a note at
        // 30000 µs still belongs to the chord and one at 30001 ends the search. This relies on the
        // events being in time order.
        if (e.timeUs - first > kTogetherUs)
            break;
        notes.emplace_back(e.data1, e.channel());
    }
    if (notes.empty())
        return at;
    // Sorting puts the lowest key in front and the parts in the order Voicing takes them, bass
    // first. If two channels share the lowest key, the lower channel gives the program.
    std::sort(notes.begin(), notes.end());
    at.bass = notes.front().first;
    at.top = notes.back().first;
    at.program = program[size_t(notes.front().second)];
    // Only exactly four notes can be read as four parts; a key struck on two channels counts
    // twice.
    if (notes.size() == 4)
        at.heard = Voicing{notes[0].first, {notes[1].first, notes[2].first, notes[3].first}};
    return at;
}

std::optional<ListeningSongs::Chord> ListeningSongs::chordOf(const AnsweredChord& chord, ChordTables::Key key)
{
    std::optional<Harmony::Chord> function;
    for (int c = 0; c < Harmony::kChords; ++c)
        if (chord.function == QLatin1String(Harmony::symbol(Harmony::Chord(c))))
            function = Harmony::Chord(c);
    std::optional<Quality> quality;
    if (chord.quality == QLatin1String("Maj"))
        quality = Quality::Major;
    else if (chord.quality == QLatin1String("min"))
        quality = Quality::Minor;
    else if (chord.quality == QLatin1String("dim"))
        quality = Quality::Diminished;
    if (!function || !quality)
        return std::nullopt;
    // The root comes from the function, the quality from its own text. The sum can pass 11: tonic
    // 7 and offset 7 make 14, pitch class 2.
    return Chord{pitchClass(ChordTables::tonicPitchClass(key) + Harmony::rootOffset(*function)), *quality};
}

namespace {

// The closest of the options to the bar's four parts, or to its bass and
// top where it has not four.
Voicing closestTo(const std::vector<Voicing>& options, const ListeningSongs::Setting& at)
{
    if (options.empty())
        throw std::runtime_error("no voicing for the chord");
    // Semitones summed over the parts: a bar of 48, 55, 64, 72 against an option of 48, 60, 64, 67
    // gives 0 + 5 + 0 + 5 = 10.
    const auto distance = [&at](const Voicing& v) {
        if (at.heard) {
            int d = std::abs(v.bass - at.heard->bass);
            for (size_t k = 0; k < 3; ++k)
                d += std::abs(v.upper[k] - at.heard->upper[k]);
            return d;
        }
        return std::abs(v.bass - at.bass) + std::abs(v.upper[2] - at.top);
    };
    return *std::min_element(options.begin(), options.end(),
                             [&](const Voicing& a, const Voicing& b) { return distance(a) < distance(b); });
}

// The smoothest of the options into `to`.
Voicing leadingInto(const std::vector<Voicing>& options, const Voicing& to)
{
    if (options.empty())
        throw std::runtime_error("no voicing for the chord");
    // The option goes first and the target second, in the order they are played; of equal costs
    // the earliest candidate wins.
    return *std::min_element(options.begin(), options.end(), [&to](const Voicing& a, const Voicing& b) {
        return Voicer::cost(a, to) < Voicer::cost(b, to);
    });
}

QByteArray pairBytes(const Voicing& from, const Voicing& to, const ListeningSongs::Setting& at)
{
    ChordSong song(at);
    song.chord(from, 2 * kQuarter);
    song.rest(kQuarter);
    song.chord(to, 2 * kQuarter);
    song.rest(kQuarter);
    return song.bytes();
}

}

Voicing ListeningSongs::nearest(Chord chord, const Setting& at)
{
    // The bar's own voicing when it is this chord.
    if (at.heard && sameTones(*at.heard, chord.tones()))
        return *at.heard;
    // Reached also when the bar plays this chord inverted, since sameTones() asks for the root in
    // the bass.
    return closestTo(Voicer::candidates(chord.tones(), chord.quality == Quality::Diminished), at);
}

std::optional<FiguredChord> ListeningSongs::figuredOf(const QString& cell, ChordTables::AnswerMode mode,
                                                      const std::array<QString, ChordTables::kButtons>& captions,
                                                      const QString& title)
{
    const auto key = FiguredAnswers::keyOfTitle(title);
    if (!key || cell.isEmpty() || mode == ChordTables::AnswerMode::Qualities)
        return std::nullopt;
    for (const QString& symbol : figuredVocabulary())
        if (FiguredAnswers::translate(symbol, mode, captions, title) == cell)
            if (auto chord = figuredChord(symbol, *key))
                return chord;
    return std::nullopt;
}

MidiFile ListeningSongs::figuredPair(const FiguredChord& answered, const FiguredChord& right, const Setting& at)
{
    // The bar's own voicing when it is this chord in this inversion.
    const Voicing to = at.heard && sameChord(*at.heard, right) ? *at.heard : closestTo(Voicer::candidates(right), at);
    const Voicing from = leadingInto(Voicer::candidates(answered), to);
    return MidiFile::parse(pairBytes(from, to, at), QStringLiteral("chords"));
}

QByteArray ListeningSongs::cadenceBytes(const Setting& at, bool minor)
{
    using Harmony::Chord;
    const std::vector<Chord> chords = minor ? std::vector<Chord>{Chord::i, Chord::iv, Chord::V, Chord::i}
                                            : std::vector<Chord>{Chord::I, Chord::IV, Chord::V, Chord::I};
    // All four chords are voiced in one call, with the bar's top note passed along for the
    // register. With its rest the song lasts 11 quarters.
    const std::vector<Voicing> voiced = Voicer().voice(chords, at.key, at.top);
    ChordSong song(at);
    song.chord(voiced[0], 2 * kQuarter);
    song.chord(voiced[1], 2 * kQuarter);
    song.chord(voiced[2], 2 * kQuarter);
    song.chord(voiced[3], 4 * kQuarter);
    song.rest(kQuarter);
    return song.bytes();
}

MidiFile ListeningSongs::cadence(const Setting& at, bool minor)
{
    return MidiFile::parse(cadenceBytes(at, minor), QStringLiteral("cadence"));
}

QByteArray ListeningSongs::chordPairBytes(Chord answered, Chord right, const Setting& at)
{
    const Voicing to = nearest(right, at);
    const Voicing from = leadingInto(Voicer::candidates(answered.tones(), answered.quality == Quality::Diminished), to);
    return pairBytes(from, to, at);
}

MidiFile ListeningSongs::chordPair(Chord answered, Chord right, const Setting& at)
{
    return MidiFile::parse(chordPairBytes(answered, right, at), QStringLiteral("chords"));
}

bool ListeningSongs::isMinorTitle(const QString& title) { return ChordTables::isMinorTitle(title); }
