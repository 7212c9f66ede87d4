#pragma once

#include "harmony/ChordGrammar.h"

#include <QByteArray>
#include <QString>
#include <vector>

// A teacher's own progressions: one a line, eight function symbols
// separated by blanks; blank lines and lines starting with # are skipped.
namespace ProgressionFile {

// Far more than 128 lines of eight symbols and their comments need.
inline constexpr qint64 kMaxBytes = 64 * 1024;
inline constexpr int kMaxProgressions = 128;

// Raises std::invalid_argument naming the line that is wrong.
std::vector<ChordGrammar::Progression> parse(const QByteArray& text);
// Reads at most kMaxBytes; raises std::invalid_argument with the path.
std::vector<ChordGrammar::Progression> read(const QString& path);

}
