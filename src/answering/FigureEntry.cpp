/*
 * Keeps the function symbol behind each answer cell, so that figures and applied targets can be
 * added to a chord already entered. Each change is built as text and parsed; only a symbol that
 * parses replaces the old one. At most one cell at a time waits for its target, and writing,
 * erasing or clearing ends the wait.
 */
#include "answering/FigureEntry.h"

#include <stdexcept>

namespace {

using F = FiguredSymbol::Figure;

// FigureClick picks an entry by its index, so the order must stay that of the figure buttons.
constexpr std::array<FigureEntry::Button, 6> kButtons = {{
    {F::Six, "6", "6", "six"},
    {F::SixFour, "6/4", "64", "six-four"},
    {F::Seven, "7", "7", "seven"},
    {F::SixFive, "6/5", "65", "six-five"},
    {F::FourThree, "4/3", "43", "four-three"},
    {F::FourTwo, "4/2", "42", "four-two"},
}};

std::optional<FiguredSymbol> read(const QString& text)
{
    // A symbol that does not parse becomes an empty result, so callers can refuse it without an
    // exception.
    try {
        return FiguredSymbol::parse(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// The numeral and its mark, without figure or target: "viiø" of "viiø65".
QString head(const QString& symbol)
{
    QString h = symbol.section(QLatin1Char('/'), 0, 0);
    while (!h.isEmpty() && h.back().isDigit())
        h.chop(1);
    return h;
}

}

const std::array<FigureEntry::Button, 6>& FigureEntry::buttons() { return kButtons; }

void FigureEntry::clear()
{
    symbols_.fill(QString());
    applying_ = -1;
}

void FigureEntry::wrote(int cell, const QString& symbol)
{
    if (valid(cell))
        symbols_[size_t(cell)] = symbol;
    applying_ = -1;
}

void FigureEntry::erased(int cell)
{
    if (valid(cell))
        symbols_[size_t(cell)].clear();
    applying_ = -1;
}

QString FigureEntry::symbol(int cell) const { return valid(cell) ? symbols_[size_t(cell)] : QString(); }

std::optional<QString> FigureEntry::setFigure(int cell, FiguredSymbol::Figure figure)
{
    const QString old = symbol(cell);
    if (old.isEmpty())
        return std::nullopt;
    const QString target = old.section(QLatin1Char('/'), 1);
    QString digits;
    for (const Button& b : kButtons)
        if (b.figure == figure)
            digits = QLatin1String(b.digits);
    // The new figure replaces the old and the target is kept: "V7/ii" with six-five becomes
    // "V65/ii". A refusal changes neither the symbol nor the wait.
    const auto s = read(head(old) + digits + (target.isEmpty() ? QString() : QLatin1Char('/') + target));
    if (!s)
        return std::nullopt;
    applying_ = -1;
    return symbols_[size_t(cell)] = s->text();
}

bool FigureEntry::startApplied(int cell)
{
    // A second press takes the step back. It returns false just as a refusal does, so
    // AppliedStepClick reads applying() beforehand to tell them apart.
    if (applying_ >= 0) {
        applying_ = -1;
        return false;
    }
    const auto s = read(symbol(cell));
    if (!s || s->triad() != Harmony::Chord::V || s->target())
        return false;
    applying_ = cell;
    return true;
}

std::optional<QString> FigureEntry::applyTo(const QString& target)
{
    const int cell = applying_;
    // The wait ends before the target is tried, so a refused target ends it too and leaves the
    // symbol as it was.
    applying_ = -1;
    if (!valid(cell))
        return std::nullopt;
    const auto s = read(symbol(cell) + QLatin1Char('/') + target);
    if (!s)
        return std::nullopt;
    return symbols_[size_t(cell)] = s->text();
}
