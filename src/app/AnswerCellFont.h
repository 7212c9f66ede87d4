#pragma once

#include <QFont>
#include <QStringList>

// The font of the answer rows for what a question file shows in them. The
// rows span the room between the window's labels and its command buttons,
// so their cells keep their width; a file whose chords are longer than a
// cell takes ("D#7/F##", "V65/iii") gets the rows' font at the largest
// pixel size at which its longest chord fits.
namespace AnswerCellFont {

// The room a cell's text leaves: it starts two pixels in, and keeps three
// clear of the next cell's edge.
inline constexpr int kCellMargin = 5;
inline constexpr int kSmallestPixels = 8;

// `design` itself when every text fits a cell of `cellWidth` pixels in it.
QFont fitting(const QFont& design, const QStringList& texts, int cellWidth);

}
