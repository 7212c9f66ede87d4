/*
 * Turns the command line into checked options for a question set, and writes the help text that
 * describes them. The order of the checks matters: the keys settle the mode, and the mode decides
 * how the chords are read and which are allowed. Small lookups turn typed text into keys and chord
 * symbols, and the same tables supply the lists shown in messages and help. Bad arguments leave
 * through refuseInput as an exception whose text is meant for the user.
 */
#include "sets/SetOptions.h"

#include "sets/RefuseInput.h"
#include "sets/SetName.h"

#include "harmony/FiguredGrammar.h"
#include "harmony/FiguredSymbol.h"

#include <QCommandLineParser>
#include <QDir>
#include <stdexcept>

namespace {

// Walks the same keys as keyNamed, so the names listed in a message are names it accepts.
QString allKeyNames()
{
    QStringList names;
    for (int k = 0; k < ChordTables::kKeys; ++k)
        names << QLatin1Char('"') + SetOptions::keyName(ChordTables::Key(k)) + QLatin1Char('"');
    return names.join(QStringLiteral(", "));
}

QString allChordNames()
{
    QStringList names;
    for (int c = 0; c < Harmony::kChords; ++c)
        names << QLatin1String(Harmony::symbol(Harmony::Chord(c)));
    return names.join(QStringLiteral(", "));
}

// Shown in a message: short, and only printable ASCII.
QString quoted(const QString& text)
{
    QString out;
    // The cut is at 40 UTF-16 units: a text of 41 shows its first 40 and then the dots. A
    // character made of two units becomes two question marks.
    for (QChar c : text.left(40))
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? c : QLatin1Char('?');
    return QLatin1Char('"') + out + (text.size() > 40 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

// The chords a set of figured chords may draw from in the mode.
QString allFiguredNames(Tonality::Mode mode) { return FiguredGrammar::symbols(mode).join(QStringLiteral(", ")); }

QString modeName(Tonality::Mode mode)
{
    return mode == Tonality::Mode::Major ? QStringLiteral("major") : QStringLiteral("minor");
}

// The parser's reason without the symbol it names again.
QString reasonOf(const std::invalid_argument& e)
{
    // From "X is not a chord symbol: Y" only "Y" is kept. A message without that lead is passed on
    // whole.
    const QString reason = QString::fromStdString(e.what());
    const QString lead = QStringLiteral("is not a chord symbol: ");
    const qsizetype at = reason.indexOf(lead);
    return at >= 0 ? reason.mid(at + lead.size()) : reason;
}

// Both ends of the range are allowed. toInt fails on empty text, trailing letters and overflow, so
// ok covers all three: for a range from 1 to 10, " 5 " gives 5, while "0" and "5x" are refused
// with the text as it was typed.
int number(const QString& text, const char* what, int low, int high)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < low || n > high)
        refuseInput(QStringLiteral("%1 must be a whole number from %2 to %3, not %4").arg(QLatin1String(what)).arg(low).arg(high).arg(quoted(text)));
    return n;
}

}

// keyNamed drops this ending again, so a key can be typed just as the messages show it.
QString SetOptions::keyName(ChordTables::Key key) { return ChordTables::titlePrefix(key).trimmed() + QStringLiteral(" Maj"); }

std::optional<ChordTables::Key> SetOptions::keyNamed(const QString& text)
{
    // Runs of blanks shrink to one and the ends are trimmed, so "  A   maj " becomes "A maj". The
    // four characters chopped next are the ending with its blank, which leaves "A".
    QString t = text.simplified();
    if (t.endsWith(QStringLiteral(" maj"), Qt::CaseInsensitive))
        t.chop(4);
    for (int k = 0; k < ChordTables::kKeys; ++k)
        if (t.compare(ChordTables::titlePrefix(ChordTables::Key(k)).trimmed(), Qt::CaseInsensitive) == 0)
            return ChordTables::Key(k);
    return std::nullopt;
}

