#pragma once

#include "harmony/Tonality.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class CourseRandom;

// Which figured chord may follow which, as a teacher of four-part harmony
// would sign it, and eight-bar progressions drawn under those rules. The
// plain grammar (ChordGrammar) stays the first course's; this one knows
// inversions, sevenths and applied dominants:
// - a progression starts on the tonic and ends in an authentic cadence
//   (V or V7, then the tonic in root position);
// - a six-four is cadential (I64 before V or V7), passing (IV6 I64 IV,
//   I V64 I6 and their reverses) or over a pedal (I IV64 I);
// - V7 goes to I or, deceptively, vi; V65 to I, V43 to I or I6, V42 to I6;
// - an applied dominant goes to its target (V/V to V or the cadential
//   six-four, not to V7, whose complete voicing has no note for V/V's
//   leading tone to rise to); in first inversion (V6/V, V65/ii) only to a
//   target with its root in the bass;
// - no chord follows itself.
// The minor key has its own table over i, iio6, iio65, iv, VI, ...
class FiguredGrammar {
public:
    using Progression = QStringList;  // eight symbols as question cells write them
    static constexpr int kBars = 8;

    // The grammar over the symbols of a level. Raises std::invalid_argument
    // for a symbol the mode's table does not know.
    FiguredGrammar(Tonality::Mode mode, const QStringList& vocabulary);

    // May `to` follow `from` in the mode (whatever the level offers)?
    static bool mayFollow(const QString& from, const QString& to, Tonality::Mode mode);
    // Does the six-four stand where a teacher allows one?
    static bool sixFourFits(const QString& before, const QString& sixFour, const QString& after);
    // What in the progression breaks the grammar, or an empty text.
    static QString problem(const Progression& p, Tonality::Mode mode);

    // Every symbol either table knows, for the mode.
    static QStringList symbols(Tonality::Mode mode);

    // A progression over the vocabulary by a random walk that can always
    // reach the cadence; none when the walk drew a six-four in the wrong
    // place (draw again) or the vocabulary allows no progression at all.
    std::optional<Progression> draw(CourseRandom& random) const;

private:
    Tonality::Mode mode_;
    QStringList vocabulary_;
    // follows_[from][to], over the vocabulary's indices: mayFollow() read
    // once, since the walk asks it for every bar it draws.
    std::vector<std::vector<bool>> follows_;
    // canEnd_[bar][symbol]: from this symbol at this bar the cadence can
    // still be reached.
    std::vector<std::vector<bool>> canEnd_;
};
