#pragma once

#include "answering/ChordTables.h"
#include "harmony/FiguredSymbol.h"
#include "naming/KeyMode.h"
#include "naming/MusicNames.h"
#include "naming/NamingChoice.h"

#include <QString>
#include <QStringList>
#include <optional>

// The edge between the program's own names and the student's language.
//
// The window keeps the program's texts everywhere: the answer rows hold
// "viio", "Bdim" or "dim" as the answer mode writes them, so that scoring,
// the progress record, question and score files never change with the
// language. What the student sees and hears passes through here: a text of
// the program's vocabulary in an answer mode is shown as the tradition
// writes it ("H°", "VII", "D̸⁷", "verm."), said in the language's own words,
// and what a student types is read back into the program's text.
//
// In English every text is shown, said and read exactly as the program's
// own tables have always done.
class ShownNames {
public:
    using Mode = ChordTables::AnswerMode;
    using Key = std::optional<ChordTables::Key>;

    ShownNames() : ShownNames(NamingChoice{}) {}
    // Raises std::runtime_error when the language's table is refused.
    explicit ShownNames(const NamingChoice& choice);

    const NamingChoice& choice() const { return choice_; }
    const MusicNames& names() const { return names_; }
    bool isEnglish() const { return english_; }
    // Function symbols in the Roman-numeral answer mode: chosen, and the
    // language has them.
    bool functionSymbols() const { return functions_; }

    // A question's title with its key named in the language ("Es-Dur  I, IV,
    // V") and the chords of its list as the Roman-numeral mode writes them.
    // A title that names no key keeps its start as written.
    QString title(const QString& title) const;

    // A text of the program's vocabulary in a mode, as shown: a button's
    // caption or an answer cell. Figured chords keep their figures as
    // digits. Blank cells and texts that name no chord come back unchanged.
    QString shown(const QString& program, Mode mode) const;

    // What a student typed or pressed, read back as the program's text of
    // the mode; empty when it names no chord of the mode, or more than one
    // (row, the major key's buttons or its parallel minor's, tells apart
    // the degrees a tradition writes alike). Chord symbols need the key.
    QString read(const QString& typed, Mode mode, Key key, std::optional<KeyMode> row = std::nullopt) const;

    // The spoken form of a text of the program's vocabulary in a mode:
    // words only, for the language's own voice.
    QString spoken(const QString& program, Mode mode) const;
    // The title said: "Es-Dur: erste Stufe, Dur, fünfte Stufe, Dur".
    QString spokenTitle(const QString& title) const;
    // A figure as said ("six-five", "Quintsextakkord").
    QString spokenFigure(FiguredSymbol::Figure figure) const;

    // Every text a question's solution cells show in the three modes, for a
    // question with figures, or in a language whose names can be longer than
    // the program's; in English none for a question of plain symbols only.
    QStringList shownTexts(const QStringList& stored, const QString& title) const;

private:
    QString shownNumeral(const QString& symbol) const;
    QString shownFigured(const FiguredSymbol& figured) const;
    QString shownChordSymbol(const QString& symbol) const;
    QString shownQuality(const QString& quality) const;
    QString spokenNumeral(const QString& symbol) const;
    QString spokenFigured(const FiguredSymbol& figured) const;
    QString spokenChordSymbol(const QString& symbol) const;

    NamingChoice choice_;
    MusicNames names_;
    bool english_ = true;
    bool functions_ = false;
};
