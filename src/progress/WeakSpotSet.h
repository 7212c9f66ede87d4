#pragma once

#include "WeakSpotPicker.h"

#include <QString>
#include <cstdint>
#include <vector>

// The weak-spot set written as a question set of the student's own,
// WeakSpots in the ChordQuests folder of the user's folder, replacing the
// one before. Each question's title names its key and why it was chosen.
namespace WeakSpotSet {

inline constexpr const char* kName = "WeakSpots";

// Returns the path of the question file. Raises std::runtime_error naming
// the file that could not be written (the old set is then left as it was),
// or std::invalid_argument when there is nothing to write.
QString write(const QString& userFolder, const std::vector<WeakSpotPicker::Pick>& picks, std::uint32_t seed);

}
