#pragma once

#include "harmony/FiguredSymbol.h"

#include <QString>
#include <array>
#include <optional>

// The answer row's chords as symbols of the figured vocabulary ("V65",
// "V7/ii"), kept beside what the row shows in the answer mode ("G/B"), so
// that a figure or the applied step can complete the chord last entered
// whatever the mode writes for it.
//
// A figure replaces the chord's figure ("V7" then 6/5: "V65"); the chord
// must take it (FiguredSymbol's vocabulary: a seventh figure on IV is
// refused). The applied step ("of") waits after a V or V7, figured or not,
// for the next chord button, which names the chord it applies to.
class FigureEntry {
public:
    static constexpr int kCells = 8;

    struct Button {
        FiguredSymbol::Figure figure;
        const char* caption;  // as the figure row writes it
        const char* digits;   // as a symbol writes it
        const char* words;    // as a screen reader says it
    };
    // The figure row's buttons, from the left; Ctrl with the digit key of
    // a button's place (1 to 6) presses it.
    static const std::array<Button, 6>& buttons();

    void clear();
    // A chord button wrote the function symbol into the cell.
    void wrote(int cell, const QString& symbol);
    void erased(int cell);
    QString symbol(int cell) const;

    // The cell's chord with the figure, written into it; none, and the cell
    // as it was, when the chord takes no such figure or the cell is blank.
    std::optional<QString> setFigure(int cell, FiguredSymbol::Figure figure);

    // Starts the applied step on the cell's V or V7; false for any other
    // chord. Pressed again while it waits, it ends the step.
    bool startApplied(int cell);
    // The cell waiting for its target, or -1.
    int applying() const { return applying_; }
    void cancelApplied() { applying_ = -1; }
    // Ends the step: the waiting chord applied to the target symbol ("ii"),
    // written into its cell; none, and the cell as it was, for a target
    // that has no dominant of its own (the tonic, a diminished chord).
    std::optional<QString> applyTo(const QString& target);

private:
    bool valid(int cell) const { return cell >= 0 && cell < kCells; }

    std::array<QString, kCells> symbols_;
    int applying_ = -1;
};
