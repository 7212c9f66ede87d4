#include "notation/ScoreBuilder.h"

#include "notation/PitchSpeller.h"
#include "playback/MidiFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace Score {
namespace {

constexpr int kDrumChannel = 9;
// A question has eight bars; a longer solution row is drawn no further.
constexpr int kMaxBars = 8;
// No one reads more in a bar; the limit keeps the voicing of a crowded
// file's bar (each struck note against all sounding) quick.
constexpr std::size_t kMaxNotesPerBar = 256;

struct Sounding {
    std::int64_t on = 0;
    std::int64_t off = 0;
    int key = 0;
};

// The tick of a time on the file's timeline: the tempo map turned round.
// Ticks were floored into microseconds, so rounding finds them again.
std::int64_t tickAt(const MidiFile& midi, std::int64_t us)
{
    // The map is in time order; a search keeps a file of many tempo
    // changes and many notes from costing their product.
    const auto& map = midi.tempoMap();
    const auto after = std::upper_bound(map.begin(), map.end(), us,
                                        [](std::int64_t t, const TempoChange& c) { return t < c.timeUs; });
    if (after == map.begin())
        return 0;
    const TempoChange& at = *(after - 1);
    const double ticks = double(us - at.timeUs) * midi.division() / double(at.usPerQuarter);
    return at.tick + std::int64_t(std::llround(ticks));
}

std::vector<Sounding> notesOf(const MidiFile& midi)
{
    std::vector<Sounding> notes;
    // Open notes by channel and key; a repeated note-on ends the one before.
    std::map<std::pair<int, int>, std::size_t> open;
    const std::int64_t end = tickAt(midi, midi.lengthUs());
    for (const MidiEvent& e : midi.events()) {
        if (e.channel() == kDrumChannel || (e.kind() != 0x90 && e.kind() != 0x80))
            continue;
        const std::int64_t tick = tickAt(midi, e.timeUs);
        const auto id = std::make_pair(e.channel(), int(e.data1));
        if (const auto it = open.find(id); it != open.end()) {
            notes[it->second].off = tick;
            open.erase(it);
        }
        if (e.kind() == 0x90 && e.data2 > 0) {
            open[id] = notes.size();
            notes.push_back({tick, end, e.data1});
        }
    }
    return notes;
}

// The written length nearest to a sounding one, in quarter notes.
void setValue(Note& n, double quarters)
{
    struct Written {
        double quarters;
        Value value;
        bool dotted;
    };
    static constexpr std::array<Written, 9> kWritten = {{
        {6, Value::Whole, true}, {4, Value::Whole, false}, {3, Value::Half, true}, {2, Value::Half, false},
        {1.5, Value::Quarter, true}, {1, Value::Quarter, false}, {0.75, Value::Eighth, true},
        {0.5, Value::Eighth, false}, {0.25, Value::Sixteenth, false},
    }};
    const Written* best = &kWritten[0];
    for (const Written& w : kWritten)
        if (std::abs(w.quarters - quarters) < std::abs(best->quarters - quarters))
            best = &w;
    n.value = best->value;
    n.dotted = best->dotted;
}

// The notes sounding at one moment, from the bottom up, split into voices;
// only those struck then take theirs from it.
void assignVoices(std::vector<Note*>& sounding, double struck)
{
    std::sort(sounding.begin(), sounding.end(), [](const Note* a, const Note* b) { return a->midiKey < b->midiKey; });
    const std::size_t n = sounding.size();
    for (std::size_t i = 0; i < n; ++i) {
        Note& note = *sounding[i];
        if (note.start != struck)
            continue;
        if (n == 4)
            note.voice = std::array{Voice::Bass, Voice::Tenor, Voice::Alto, Voice::Soprano}[i];
        else if (n > 1 && i == 0)
            note.voice = Voice::Bass;
        else if (n > 1 && i == n - 1)
            note.voice = Voice::Soprano;
        else if (note.staff == Staff::Treble)
            note.voice = n == 1 ? Voice::Soprano : Voice::Alto;
        else
            note.voice = n == 1 ? Voice::Bass : Voice::Tenor;
        note.stem = note.voice == Voice::Soprano || note.voice == Voice::Tenor ? Stem::Up : Stem::Down;
    }
}

Accidental signOf(int alter)
{
    switch (alter) {
    case -2: return Accidental::DoubleFlat;
    case -1: return Accidental::Flat;
    case 1: return Accidental::Sharp;
    case 2: return Accidental::DoubleSharp;
    default: return Accidental::Natural;
    }
}

// An accidental holds to the end of its bar on its own line or space of
// its own staff; the signature holds elsewhere.
void setAccidentals(Bar& bar, const KeySignature& key)
{
    std::map<std::pair<Staff, int>, int> inForce;
    for (Note& n : bar.notes) {
        const auto where = std::make_pair(n.staff, n.pitch.diatonicStep());
        const auto it = inForce.find(where);
        const int current = it != inForce.end() ? it->second : key.alteration(n.pitch.letter);
        n.accidental = n.pitch.alter == current ? Accidental::None : signOf(n.pitch.alter);
        inForce[where] = n.pitch.alter;
    }
}

Inversion inversionOf(const Bar& bar, const PitchSpeller& speller)
{
    if (bar.notes.empty())
        return Inversion::None;
    // The lowest note of the first chord of the bar.
    const Note* bass = &bar.notes.front();
    for (const Note& n : bar.notes)
        if (n.start == bass->start && n.midiKey < bass->midiKey)
            bass = &n;
    const auto member = speller.chordMember(bass->midiKey);
    if (!member)
        return Inversion::None;
    return std::array{Inversion::Root, Inversion::First, Inversion::Second}[size_t(*member)];
}

}
}

