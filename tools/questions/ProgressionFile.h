#pragma once

#include "harmony/ChordGrammar.h"
#include "sets/FiguredSetPlanner.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// A teacher's own progressions: one a line, eight function symbols, plain
// or figured ("V65", "V7/V"), separated by blanks; blank lines and lines
// starting with # are skipped.
namespace ProgressionFile {

// Far more than 128 lines of eight symbols and their comments need.
inline constexpr qint64 kMaxBytes = 64 * 1024;
inline constexpr int kMaxProgressions = 128;

// Each progression with its line, every symbol as the figured vocabulary
// writes it ("vii°" as "viio"). Raises std::invalid_argument naming the
// line, and the chord that is no symbol.
std::vector<GivenProgression> parse(const QByteArray& text);
// Reads at most kMaxBytes; raises std::invalid_argument with the path.
std::vector<GivenProgression> read(const QString& path);
// The progressions as the course's triads, when every symbol is one.
std::optional<std::vector<ChordGrammar::Progression>> plain(const std::vector<GivenProgression>& progressions);

}
