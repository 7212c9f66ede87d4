/*
 * Answers questions about the counts: sums, accuracy, the largest confusions and their wording.
 * Rows and columns share one chord index, so a cell whose row equals its column holds answers that
 * named the chord played.
 */
#include "ConfusionTable.h"

#include "RomanChord.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

int ConfusionTable::total(int played) const
{
    const auto& row = counts[size_t(played)];
    // The extra column is summed too, so blank and unclear answers count in the total.
    return std::accumulate(row.begin(), row.end(), 0);
}

double ConfusionTable::accuracy(int played) const
{
    const int n = total(played);
    // Taken from right, not from the cell on the diagonal: 15 right of 20 gives 0.75.
    return n == 0 ? 0.0 : double(right[size_t(played)]) / n;
}

bool ConfusionTable::empty() const
{
    for (int p = 0; p < kChords; ++p) {
        if (total(p) > 0)
            return false;
    }
    return true;
}

std::vector<ConfusionTable::Confusion> ConfusionTable::largest(int n) const
{
    std::vector<Confusion> all;
    for (int p = 0; p < kChords; ++p) {
        for (int a = 0; a <= kOther; ++a) {
            const int count = counts[size_t(p)][size_t(a)];
            // kOther is never equal to a row index, so answers naming no single chord count as
            // confusions.
            if (a != p && count > 0)
                all.push_back({p, a, count, total(p)});
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const Confusion& x, const Confusion& y) { return x.count > y.count; });
    if (int(all.size()) > n)
        all.resize(size_t(n));
    return all;
}

QString ConfusionTable::columnName(int column)
{
    //: the column of answers that name no single chord
    return column == kOther ? QCoreApplication::translate("ConfusionTable", "other") : QString::fromLatin1(RomanChord::order()[size_t(column)]);
}

QString ConfusionTable::describe(const Confusion& c)
{
    const QString played = columnName(c.played);
    if (c.answered == kOther)
        return QCoreApplication::translate("ConfusionTable", "%1 answered as no single chord: %2 of %3").arg(played).arg(c.count).arg(c.of);
    return QCoreApplication::translate("ConfusionTable", "%1 answered as %2: %3 of %4").arg(played, columnName(c.answered)).arg(c.count).arg(c.of);
}
