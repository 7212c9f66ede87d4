#pragma once

#include "harmony/Tonality.h"
#include "harmony/Voicer.h"

#include "playback/MidiWriter.h"

#include <QByteArray>

// The MIDI file of one question: a conductor track (name, tempo, 4/4, the
// key's signature) and a piano track with one chord a bar, the last chord
// held for two bars.
namespace QuestionMidi {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kTicksPerBar = 4 * kTicksPerQuarter;
inline constexpr int kFinalBars = 2;
inline constexpr int kVelocityBass = 80;
inline constexpr int kVelocityInner = 74;
inline constexpr int kVelocityTop = 84;

MidiWriter writer(const std::vector<Voicing>& chords, ChordTables::Key key, int beatsPerMinute,
                  const QByteArray& name);
// The same in a key of either mode: its signature and the minor flag.
MidiWriter writer(const std::vector<Voicing>& chords, const Tonality& key, int beatsPerMinute,
                  const QByteArray& name);
// The file's bytes.
QByteArray build(const std::vector<Voicing>& chords, ChordTables::Key key, int beatsPerMinute,
                 const QByteArray& name);
QByteArray build(const std::vector<Voicing>& chords, const Tonality& key, int beatsPerMinute,
                 const QByteArray& name);

}
