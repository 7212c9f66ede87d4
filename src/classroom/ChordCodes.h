#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The chords as the class server stores them, one small number each: 0 a
// blank cell, 1 to 12 the function symbols in the order of the program's
// chord table, 13 to 15 the qualities the Qualities mode answers with. The
// server's table vorelle.chords holds the same list.
namespace ChordCodes {

inline constexpr std::array<const char*, 16> kSymbols = {
    "", "I", "ii", "iii", "IV", "V", "vi", "viio", "i", "iio", "III", "iv", "VI", "Maj", "min", "dim"};

std::optional<std::int16_t> code(const QString& symbol);
QString symbol(std::int16_t code);  // empty for a code out of range

}
