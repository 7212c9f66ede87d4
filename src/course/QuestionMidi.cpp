/*
 * Turns a question's voiced chords into a two-track MIDI piece, handed back either as a MidiWriter
 * or as finished bytes. The build functions go through writer, and both writer overloads end in
 * piece, differing only in where the signature and the minor flag come from. One running tick
 * places the notes bar by bar and then closes both tracks, so they end together.
 */
#include "course/QuestionMidi.h"

namespace {

MidiWriter piece(const std::vector<Voicing>& chords, int signature, bool minor, int beatsPerMinute,
                 const QByteArray& name)
{
    using namespace QuestionMidi;
    MidiWriter midi(kTicksPerQuarter);
    const int conductor = midi.addTrack();
    midi.trackName(conductor, 0, name);
    // The denominator is given as a power of two, as MIDI files store it: 2 stands for 2^2 = 4, so
    // this is 4/4.
    midi.timeSignature(conductor, 0, 4, 2);
    midi.keySignature(conductor, 0, signature, minor);
    midi.tempoBpm(conductor, 0, beatsPerMinute);

    const int piano = midi.addTrack();
    midi.trackName(piano, 0, "Piano");
    // Acoustic grand piano, full channel volume, centred.
    midi.programChange(piano, 0, 0, 0);
    midi.controlChange(piano, 0, 0, 7, 100);
    midi.controlChange(piano, 0, 0, 10, 64);

    std::int64_t tick = 0;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const bool last = bar + 1 == chords.size();
        // At 1920 ticks a bar, four chords start at 0, 1920, 3840 and 5760; the last one lasts
        // 3840, so tick ends at 9600. An empty list leaves it at 0.
        const std::int64_t length = last ? std::int64_t(kFinalBars) * kTicksPerBar : kTicksPerBar;
        const Voicing& v = chords[bar];
        // Every chord is struck anew, held tones too, so each bar is heard.
        midi.note(piano, tick, length, 0, v.bass, kVelocityBass);
        midi.note(piano, tick, length, 0, v.upper[0], kVelocityInner);
        midi.note(piano, tick, length, 0, v.upper[1], kVelocityInner);
        midi.note(piano, tick, length, 0, v.upper[2], kVelocityTop);
        tick += length;
    }
    midi.endOfTrack(conductor, tick);
    midi.endOfTrack(piano, tick);
    return midi;
}

}

// The minor flag is fixed at false here, so a minor key has to come in through the Tonality
// overload.
MidiWriter QuestionMidi::writer(const std::vector<Voicing>& chords, ChordTables::Key key, int beatsPerMinute,
                                const QByteArray& name)
{
    return piece(chords, Harmony::keySignature(key), false, beatsPerMinute, name);
}

MidiWriter QuestionMidi::writer(const std::vector<Voicing>& chords, const Tonality& key, int beatsPerMinute,
                                const QByteArray& name)
{
    return piece(chords, key.signature(), key.isMinor(), beatsPerMinute, name);
}

QByteArray QuestionMidi::build(const std::vector<Voicing>& chords, ChordTables::Key key, int beatsPerMinute,
                               const QByteArray& name)
{
    return writer(chords, key, beatsPerMinute, name).bytes();
}

QByteArray QuestionMidi::build(const std::vector<Voicing>& chords, const Tonality& key, int beatsPerMinute,
                               const QByteArray& name)
{
    return writer(chords, key, beatsPerMinute, name).bytes();
}