Score::Model ScoreBuilder::build(const MidiFile& midi, const QString& title, const QStringList& solution,
                                 const std::vector<int>& wrongBars)
{
    using namespace Score;
    Model model;
    model.key = KeySignature::forTitle(title);
    if (!midi.timeSignatures().empty()) {
        const TimeSignature& t = midi.timeSignatures().front();
        if (t.numerator > 0 && t.numerator < 100 && t.denominatorPower <= 6) {
            model.beats = t.numerator;
            model.beatUnit = 1 << t.denominatorPower;
        }
    }
    const int barCount = int(std::min<qsizetype>(solution.size(), kMaxBars));
    std::vector<std::int64_t> starts;
    for (int b = 0; b <= barCount; ++b)
        starts.push_back(tickAt(midi, midi.barStartUs(b)));

    for (int b = 0; b < barCount; ++b) {
        Bar bar;
        bar.number = b + 1;
        bar.symbol = solution.at(b);
        bar.wrong = std::find(wrongBars.begin(), wrongBars.end(), b) != wrongBars.end();
        bar.length = double(starts[size_t(b + 1)] - starts[size_t(b)]) / midi.division();
        model.bars.push_back(std::move(bar));
    }

    const double division = midi.division();
    // Where each bar's notes stop sounding, held no longer than the bar.
    std::vector<std::vector<double>> ends(model.bars.size());
    for (const Sounding& s : notesOf(midi)) {
        const auto next = std::upper_bound(starts.begin(), starts.end(), s.on);
        const auto b = next - starts.begin() - 1;
        if (b < 0 || b >= barCount)
            continue;
        Bar& bar = model.bars[size_t(b)];
        if (bar.notes.size() == kMaxNotesPerBar)
            continue;
        const PitchSpeller speller(model.key, bar.symbol);
        Note n;
        n.midiKey = s.key;
        n.pitch = speller.spell(s.key);
        n.staff = s.key >= kTrebleFrom ? Staff::Treble : Staff::Bass;
        n.position = n.pitch.diatonicStep() - (n.staff == Staff::Treble ? kTrebleBottomStep : kBassBottomStep);
        n.start = double(s.on - *(next - 1)) / division;
        const double length = double(std::min(s.off, *next) - s.on) / division;
        setValue(n, length);
        bar.notes.push_back(n);
        ends[size_t(b)].push_back(n.start + length);
    }

    for (std::size_t b = 0; b < model.bars.size(); ++b) {
        Bar& bar = model.bars[b];
        std::vector<std::size_t> order(bar.notes.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
            const Note& a = bar.notes[x];
            const Note& c = bar.notes[y];
            return a.start != c.start ? a.start < c.start : a.midiKey > c.midiKey;
        });
        std::vector<Note> sorted;
        std::vector<double> sortedEnds;
        for (std::size_t i : order) {
            sorted.push_back(bar.notes[i]);
            sortedEnds.push_back(ends[b][i]);
        }
        bar.notes = std::move(sorted);
        for (std::size_t i = 0; i < bar.notes.size();) {
            const double start = bar.notes[i].start;
            std::vector<Note*> sounding;
            for (std::size_t j = 0; j < bar.notes.size() && bar.notes[j].start <= start; ++j)
                if (sortedEnds[j] > start)
                    sounding.push_back(&bar.notes[j]);
            assignVoices(sounding, start);
            while (i < bar.notes.size() && bar.notes[i].start == start)
                ++i;
        }
        setAccidentals(bar, model.key);
        bar.inversion = inversionOf(bar, PitchSpeller(model.key, bar.symbol));
    }
    return model;
}
