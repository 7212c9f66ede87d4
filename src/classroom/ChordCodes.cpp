/*
 * Translates between chord symbols and their positions in kSymbols.
 */
#include "classroom/ChordCodes.h"

std::optional<std::int16_t> ChordCodes::code(const QString& symbol)
{
    // The comparison is case-sensitive: "I" gives 1, "i" gives 8.
    for (std::size_t i = 0; i < kSymbols.size(); ++i) {
        if (symbol == QLatin1String(kSymbols[i]))
            return std::int16_t(i);
    }
    return std::nullopt;
}

QString ChordCodes::symbol(std::int16_t code)
{
    if (code < 0 || std::size_t(code) >= kSymbols.size())
        return {};
    return QString::fromLatin1(kSymbols[std::size_t(code)]);
}
