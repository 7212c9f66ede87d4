#include "naming/ShownNames.h"

#include "answering/FigureEntry.h"
#include "answering/FiguredAnswers.h"
#include "answering/SpokenChords.h"
#include "harmony/Harmony.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <stdexcept>

namespace {

using Figure = FiguredSymbol::Figure;

// A figure as the program's symbols write it.
QString digits(Figure figure)
{
    switch (figure) {
    case Figure::Root: return {};
    case Figure::Six: return QStringLiteral("6");
    case Figure::SixFour: return QStringLiteral("64");
    case Figure::Seven: return QStringLiteral("7");
    case Figure::SixFive: return QStringLiteral("65");
    case Figure::FourThree: return QStringLiteral("43");
    case Figure::FourTwo: return QStringLiteral("42");
    }
    return {};
}

std::optional<FiguredSymbol> figured(const QString& text)
{
    if (!FiguredAnswers::isFigured(text))
        return std::nullopt;
    return FiguredSymbol::parse(text.trimmed());
}

bool halfDiminished(const FiguredSymbol& s) { return s.text().contains(QChar(0x00F8)); }

// A chord symbol as the program writes it: root, suffix, and a bass after a
// slash ("F#m", "Bdim", "D7/F#", "Bø7").
struct ChordSymbolParts {
    QString root;
    QString suffix;
    QString bass;
};

std::optional<ChordSymbolParts> chordSymbolParts(const QString& text)
{
    static const QRegularExpression symbol(
        QStringLiteral("^([A-G](?:##|bb|#|b)?)(m7|m|dim7|dim|7|\u00F87)?(?:/([A-G](?:##|bb|#|b)?))?$"));
    const QRegularExpressionMatch m = symbol.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return ChordSymbolParts{m.captured(1), m.captured(2), m.captured(3)};
}

// The triad quality a suffix builds on, and the seventh quality it adds.
struct Suffix {
    const char* written;
    const char* triad;    // "Maj", "min", "dim"; null: the root alone
    const char* seventh;  // the quality of the seventh chord, or null
};
constexpr Suffix kSuffixes[] = {
    {"", "Maj", nullptr},      {"m", "min", nullptr},        {"dim", "dim", nullptr},
    {"7", "Maj", "Dom7"},      {"m7", "min", "min7"},        {"dim7", "dim", "dim7"},
    {"\u00F87", nullptr, "\u00F87"},
};

const Suffix* suffix(const QString& written)
{
    for (const Suffix& s : kSuffixes)
        if (written == QString::fromUtf8(s.written))
            return &s;
    return nullptr;
}


// The title's parts: its key ("Eb", minor or not, whether a mode word says
// so) and the rest after the mode word, blanks included.
struct TitleParts {
    ChordTables::Key key;
    bool modeWord = false;
    KeyMode mode = KeyMode::Major;
    QString rest;
};

std::optional<TitleParts> titleParts(const QString& title)
{
    const auto key = ChordTables::keyForTitle(title);
    if (!key || !title.startsWith(ChordTables::titlePrefix(*key).trimmed()))
        return std::nullopt;
    // "F " and "F#": the key takes the first two characters, as the window
    // reads it; a one-letter key at the end of the title takes one.
    const qsizetype keyLength = ChordTables::titlePrefix(*key).trimmed().size();
    if (title.size() > keyLength && title.at(keyLength) != QLatin1Char(' '))
        return std::nullopt;
    TitleParts parts{*key, false, KeyMode::Major, title.mid(keyLength)};
    static const QRegularExpression modeWord(QStringLiteral("^(\\s*)(Maj|Major|min|minor)(?=\\s|$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = modeWord.match(parts.rest); m.hasMatch()) {
        parts.modeWord = true;
        parts.mode = ChordTables::isMinorTitle(title) ? KeyMode::Minor : KeyMode::Major;
        parts.rest = parts.rest.mid(m.capturedLength());
    }
    return parts;
}

// The chords of a title's list, each replaced by what `name` makes of it;
// blanks and commas stay as written.
QString eachWord(const QString& text, const std::function<QString(const QString&)>& name)
{
    static const QRegularExpression word(QStringLiteral("[^\\s,]+"));
    QString out;
    qsizetype at = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at) + name(m.captured());
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

}

ShownNames::ShownNames(const NamingChoice& choice)
    : choice_(choice),
      names_(MusicNames::forLanguage(choice.language)),
      english_(choice.language == QLatin1String("en")),
      functions_(choice.functionSymbols && names_.hasFunctionSymbols())
{
}

QString ShownNames::title(const QString& title) const
{
    if (english_)
        return title;
    const auto parts = titleParts(title);
    if (!parts)
        return title;
    const QString tonic = ChordTables::titlePrefix(parts->key).trimmed();
    const QString key = parts->modeWord ? names_.keyName(parts->key, parts->mode) : names_.noteName(tonic);
    return key + eachWord(parts->rest, [this](const QString& w) { return shown(w, Mode::Functions); });
}

QString ShownNames::shownNumeral(const QString& symbol) const
{
    return functions_ ? names_.functionSymbol(symbol) : names_.numeral(symbol);
}

// The numeral of the chord the figured symbol builds on, its figure in
// digits, and the target after a slash. Where the tradition writes the
// diminished triads without their mark (VII, II), a figured one keeps it,
// so that "VII°7" and "VIIø7" stay apart.
QString ShownNames::shownFigured(const FiguredSymbol& s) const
{
    const QString triad = QLatin1String(Harmony::symbol(s.triad()));
    QString text = shownNumeral(triad);
    const bool diminished = ChordTables::findFunction(triad)
                            && QLatin1String(ChordTables::findFunction(triad)->quality) == QLatin1String("dim");
    const QString figure = digits(s.figure());
    if (functions_) {
        // D̸⁷ is a seventh chord already.
        if (!(text.endsWith(QChar(0x2077)) && figure == QLatin1String("7")))
            text += figure;
    } else {
        if (halfDiminished(s)) {
            if (text.endsWith(QChar(0x00B0)) || text.endsWith(QLatin1Char('o')))
                text.chop(1);
            text += QChar(0x00F8);
        } else if (diminished && !text.endsWith(QChar(0x00B0)) && !text.endsWith(QLatin1Char('o'))) {
            text += QChar(0x00B0);
        }
        text += figure;
    }
    if (s.target())
        text += QLatin1Char('/') + shownNumeral(QLatin1String(Harmony::symbol(*s.target())));
    return text;
}

QString ShownNames::shownChordSymbol(const QString& symbol) const
{
    const auto parts = chordSymbolParts(symbol);
    const Suffix* s = parts ? suffix(parts->suffix) : nullptr;
    if (!s)
        return symbol;
    QString text = s->triad ? names_.chordOnRoot(parts->root, QLatin1String(s->triad)) : names_.noteName(parts->root);
    if (s->seventh)
        text += s->triad ? QStringLiteral("7") : QStringLiteral("\u00F87");
    if (!parts->bass.isEmpty())
        text += QLatin1Char('/') + names_.noteName(parts->bass);
    return text;
}

QString ShownNames::shownQuality(const QString& quality) const
{
    const QString shown = names_.qualityButton(quality);
    return shown.isEmpty() ? quality : shown;
}

QString ShownNames::shown(const QString& program, Mode mode) const
{
    if (english_)
        return program;
    const QString text = program.trimmed();
    if (text.isEmpty())
        return program;
    // A V waiting for the chord it applies to: "V7/…".
    static const QString kWaiting = QStringLiteral("/\u2026");
    if (text.endsWith(kWaiting))
        return shown(text.chopped(kWaiting.size()), mode) + kWaiting;
    switch (mode) {
    case Mode::Functions:
        if (ChordTables::findFunction(text))
            return shownNumeral(text);
        if (const auto s = figured(text))
            return shownFigured(*s);
        return program;
    case Mode::ChordSymbols:
        return shownChordSymbol(text);
    case Mode::Qualities:
        return names_.quality(text).isEmpty() ? program : shownQuality(text);
    }
    return program;
}

QString ShownNames::read(const QString& typed, Mode mode, Key key, std::optional<KeyMode> row) const
{
    const QString text = typed.trimmed().normalized(QString::NormalizationForm_C);
    if (text.isEmpty())
        return {};
    switch (mode) {
    case Mode::Functions: {
        const TypedSymbol::Match m = functions_ ? names_.matchFunctionSymbol(text) : names_.matchNumeral(text, row);
        if (m.kind != TypedSymbol::Match::Kind::Unique)
            return {};
        if (row && !TypedSymbol::inRow(m.symbol, *row))
            return {};
        return m.symbol;
    }
    case Mode::ChordSymbols: {
        if (!key)
            return {};
        // The buttons' captions of the key, as the language writes them;
        // the minor row's V and viio are the major row's.
        const auto program = ChordTables::chordSymbolCaptions(*key);
        QStringList found;
        for (const auto& f : ChordTables::functions()) {
            const QString symbol = QLatin1String(f.symbol);
            if (row && !TypedSymbol::inRow(symbol, *row))
                continue;
            const QString caption = program[size_t(f.button)];
            if (shown(caption, mode).normalized(QString::NormalizationForm_C) == text && !found.contains(caption))
                found << caption;
        }
        return found.size() == 1 ? found.front() : QString();
    }
    case Mode::Qualities:
        for (const char* q : {"Maj", "min", "dim"}) {
            const QString quality = QLatin1String(q);
            if (english_) {
                if (text == quality)
                    return quality;
                continue;
            }
            for (const QString& form : {names_.quality(quality), names_.qualityButton(quality)})
                if (form.normalized(QString::NormalizationForm_C).compare(text, Qt::CaseInsensitive) == 0)
                    return quality;
        }
        return {};
    }
    return {};
}

QString ShownNames::spokenNumeral(const QString& symbol) const
{
    return functions_ ? names_.spokenFunctionSymbol(symbol) : names_.spokenNumeral(symbol);
}

// "fünfte Stufe, Dur, Quintsextakkord"; a seventh chord says its quality
// ("siebte Stufe, vermindert, halbverminderter Septakkord") where the
// figure alone would not tell the two diminished sevenths apart.
QString ShownNames::spokenFigured(const FiguredSymbol& s) const
{
    QStringList words{spokenNumeral(QLatin1String(Harmony::symbol(s.triad())))};
    if (halfDiminished(s))
        words << names_.spokenQuality(QStringLiteral("\u00F87"));
    if (s.figure() != Figure::Root)
        words << names_.spokenFigure(digits(s.figure()));
    QString said = words.join(QStringLiteral(", "));
    if (s.target())
        said += QStringLiteral(", ") + names_.spokenApplied(spokenNumeral(QLatin1String(Harmony::symbol(*s.target()))));
    return said;
}

QString ShownNames::spokenChordSymbol(const QString& symbol) const
{
    const auto parts = chordSymbolParts(symbol);
    const Suffix* s = parts ? suffix(parts->suffix) : nullptr;
    if (!s)
        return symbol;
    QStringList words;
    words << (s->triad ? names_.spokenChordOnRoot(parts->root, QLatin1String(s->triad))
                       : names_.spokenNote(parts->root));
    if (s->seventh)
        words << names_.spokenQuality(QString::fromUtf8(s->seventh));
    if (!parts->bass.isEmpty())
        words << names_.spokenBass(names_.spokenNote(parts->bass));
    return words.join(QStringLiteral(", "));
}

QString ShownNames::spoken(const QString& program, Mode mode) const
{
    if (english_)
        return FiguredAnswers::spoken(program);
    const QString text = program.trimmed();
    if (text.isEmpty())
        return SpokenChords::chord(text);
    switch (mode) {
    case Mode::Functions:
        if (ChordTables::findFunction(text))
            return spokenNumeral(text);
        if (const auto s = figured(text))
            return spokenFigured(*s);
        break;
    case Mode::ChordSymbols:
        return spokenChordSymbol(text);
    case Mode::Qualities:
        if (const QString said = names_.spokenQuality(text); !said.isEmpty())
            return said;
        break;
    }
    return text;
}

QString ShownNames::spokenTitle(const QString& title) const
{
    if (english_)
        return SpokenChords::title(title);
    QString key;
    QString rest = title;
    if (const auto parts = titleParts(title)) {
        const QString tonic = ChordTables::titlePrefix(parts->key).trimmed();
        key = parts->modeWord ? names_.spokenKey(parts->key, parts->mode) : names_.spokenNote(tonic);
        rest = parts->rest;
    }
    QStringList chords;
    for (QString w : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (w.endsWith(QLatin1Char(',')))
            w.chop(1);
        if (!w.isEmpty())
            chords << spoken(w, Mode::Functions);
    }
    // Each chord's words hold commas ("erste Stufe, Dur"): the chords are
    // set apart by semicolons.
    const QString list = chords.join(QStringLiteral("; "));
    if (key.isEmpty())
        return list;
    return chords.isEmpty() ? key : key + QStringLiteral(": ") + list;
}

QString ShownNames::spokenFigure(FiguredSymbol::Figure figure) const
{
    if (english_) {
        for (const auto& b : FigureEntry::buttons())
            if (b.figure == figure)
                return QLatin1String(b.words);
        return {};
    }
    return names_.spokenFigure(digits(figure));
}

QStringList ShownNames::shownTexts(const QStringList& stored, const QString& title) const
{
    if (english_)
        return FiguredAnswers::shownTexts(stored, title);
    const auto key = ChordTables::keyForTitle(title);
    std::array<QString, ChordTables::kButtons> captions;
    if (key)
        captions = ChordTables::chordSymbolCaptions(*key);
    QStringList out;
    for (const QString& cell : stored)
        for (const Mode mode : {Mode::Functions, Mode::ChordSymbols, Mode::Qualities})
            out << shown(FiguredAnswers::translate(cell, mode, captions, title), mode).trimmed();
    return out;
}
