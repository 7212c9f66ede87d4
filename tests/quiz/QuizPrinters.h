#pragma once

#include "quiz/FontSetting.h"

#include <ostream>

// Readable failure messages for the score file types.
inline void PrintTo(const FontSetting& font, std::ostream* os)
{
    *os << '{' << font.name.toStdString() << ", "
        << (font.colour.isValid() ? font.colour.name().toStdString() : std::string("no colour")) << ", "
        << font.pointSize << " pt}";
}
