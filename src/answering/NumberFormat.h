#pragma once

#include <QString>
#include <cstdint>

// Numbers shown to the student: the integer part, a point and two digits of
// hundredths truncated from the exact quotient (integer arithmetic, so no
// floating-point error creeps in).
namespace NumberFormat {
QString truncatedHundredths(std::int64_t numerator, std::int64_t denominator);
// Average hearings, e.g. 7 over 5 gives "1.40".
QString average(std::int64_t hearings, std::int64_t checked);
// Score, e.g. 7 of 56 gives "12.50%".
QString score(std::int64_t correct, std::int64_t compared);
}
