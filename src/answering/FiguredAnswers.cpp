/*
 * Turns solution cells into the text of an answer mode, compares answers with that text, and puts
 * cells into words. Cell text passes through parsed(), which makes an empty optional of blank or
 * unparsable text, and isFigured() then chooses between the FiguredSymbol handling here and the
 * plain path in ChordTables or SpokenChords. judge() compares the two texts as given and
 * translates nothing, so both must already be in the vocabulary of the mode passed to it. Nothing
 * is kept between calls but constant tables and a compiled pattern.
 */
#include "answering/FiguredAnswers.h"

#include "answering/SpokenChords.h"
#include "harmony/FiguredChord.h"

#include <QRegularExpression>
#include <stdexcept>

namespace FiguredAnswers {
namespace {

// FiguredSymbol::parse() refuses text by throwing std::invalid_argument; that becomes nullopt
// here, so callers test the optional instead of catching. Other exceptions pass through.
std::optional<FiguredSymbol> parsed(const QString& cell)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    try {
        return FiguredSymbol::parse(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// The same chord: numeral, seventh and target; the figure may differ.
bool sameChord(const FiguredSymbol& a, const FiguredSymbol& b)
{
    return a.triad() == b.triad() && a.seventh() == b.seventh() && a.target() == b.target();
}

CheckResult::Verdict judgeFunctions(const QString& answered, const QString& solution)
{
    const auto a = parsed(answered);
    const auto s = parsed(solution);
    // V7 for V65 agrees in triad, seventh and target, so the figures decide below and give
    // WrongInversion; V for V65 differs in the seventh and stops here, as does a blank cell on
    // either side.
    if (!a || !s || !sameChord(*a, *s))
        return CheckResult::Verdict::Wrong;
    return a->figure() == s->figure() ? CheckResult::Verdict::Right : CheckResult::Verdict::WrongInversion;
}

CheckResult::Verdict judgeChordSymbols(const QString& answered, const QString& solution)
{
    // "G7/B": the chord before the slash, its bass after it.
    const QString a = answered.trimmed().section(QLatin1Char('/'), 0, 0);
    const QString s = solution.trimmed().section(QLatin1Char('/'), 0, 0);
    // section() returns the whole text when there is no slash, so G for G/B compares G with G. The
    // empty test keeps a blank answer Wrong. Right is not a result here, because judge() settles
    // identical texts first.
    return !a.isEmpty() && a == s ? CheckResult::Verdict::WrongInversion : CheckResult::Verdict::Wrong;
}

// A note as said: "F sharp", "B double flat".
QString noteWords(const QString& letter, const QString& accidental)
{
    static const std::array<std::pair<const char*, const char*>, 4> names = {{
        {"#", " sharp"}, {"b", " flat"}, {"##", " double sharp"}, {"bb", " double flat"}}};
    for (const auto& [written, said] : names)
        if (accidental == QLatin1String(written))
            return letter + QLatin1String(said);
    return letter;
}

struct Said {
    const char* shown;
    const char* said;
};

// Chord-symbol suffixes and the qualities of the seventh chords.
constexpr std::array<Said, 7> kSuffixes = {{
    {"", "major"}, {"m", "minor"}, {"dim", "diminished"}, {"7", "seven"},
    {"m7", "minor seven"}, {"\u00F87", "half-diminished seven"}, {"dim7", "diminished seven"}}};
constexpr std::array<Said, 4> kSeventhQualities = {{
    {"Dom7", "dominant seven"}, {"min7", "minor seven"},
    {"\u00F87", "half-diminished seven"}, {"dim7", "diminished seven"}}};

// Rows are read as UTF-8 because ø takes two bytes there; as Latin-1 it would become two
// characters and match nothing. Gives nullptr when no row matches.
const char* lookUp(const auto& table, const QString& shown)
{
    for (const Said& s : table)
        if (shown == QString::fromUtf8(s.shown))
            return s.said;
    return nullptr;
}

// "G7/B" as "G seven over B"; empty for text that is no chord symbol.
QString chordSymbolWords(const QString& shown)
{
    static const QRegularExpression symbol(
        QStringLiteral("^([A-G])(##|bb|#|b)?(m7|m|dim7|dim|7|\u00F87)?(?:/([A-G])(##|bb|#|b)?)?$"));
    const QRegularExpressionMatch m = symbol.match(shown);
    if (!m.hasMatch())
        return {};
    // Each suffix the pattern accepts, the empty one included, has its row in kSuffixes, so the
    // lookup finds one; a suffix added to the pattern needs a row too. D7/F# captures D, 7, F and
    // # and becomes "D seven over F sharp".
    QString said = noteWords(m.captured(1), m.captured(2)) + QLatin1Char(' ')
                   + QLatin1String(lookUp(kSuffixes, m.captured(3)));
    if (m.hasCaptured(4) && !m.captured(4).isEmpty())
        said += QStringLiteral(" over ") + noteWords(m.captured(4), m.captured(5));
    return said;
}

}

bool isFigured(const QString& cell)
{
    const auto s = parsed(cell);
    return s && !s->isPlain();
}

bool anyFigured(const QStringList& cells)
{
    return std::any_of(cells.begin(), cells.end(), isFigured);
}

std::optional<Tonality> keyOfTitle(const QString& title)
{
    const auto key = ChordTables::keyForTitle(title);
    if (!key)
        return std::nullopt;
    return Tonality::ofProgramKey(*key, ChordTables::isMinorTitle(title) ? Tonality::Mode::Minor
                                                                         : Tonality::Mode::Major);
}

QString translate(const QString& stored, ChordTables::AnswerMode mode,
                  const std::array<QString, ChordTables::kButtons>& captions, const QString& title)
{
    if (mode == ChordTables::AnswerMode::Functions || !isFigured(stored))
        return ChordTables::translate(stored, mode, captions);
    const bool qualities = mode == ChordTables::AnswerMode::Qualities;
    auto key = keyOfTitle(title);
    // A chord's quality is the same in every key; its letters are not.
    if (!key && qualities)
        key = Tonality::ofProgramKey(ChordTables::Key::C, Tonality::Mode::Major);
    if (!key)
        return stored;
    try {
        // The dereference relies on the isFigured() test above, which has already parsed the same
        // text successfully.
        const FiguredChord chord(*parsed(stored), *key);
        return qualities ? chord.qualityName() : chord.chordSymbol();
    } catch (const std::invalid_argument&) {
        return stored;  // a note beyond a double accidental in this key
    }
}

QStringList shownTexts(const QStringList& stored, const QString& title)
{
    if (!anyFigured(stored))
        return {};
    const auto key = ChordTables::keyForTitle(title);
    std::array<QString, ChordTables::kButtons> captions;
    if (key)
        captions = ChordTables::chordSymbolCaptions(*key);
    QStringList shown;
    // Three texts per cell, in cell order and with repeats kept: four cells give twelve. Without a
    // key the captions stay empty strings.
    for (const QString& cell : stored)
        for (const auto mode : {ChordTables::AnswerMode::Functions, ChordTables::AnswerMode::ChordSymbols,
                                ChordTables::AnswerMode::Qualities})
            shown << translate(cell, mode, captions, title).trimmed();
    return shown;
}

CheckResult::Verdict judge(const QString& answered, const QString& solution, ChordTables::AnswerMode mode)
{
    // Has to come before the switch, since judgeChordSymbols() cannot answer Right. Two blank
    // cells are equal and so Right.
    if (answered == solution)
        return CheckResult::Verdict::Right;
    switch (mode) {
    case ChordTables::AnswerMode::Functions:
        // Between plain symbols only the text tells, as it always has.
        if (!isFigured(answered) && !isFigured(solution))
            return CheckResult::Verdict::Wrong;
        // One figured side is enough to get here, so a plain V is still compared by its parts with
        // V6.
        return judgeFunctions(answered, solution);
    case ChordTables::AnswerMode::ChordSymbols:
        return judgeChordSymbols(answered, solution);
    case ChordTables::AnswerMode::Qualities:
        return CheckResult::Verdict::Wrong;
    }
    return CheckResult::Verdict::Wrong;
}

QString spoken(const QString& shown)
{
    const QString s = shown.trimmed();
    if (isFigured(s))
        return parsed(s)->words();
    if (const char* said = lookUp(kSeventhQualities, s))
        return QLatin1String(said);
    // The plain chord symbols keep the program's own spoken forms.
    const QString plain = SpokenChords::chord(s);
    // SpokenChords::chord() hands back text it does not know, so a difference means it had a
    // spoken form, "blank" for an empty cell included. G7/B comes back as it was and goes on to
    // chordSymbolWords().
    if (plain != s)
        return plain;
    const QString symbol = chordSymbolWords(s);
    return symbol.isEmpty() ? plain : symbol;
}

}
