#include "playback/ListeningSongs.h"

#include "course/QuestionMidi.h"

#include "playback/BarExcerpt.h"
#include "playback/MidiWriter.h"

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
        midi_.endOfTrack(track_, tick_);
        return midi_.bytes();
    }

private:
    MidiWriter midi_;
    int track_ = 0;
    std::int64_t tick_ = 0;
};

bool sameTones(const Voicing& v, const std::array<int, 3>& tones)
{
    if (pitchClass(v.bass) != tones[0])
        return false;
    for (int u : v.upper)
        if (std::find(tones.begin(), tones.end(), pitchClass(u)) == tones.end())
            return false;
    return true;
}

}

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
        if (e.kind() != 0x90 || e.data2 == 0 || e.channel() == 9)
            continue;
        if (first < 0)
            first = e.timeUs;
        if (e.timeUs - first > kTogetherUs)
            break;
        notes.emplace_back(e.data1, e.channel());
    }
    if (notes.empty())
        return at;
    std::sort(notes.begin(), notes.end());
    at.bass = notes.front().first;
    at.top = notes.back().first;
    at.program = program[size_t(notes.front().second)];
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
    return Chord{pitchClass(ChordTables::tonicPitchClass(key) + Harmony::rootOffset(*function)), *quality};
}

Voicing ListeningSongs::nearest(Chord chord, const Setting& at)
{
    const std::vector<Voicing> options = Voicer::candidates(chord.tones(), chord.quality == Quality::Diminished);
    if (options.empty())
        throw std::runtime_error("no voicing for the chord");
    // The bar's own voicing when it is this chord; else the closest to its
    // four parts, or to its bass and top where it has not four.
    if (at.heard && sameTones(*at.heard, chord.tones()))
        return *at.heard;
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

QByteArray ListeningSongs::cadenceBytes(const Setting& at, bool minor)
{
    using Harmony::Chord;
    const std::vector<Chord> chords = minor ? std::vector<Chord>{Chord::i, Chord::iv, Chord::V, Chord::i}
                                            : std::vector<Chord>{Chord::I, Chord::IV, Chord::V, Chord::I};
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
    const std::vector<Voicing> options =
        Voicer::candidates(answered.tones(), answered.quality == Quality::Diminished);
    if (options.empty())
        throw std::runtime_error("no voicing for the chord");
    const Voicing from = *std::min_element(options.begin(), options.end(), [&to](const Voicing& a, const Voicing& b) {
        return Voicer::cost(a, to) < Voicer::cost(b, to);
    });
    ChordSong song(at);
    song.chord(from, 2 * kQuarter);
    song.rest(kQuarter);
    song.chord(to, 2 * kQuarter);
    song.rest(kQuarter);
    return song.bytes();
}

MidiFile ListeningSongs::chordPair(Chord answered, Chord right, const Setting& at)
{
    return MidiFile::parse(chordPairBytes(answered, right, at), QStringLiteral("chords"));
}

bool ListeningSongs::isMinorTitle(const QString& title)
{
    // The key takes the first two characters.
    const QString word = title.mid(2).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return word.compare(QLatin1String("min"), Qt::CaseInsensitive) == 0
           || word.compare(QLatin1String("minor"), Qt::CaseInsensitive) == 0;
}