std::optional<SetOptions::NamedKey> SetOptions::keyOrMinorNamed(const QString& text)
{
    QString t = text.simplified();
    for (const char* word : {" minor", " min"})
        if (t.endsWith(QLatin1String(word), Qt::CaseInsensitive)) {
            // Each ending is removed by its own length, so "A minor" and "A min" both leave the
            // bare tonic.
            t.chop(qsizetype(qstrlen(word)));
            for (int k = 0; k < ChordTables::kKeys; ++k)
                if (t.compare(ChordTables::titlePrefix(ChordTables::Key(k)).trimmed(), Qt::CaseInsensitive) == 0)
                    return NamedKey{ChordTables::Key(k), Tonality::Mode::Minor};
            // A minor ending with an unknown tonic gives nothing; the text is not tried again as a
            // major key.
            return std::nullopt;
        }
    // Without a minor ending the key is taken as major, whether or not "Maj" is written.
    if (const auto k = keyNamed(text))
        return NamedKey{*k, Tonality::Mode::Major};
    return std::nullopt;
}

// Returns the symbol as FiguredSymbol writes it, so that the caller can look it up in the
// grammar's list and spot a chord given twice. Unreadable text raises std::invalid_argument,
// unlike the other lookups, which return an empty optional; the exception carries the reason for
// the message.
QString SetOptions::figuredNamed(const QString& text, Tonality::Mode mode)
{
    QString t = text.trimmed();
    // A degree sign is read as the letter o, so "vii°7" and "viio7" are the same symbol.
    t.replace(QChar(0x00B0), QLatin1Char('o'));
    const FiguredSymbol symbol = FiguredSymbol::parse(t);
    QString written = symbol.text();
    // The minor key's supertonic seventh is half-diminished either way.
    if (mode == Tonality::Mode::Minor && symbol.triad() == Harmony::Chord::iio)
        written.replace(QChar(0x00F8), QLatin1Char('o'));
    return written;
}

// Knows only the plain table. For a figured symbol the result is empty, and that is how parse
// tells the two kinds of list apart.
std::optional<Harmony::Chord> SetOptions::chordNamed(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QChar(0x00B0), QLatin1Char('o'));
    // Case matters: ii is a minor chord, II none of the table's.
    for (int c = 0; c < Harmony::kChords; ++c)
        if (t == QLatin1String(Harmony::symbol(Harmony::Chord(c))))
            return Harmony::Chord(c);
    return std::nullopt;
}

namespace {

// Words filled into lines of at most `width` columns, each line indented.
// A no-break space holds two words together.
QString wrapped(const QString& text, int indent, int width)
{
    QString out;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word. With an indent of 22 and a width of 79, a line of 50
        // characters still takes a word of 6, as 22 + 50 + 1 + 6 = 79, but a word of 7 starts a
        // new line. A word too long for a line stands alone and whole, and the test for an empty
        // line keeps a blank line from coming before it.
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            out += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        out += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
    // The no-break spaces turn into plain blanks only now; done before the split, they would have
    // become places to break a line.
    return out.replace(QChar(0x00A0), QLatin1Char(' '));
}

// A path on a line of its own, never broken at its blanks: at the
// descriptions' column when it fits there, else nearer the margin (and
// longer than the line when nothing lets it fit).
QString pathLine(const QString& path, int indent, int width)
{
    constexpr int kLeast = 4;
    // At an indent of 22 and a width of 79, a path of 57 characters stays in the column. One of 58
    // moves to column 4, where up to 75 fit.
    if (indent + path.size() > width)
        indent = kLeast;
    return QString(indent, QLatin1Char(' ')) + path + QLatin1Char('\n');
}

}

