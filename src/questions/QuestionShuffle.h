#pragma once

#include <QStringList>
#include <random>

namespace QuestionShuffle {
// The row numbers 0 .. rowCount-1 as decimal texts, in the order in which
// they first come up in a uniform random sequence from `engine`.
QStringList shuffle(int rowCount, std::mt19937& engine);
// The same with an engine seeded anew from the clock.
QStringList shuffle(int rowCount);
}
