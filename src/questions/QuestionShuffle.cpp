/*
 * Draws row numbers until each has come up once, dropping repeats, so the result is a permutation
 * of the rows.
 */
#include "questions/QuestionShuffle.h"

#include <chrono>
#include <vector>

QStringList QuestionShuffle::shuffle(int rowCount, std::mt19937& engine)
{
    QStringList order;
    // An empty set has to stop here: the distribution below needs an upper bound of at least 0.
    if (rowCount <= 0)
        return order;
    order.reserve(rowCount);
    std::uniform_int_distribution<int> draw(0, rowCount - 1);
    std::vector<bool> seen(size_t(rowCount), false);
    while (order.size() < rowCount) {
        const int row = draw(engine);
        if (seen[size_t(row)])
            continue;  // a number drawn before is dropped
        seen[size_t(row)] = true;
        order.append(QString::number(row));
    }
    return order;
}

QStringList QuestionShuffle::shuffle(int rowCount)
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The tick count is cut to the engine's seed width.
    std::mt19937 engine(static_cast<std::mt19937::result_type>(ticks));
    return shuffle(rowCount, engine);
}