QString SetOptions::usage(const QString& defaultFolder)
{
    // Within 80 columns, as a terminal shows it.
    constexpr int kWidth = 79;
    constexpr int kText = 22;  // where an option's description starts
    // Names are padded to 21 columns and followed by one blank, so the text starts at column 22.
    // The longest, "--progressions FILE", fills the 21 exactly with its two leading blanks; a
    // longer one would push its first line out of the column, as leftJustified does not cut.
    auto option = [](const char* name, const QString& text) {
        QString first = QStringLiteral("  ") + QLatin1String(name);
        first = first.leftJustified(kText - 1) + QLatin1Char(' ');
        // wrapped indents the first line too; that indent is cut off because the option's name
        // takes its place.
        return first + wrapped(text, kText, kWidth).mid(kText);
    };
    // Key names hold a blank, as in "A Maj", so their blanks become no-break spaces and only those
    // after the commas are changed back: a line can break between two names but not inside one. An
    // empty default folder is shown as "none known", without a path line.
    return QStringLiteral(
               "Usage:\n"
               "  vorelle-questions --name NAME --key KEY --chords LIST --count N\n"
               "                    [--seed S] [--tempo LO-HI] [--folder DIR] [--force]\n"
               "  vorelle-questions --name NAME --key KEY --progressions FILE\n"
               "                    [--tempo LO-HI] [--folder DIR] [--force]\n"
               "  vorelle-questions --help | --version\n"
               "\n")
           + wrapped(QStringLiteral("Writes a question set of your own for Vorelle: DIR/ChordQuests/NAME.zav and "
                                    "its MIDI files NAME_01.mid, NAME_02.mid, ... The student opens it with "
                                    "File > Open."),
                     0, kWidth)
           + QStringLiteral("\n")
           + option("--name NAME", QStringLiteral("letters, digits, \"-\" and \"_\""))
           + option("--key KEY", QStringLiteral("one of %1, or the minor key of one of those tonics (\"A min\"); "
                                                "several, all major or all minor, separated by commas, spread the "
                                                "questions over those keys")
                                     .arg(allKeyNames().replace(QLatin1Char(' '), QChar(0x00A0))
                                              .replace(QStringLiteral(",\u00A0"), QStringLiteral(", "))))
           + option("--chords LIST", QStringLiteral("the chords to use, separated by commas, of %1; progressions "
                                                    "of eight bars start on I and end in a cadence to I. Figured "
                                                    "symbols too, in a major key %2; in a minor key %3")
                                         .arg(allChordNames(), allFiguredNames(Tonality::Mode::Major),
                                              allFiguredNames(Tonality::Mode::Minor)))
           + option("--count N", QStringLiteral("how many questions, 1 to %1").arg(kMaxQuestions))
           + option("--seed S", QStringLiteral("a number that picks the progressions and voicings (0 to "
                                               "4294967295); the same seed writes the same set"))
           + option("--progressions FILE", QStringLiteral("your own progressions: one a line, eight chord symbols "
                                                          "(plain or figured: V65, V7/V, viio7) separated by "
                                                          "blanks; blank lines and lines starting with # are "
                                                          "skipped"))
           + option("--tempo LO-HI", QStringLiteral("beats a minute, each question's drawn from LO to HI "
                                                    "(default %1-%2; %3 to %4)")
                                         .arg(kDefaultTempoLow)
                                         .arg(kDefaultTempoHigh)
                                         .arg(kMinTempo)
                                         .arg(kMaxTempo))
           + option("--folder DIR", QStringLiteral("where the set goes (into its ChordQuests folder); by default "
                                                   "where Vorelle looks for your own sets, %1")
                                        .arg(defaultFolder.isEmpty() ? QStringLiteral("none known") : QStringLiteral("here:")))
           + (defaultFolder.isEmpty() ? QString() : pathLine(QDir::toNativeSeparators(defaultFolder), kText, kWidth))
           + option("--force", QStringLiteral("replace a set of the same name"))
           + option("--help", QStringLiteral("this text"))
           + option("--version", QStringLiteral("the version"))
           + QStringLiteral("\nExit status: 0 written, 1 could not be written, 2 bad arguments.\n"
                            "See vorelle-questions(1) and vorelle(1).\n");
}

