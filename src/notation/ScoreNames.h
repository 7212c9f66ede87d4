#pragma once

#include "naming/ShownNames.h"
#include "notation/ScoreModel.h"
#include "notation/SpelledPitch.h"

#include <QString>

// The names the score shows and says, in the music names the window has
// chosen: the key in the window's title, the numeral drawn under each bar
// (a German student's "VII" or "D̸⁷") and the pitches a screen reader says
// ("Es 4", "mi bémol 4"). The model keeps the program's own symbols, which
// the speller and the inversion figures read; only what reaches the
// student passes through here. A copy of the window's names, so the score
// knows nothing of the window.
//
// In English every name is the program's own, exactly as before.
class ScoreNames {
public:
    ScoreNames() = default;
    explicit ScoreNames(ShownNames names);

    bool isEnglish() const { return names_.isEnglish(); }
    const ShownNames& shownNames() const { return names_; }

    // A question's title (the program's own) with its key named.
    QString title(const QString& programTitle) const;
    // A bar's symbol as the Roman-numeral answer mode shows it, without
    // the figures of its inversion, which the score stacks after it.
    QString numeral(const QString& symbol) const;
    // The bar's chord said with its inversion in the table's words
    // ("fünfte Stufe, Dur, Sextakkord"); empty in English, whose words are
    // ScoreSpeech's own texts.
    QString spokenNumeral(const QString& symbol, Score::Inversion inversion) const;
    // A pitch said: "Es 4", "H 3", "mi bémol 4"; "E flat 4" in English.
    QString spokenPitch(const SpelledPitch& pitch) const;

private:
    ShownNames names_;
};
