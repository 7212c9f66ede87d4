#pragma once

#include "sets/SetName.h"
#include "WeakSpotPicker.h"
#include "answering/ChordTables.h"
#include "harmony/Tonality.h"

#include <QString>
#include <cstdint>
#include <vector>

// The weak-spot set written as a question set of the student's own, from
// the questions of either course (a figured one in its figures and mode),
// WeakSpots in the ChordQuests folder of the user's folder, replacing the
// one before. Each question's title is its key and its number in the set
// ("C  Maj  weak spot 3"), the number by which the window lists why it was
// chosen: the questions play shuffled.
//
// The set replaced is only ever one this program wrote. It knows its own by
// the question file: every question plays WeakSpots_NN.mid of its row and
// is titled as this program titles them (now, or as it did before the
// numbers: the key and the reason). The teachers' command refuses the name,
// and its titles are a key and chord symbols only, so a set of that name
// from anyone else, or one edited by hand, is left as it is.
namespace WeakSpotSet {

inline constexpr const char* kName = SetName::kProgramsOwn[0];

// The picks whose every chord a set can play, in their order: the set's
// questions, numbered from 1.
std::vector<WeakSpotPicker::Pick> playable(const std::vector<WeakSpotPicker::Pick>& picks);

// The title of the set's question `number` (from 1), in a major key or in
// the question's own mode ("A  min  weak spot 2").
QString title(ChordTables::Key key, int number);
QString title(ChordTables::Key key, Tonality::Mode mode, int number);
// Why the question folder's WeakSpots set is not one this program wrote,
// or an empty text when it is.
QString notOwnSet(const QString& questionFolder);

// Writes the playable picks. Returns the path of the question file. Raises
// std::runtime_error naming the file that could not be written, or the set
// there that is not the program's (the old set is then left as it was), or
// std::invalid_argument when there is nothing to write.
QString write(const QString& userFolder, const std::vector<WeakSpotPicker::Pick>& picks, std::uint32_t seed);

}
