#pragma once

#include "harmony/Tonality.h"
#include "harmony/VoiceLeadingRules.h"

#include <QString>
#include <QStringList>
#include <vector>

// A figured question's MIDI file read back with the tests' own reader:
// every bar its chord in four parts over its bass, in the title's key.
namespace FiguredMidiCheck {

// The key and mode a title names; the title must name a key.
Tonality keyOfTitle(const QString& title);

// Every bar of ChordQuests/<midi> sounds its figured chord in four parts in
// the title's key: the chord's tones and no other, its bass lowest; the
// file's signature is of the key's mode. Returns what the voicing breaks
// of the rules of voice leading.
std::vector<VoiceLeadingRules::Fault> expectEveryBarSoundsItsChord(const QString& folder, const QString& midi,
                                                                   const QStringList& symbols, const QString& title);

}
