/*
 * Writes integer quotients as text with exactly two decimals, one routine doing the arithmetic for
 * both the average and the percentage.
 */
#include "answering/NumberFormat.h"

#include <stdexcept>

QString NumberFormat::truncatedHundredths(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        throw std::runtime_error("Division by zero");
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const bool negative = numerator < 0;
    const std::int64_t magnitude = negative ? -numerator : numerator;
    // Truncation towards zero, as the whole quotient is cut, not rounded.
    const std::int64_t hundredths = magnitude * 100 / denominator;
    // 1 over 20 gives 5 hundredths, which the padding turns into "0.05" rather than "0.5".
    QString text = QString::number(hundredths / 100) + QLatin1Char('.') +
                   QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    // -1 over 300 truncates to zero and shows as "0.00", without a sign.
    if (negative && hundredths != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString NumberFormat::average(std::int64_t hearings, std::int64_t checked)
{
    return truncatedHundredths(hearings, checked);
}

QString NumberFormat::score(std::int64_t correct, std::int64_t compared)
{
    // Scaling before the division keeps two true decimals: 700 over 56 gives 12.50.
    return truncatedHundredths(correct * 100, compared) + QLatin1Char('%');
}