// The first check that fails ends the parse through refuseInput, so a message names one problem at
// a time and no half-filled options are returned.
SetOptions SetOptions::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Lets -name stand for --name; by default Qt would read it as a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption name(QStringLiteral("name"), {}, QStringLiteral("NAME"));
    const QCommandLineOption key(QStringLiteral("key"), {}, QStringLiteral("KEY"));
    const QCommandLineOption chords(QStringLiteral("chords"), {}, QStringLiteral("LIST"));
    const QCommandLineOption count(QStringLiteral("count"), {}, QStringLiteral("N"));
    const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("S"));
    const QCommandLineOption progressions(QStringLiteral("progressions"), {}, QStringLiteral("FILE"));
    const QCommandLineOption tempo(QStringLiteral("tempo"), {}, QStringLiteral("LO-HI"));
    const QCommandLineOption folder(QStringLiteral("folder"), {}, QStringLiteral("DIR"));
    const QCommandLineOption force(QStringLiteral("force"));
    parser.addOptions({help, version, name, key, chords, count, seed, progressions, tempo, folder, force});

    // The parser expects the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("vorelle-questions")} + arguments))
        refuseInput(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        refuseInput(QStringLiteral("unexpected argument %1").arg(quoted(parser.positionalArguments().front())));
    // optionNames holds an option as often as it was given, while value returns only the last one.
    // Refusing a repeat keeps an earlier value from being dropped without a word.
    for (const QString& option : parser.optionNames())
        if (parser.optionNames().count(option) > 1)
            refuseInput(QStringLiteral("--%1 is given more than once").arg(option));

    SetOptions o;
    // Help and version need no name or key, so they return before those checks, and help wins when
    // both are given. Unknown options and stray arguments have already been refused, even beside
    // --help.
    if (parser.isSet(help))
        return o;
    if (parser.isSet(version)) {
        o.source = Source::Version;
        return o;
    }

    o.name = parser.value(name);
    if (!parser.isSet(name))
        refuseInput(QStringLiteral("the set needs a name (--name)"));
    if (const QString p = SetName::teachersProblem(o.name); !p.isEmpty())
        refuseInput(p);

    if (!parser.isSet(key))
        refuseInput(QStringLiteral("give the key with --key, one of %1").arg(allKeyNames()));
    // Empty parts stay in the list, so a trailing comma gives one more part, which is looked up
    // like the others.
    const QStringList keyParts = parser.value(key).split(QLatin1Char(','));
    for (qsizetype n = 0; n < keyParts.size(); ++n) {
        const QString& part = keyParts[n];
        const auto k = keyOrMinorNamed(part);
        if (!k)
            refuseInput(QStringLiteral("unknown key %1; the keys are %2, each also minor (\"A min\")")
                            .arg(quoted(part.trimmed()), allKeyNames()));
        // The first key sets the mode, and each later one has to agree with it.
        if (n == 0)
            o.mode = k->mode;
        else if (k->mode != o.mode)
            refuseInput(QStringLiteral("the keys %1 are major and minor; the keys of one set are all major or all minor")
                            .arg(quoted(parser.value(key))));
        // A key given twice counts once, and the order typed is kept: "A, C, A" gives A and C.
        if (std::find(o.keys.begin(), o.keys.end(), k->key) == o.keys.end())
            o.keys.push_back(k->key);
    }

    // Equal means both were given or neither was; exactly one of them is needed.
    if (parser.isSet(chords) == parser.isSet(progressions))
        refuseInput(QStringLiteral("give either --chords with --count, or --progressions"));
    if (parser.isSet(chords)) {
        o.source = Source::Chords;
        const QStringList parts = parser.value(chords).split(QLatin1Char(','));
        // The list is plain only in a major key and only if every part is in the plain table. One
        // figured symbol sends the whole list the other way: "I, IV, V65" fills figuredChords and
        // leaves chords empty. A minor key takes the figured way even for plain symbols.
        const bool plain = o.mode == Tonality::Mode::Major
                           && std::all_of(parts.begin(), parts.end(), [](const QString& p) { return chordNamed(p); });
        for (const QString& part : parts) {
            if (plain) {
                // The optional holds a value here, since plain means that chordNamed found every
                // part.
                o.chords.insert(*chordNamed(part));
                continue;
            }
            QString symbol;
            try {
                symbol = figuredNamed(part, o.mode);
            } catch (const std::invalid_argument& e) {
                refuseInput(QStringLiteral("unknown chord symbol %1 in --chords: %2; the symbols are %3, and in a "
                                           "%4 key with figures %5")
                                .arg(quoted(part.trimmed()), reasonOf(e), allChordNames(), modeName(o.mode),
                                     allFiguredNames(o.mode)));
            }
            // A symbol can be well written and still have no place in the grammar of this mode, so
            // it is looked up after the parser has accepted it.
            if (!FiguredGrammar::symbols(o.mode).contains(symbol))
                refuseInput(QStringLiteral("%1 in --chords has no place in the progressions of a %2 key; with figures "
                                           "--chords takes %3 (a progression file takes any chord)")
                                .arg(quoted(part.trimmed()), modeName(o.mode), allFiguredNames(o.mode)));
            // Compared in the written form, so two spellings of one chord, with a degree sign and
            // with an o, are listed once.
            if (!o.figuredChords.contains(symbol))
                o.figuredChords << symbol;
        }
        if (!parser.isSet(count))
            refuseInput(QStringLiteral("give the number of questions with --count (1 to %1)").arg(kMaxQuestions));
        o.count = number(parser.value(count), "--count", 1, kMaxQuestions);
    } else {
        o.source = Source::ProgressionFile;
        o.progressionFile = parser.value(progressions);
        // Only an empty name is refused at this point; the file itself is not opened here.
        if (o.progressionFile.isEmpty())
            refuseInput(QStringLiteral("--progressions needs a file"));
        if (parser.isSet(count))
            refuseInput(QStringLiteral("--count goes with --chords; a progression file has a question a line"));
    }

    if (parser.isSet(seed)) {
        bool ok = false;
        const QString text = parser.value(seed).trimmed();
        // Read into 64 bits, so that 4294967296 is still a number and fails the range test instead
        // of being cut to 32 bits. A leading plus sign is tested for separately because
        // toULongLong accepts it.
        const qulonglong s = text.toULongLong(&ok);
        if (!ok || s > 0xFFFFFFFFull || text.startsWith(QLatin1Char('+')))
            refuseInput(QStringLiteral("--seed must be a whole number from 0 to 4294967295, not %1").arg(quoted(text)));
        o.seed = std::uint32_t(s);
    }

    if (parser.isSet(tempo)) {
        // A single number gives a list of one part, so front and back are the same and "90" means
        // 90 to 90. A minus sign splits the text as well: "-90" has an empty first part, which
        // number refuses.
        const QStringList range = parser.value(tempo).split(QLatin1Char('-'));
        if (range.size() > 2)
            refuseInput(QStringLiteral("--tempo must be LO-HI or one number, not %1").arg(quoted(parser.value(tempo))));
        o.tempoLow = number(range.front(), "--tempo", kMinTempo, kMaxTempo);
        o.tempoHigh = number(range.back(), "--tempo", kMinTempo, kMaxTempo);
        // Equal ends are allowed and fix the tempo.
        if (o.tempoLow > o.tempoHigh)
            refuseInput(QStringLiteral("--tempo %1: the slower tempo comes first").arg(quoted(parser.value(tempo))));
    }

    if (parser.isSet(folder)) {
        o.folder = parser.value(folder);
        // An empty value is refused, so that it is not taken for a call without --folder.
        if (o.folder.isEmpty())
            refuseInput(QStringLiteral("--folder needs a folder"));
    }
    o.force = parser.isSet(force);
    return o;
}
