#pragma once

#include "harmony/FiguredGrammar.h"
#include "harmony/Tonality.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class CourseRandom;

// Every progression the figured grammar signs over a vocabulary: counted,
// listed and drawn evenly, where FiguredGrammar::draw() walks bar by bar
// and so favours the chords with few successors. A set of one's own asks
// how many progressions its chords allow and whether each chord can be
// heard at all, which a walk cannot tell.
//
// The count runs over pairs of neighbouring chords, since whether a
// six-four may stand depends on the chords either side of it.
class FiguredProgressions {
public:
    using Progression = FiguredGrammar::Progression;

    // Raises std::invalid_argument for a symbol the mode's grammar lacks.
    FiguredProgressions(Tonality::Mode mode, const QStringList& vocabulary);

    // How many progressions, or those holding the symbol; at most
    // UINT64_MAX.
    std::uint64_t count() const;
    std::uint64_t countWith(const QString& symbol) const;
    // The first `limit` progressions in a fixed order (all of them when
    // there are no more).
    std::vector<Progression> list(std::size_t limit) const;
    // One progression drawn evenly from all, or from those holding the
    // symbol; none when there is none.
    std::optional<Progression> draw(CourseRandom& random, const QString& holding = {}) const;

private:
    // ways[bar][before][chord][held]: the ways to finish the progression
    // from `chord` at `bar` after `before` (the vocabulary's size at bar
    // 0), the held symbol already heard or not.
    struct Ways {
        int held = -1;  // the symbol a progression must hold, or -1
        std::vector<std::uint64_t> ways;
    };
    // Counted once for each symbol asked about.
    const Ways& ways(int held) const;
    std::size_t index(int bar, int before, int chord, bool held) const;
    bool mayGo(int before, int chord, int next) const;

    Tonality::Mode mode_;
    QStringList vocabulary_;
    int tonic_ = -1;
    std::vector<std::vector<bool>> follows_;
    std::vector<bool> sixFour_;
    std::vector<bool> cadential_;
    // sixFourFits_[before][sixFour][after], for the six-fours only.
    std::vector<std::vector<std::vector<bool>>> sixFourFits_;
    mutable std::map<int, Ways> ways_;
};
