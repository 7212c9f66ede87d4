/*
 * Turns a text of chord progressions into a list of symbols for each progression, ready for a set
 * planner. read() loads the bytes and passes them to parse(), which splits the text into lines and
 * words and sends each word through symbolAt(). The first fault ends the parse with a message that
 * names the line, and read() puts the path in front of it. plain() is a separate step on the
 * result, which tells whether the simpler triad planning will do.
 */
#include "ProgressionFile.h"

#include "sets/RefuseInput.h"
#include "sets/SetOptions.h"

#include "files/RegularFile.h"
#include "harmony/FiguredSymbol.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

// A word of the file as a message shows it: short, printable ASCII only.
QString shown(const QString& word)
{
    QString out;
    for (QChar c : word.left(20))
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? c : QLatin1Char('?');
    return QLatin1Char('"') + out + (word.size() > 20 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

// The symbol as the figured vocabulary writes it; refused with the line,
// the chord and what the parser finds wrong in it.
QString symbolAt(const QString& word, int lineNumber, int cell)
{
    // Triads are looked up first and stored in the spelling of Harmony::symbol(), so the figured
    // parser sees only words that chordNamed() does not know.
    if (const auto plain = SetOptions::chordNamed(word))
        return QLatin1String(Harmony::symbol(*plain));
    QString t = word;
    t.replace(QChar(0x00B0), QLatin1Char('o'));
    try {
        return FiguredSymbol::parse(t).text();
    } catch (const std::invalid_argument& e) {
        // The parser names the symbol as typed; the file's line names it as shown.
        const QString reason = QString::fromStdString(e.what());
        // Everything up to the end of this lead is cut from the parser's message, and the lead is
        // put back after the shortened word; a message without it is kept whole.
        const QString lead = QStringLiteral("is not a chord symbol: ");
        const qsizetype at = reason.indexOf(lead);
        // The last three texts go in with one arg() call, because a chain of calls would also
        // replace a "%4" typed in the word itself.
        refuseInput(QStringLiteral("line %1, chord %2: %3 %4%5")
                        .arg(lineNumber)
                        .arg(cell)
                        .arg(shown(word), lead, at >= 0 ? reason.mid(at + lead.size()) : reason));
    }
}

}

std::vector<GivenProgression> ProgressionFile::parse(const QByteArray& text)
{
    if (text.size() > kMaxBytes)
        refuseInput(QStringLiteral("the progression file is larger than %1 KiB").arg(kMaxBytes / 1024));
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\f\\v]+"));
    std::vector<GivenProgression> out;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = QString::fromUtf8(lines[n]).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Skipped lines count too, so the number is the one an editor shows.
        const int lineNumber = int(n) + 1;
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        if (words.size() != ChordGrammar::kBars)
            refuseInput(QStringLiteral("line %1 has %2 chord symbols; a progression has %3")
                       .arg(lineNumber)
                       .arg(words.size())
                       .arg(ChordGrammar::kBars));
        GivenProgression p{lineNumber, {}};
        for (int bar = 0; bar < ChordGrammar::kBars; ++bar)
            p.symbols << symbolAt(words[bar], lineNumber, bar + 1);
        // Tested before the line is added, so 128 progressions pass and the next one is refused;
        // blank and comment lines do not count.
        if (int(out.size()) == kMaxProgressions)
            refuseInput(QStringLiteral("line %1: more than %2 progressions; the program asks at most %2 questions from one "
                                  "file")
                       .arg(lineNumber)
                       .arg(kMaxProgressions));
        out.push_back(p);
    }
    if (out.empty())
        refuseInput(QStringLiteral("the progression file holds no progression"));
    return out;
}

std::vector<GivenProgression> ProgressionFile::read(const QString& path)
{
    // Only a regular file: a pipe named here would never end. Its size is
    // refused by parse(), which says so in its own words.
    const RegularFile::ReadResult file = RegularFile::read(path);
    if (file.failure == RegularFile::ReadResult::Missing)
        refuseInput(QStringLiteral("the progression file %1 does not exist or is not a file").arg(path));
    if (!file.ok())
        refuseInput(QStringLiteral("cannot read the progression file %1: %2").arg(path, file.reason));
    try {
        return parse(file.bytes);
    } catch (const std::invalid_argument& e) {
        refuseInput(QStringLiteral("%1: %2").arg(path, QString::fromStdString(e.what())));
    }
}

std::optional<std::vector<ChordGrammar::Progression>> ProgressionFile::plain(const std::vector<GivenProgression>& progressions)
{
    std::vector<ChordGrammar::Progression> out;
    // One symbol that is no plain triad, such as V65, gives up the whole list, so the caller plans
    // all of it with the figured grammar.
    for (const GivenProgression& given : progressions) {
        ChordGrammar::Progression p{};
        for (int bar = 0; bar < ChordGrammar::kBars; ++bar) {
            const auto chord = SetOptions::chordNamed(given.symbols.value(bar));
            if (!chord)
                return std::nullopt;
            p[size_t(bar)] = *chord;
        }
        out.push_back(p);
    }
    return out;
}
