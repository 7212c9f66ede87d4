/*
 * Turns chord text such as "V65/ii" into a checked symbol and back into text or spoken words.
 * parse() cuts the text at the slash, splitHead() cuts each side into numeral, mark and remainder,
 * and triadOf() settles the triad; only then are the figure, the seventh and the target decided. A
 * step that fails throws through refuse(), so parse() returns a consistent symbol or none. text()
 * and words() rebuild their output from the parsed fields, using the same figure table that
 * parse() matches against.
 */
#include "harmony/FiguredSymbol.h"

#include <QStringList>
#include <array>
#include <stdexcept>

using Harmony::Chord;

namespace {

constexpr char16_t kHalfDiminished = u'\u00F8';  // ø

struct FigureText {
    FiguredSymbol::Figure figure;
    const char* digits;
    const char* words;
};

// figureText() indexes this table by the enum value, so the rows must stay in the order of Figure.
constexpr std::array<FigureText, 7> kFigures = {{
    {FiguredSymbol::Figure::Root, "", ""},
    {FiguredSymbol::Figure::Six, "6", "six"},
    {FiguredSymbol::Figure::SixFour, "64", "six-four"},
    {FiguredSymbol::Figure::Seven, "7", "seven"},
    {FiguredSymbol::Figure::SixFive, "65", "six-five"},
    {FiguredSymbol::Figure::FourThree, "43", "four-three"},
    {FiguredSymbol::Figure::FourTwo, "42", "four-two"},
}};

constexpr std::array<const char*, 7> kNumerals = {"I", "II", "III", "IV", "V", "VI", "VII"};
constexpr std::array<const char*, 7> kNumberWords = {"one", "two", "three", "four", "five", "six", "seven"};

const FigureText& figureText(FiguredSymbol::Figure f) { return kFigures[size_t(f)]; }

// Relies on the four seventh figures standing last in Figure; a triad figure declared after them
// would count as a seventh.
bool isSeventhFigure(FiguredSymbol::Figure f) { return int(f) >= int(FiguredSymbol::Figure::Seven); }

[[noreturn]] void refuse(const QString& text, const QString& why)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the user's text is
    // not replaced by the reason.
    throw std::invalid_argument(QStringLiteral("\"%1\" is not a chord symbol: %2").arg(text, why).toStdString());
}

// A numeral and its quality mark: "ii", "viio", "IV", "viiø".
struct Head {
    QString numeral;   // as written
    QChar mark;        // 'o', ø or none
    QString rest;      // what follows
};

Head splitHead(const QString& part)
{
    Head h;
    qsizetype n = 0;
    while (n < part.size() && QStringLiteral("IViv").contains(part.at(n)))
        ++n;
    h.numeral = part.left(n);
    if (n < part.size() && (part.at(n) == u'o' || part.at(n) == QChar(kHalfDiminished)))
        h.mark = part.at(n++);
    h.rest = part.mid(n);
    return h;
}

// The course's triad a numeral and mark name; refuses anything else.
Chord triadOf(const QString& text, const Head& h)
{
    if (h.numeral.isEmpty())
        refuse(text, QStringLiteral("it does not start with a Roman numeral (I to VII, or i to vii)"));
    // A numeral in one case equals its own upper- or lower-cased form; "Iv" equals neither and is
    // refused rather than read as IV or iv.
    const bool upper = h.numeral == h.numeral.toUpper();
    if (!upper && h.numeral != h.numeral.toLower())
        refuse(text, QStringLiteral("the numeral \"%1\" mixes upper and lower case").arg(h.numeral));
    // The degree only tells a malformed numeral such as "IIII" from a real one, for a clearer
    // message. "VII" passes here and is refused by the triad lookup below.
    int degree = -1;
    for (int d = 0; d < 7; ++d)
        if (h.numeral.toUpper() == QLatin1String(kNumerals[size_t(d)]))
            degree = d;
    if (degree < 0)
        refuse(text, QStringLiteral("\"%1\" is not a Roman numeral from I to VII").arg(h.numeral));
    if (!h.mark.isNull() && upper)
        refuse(text, QStringLiteral("a diminished mark (o, %1) goes after a lower-case numeral")
                         .arg(QChar(kHalfDiminished)));
    // "ø" builds on the diminished triad as "o" does; the seventh differs.
    const QString symbol = h.numeral + (h.mark.isNull() ? QString() : QStringLiteral("o"));
    // The lookup is exact, so case and mark together pick the triad: "iiø" is looked up as "iio",
    // while a bare "vii" finds nothing.
    const auto chord = Harmony::chordOfSymbol(symbol);
    if (!chord)
        refuse(text, QStringLiteral("\"%1\" is none of the course's triads (I, ii, iii, IV, V, vi, viio, i, iio, "
                                    "III, iv, VI)")
                         .arg(h.numeral + (h.mark.isNull() ? QString() : QString(h.mark))));
    return *chord;
}

QString qualityWords(Chord c, bool halfDiminished)
{
    if (halfDiminished)
        return QStringLiteral("half-diminished ");
    switch (Harmony::quality(c)) {
    case Harmony::Quality::Major: return {};
    case Harmony::Quality::Minor: return QStringLiteral("minor ");
    case Harmony::Quality::Diminished: return QStringLiteral("diminished ");
    }
    return {};
}

QString triadWords(Chord c, bool halfDiminished)
{
    return qualityWords(c, halfDiminished) + QLatin1String(kNumberWords[size_t(Harmony::degree(c))]);
}

}

FiguredSymbol FiguredSymbol::parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    // split() yields at least one part even for empty text, so front() and back() are valid after
    // this test.
    if (parts.size() > 2)
        refuse(text, QStringLiteral("a chord is applied to one chord only (one \"/\")"));

    FiguredSymbol s;
    const Head head = splitHead(parts.front());
    s.triad_ = triadOf(text, head);
    s.halfDiminished_ = head.mark == QChar(kHalfDiminished);

    bool known = false;
    // The remainder must equal a figure as a whole: an empty one selects Root, and "654" selects
    // nothing.
    for (const FigureText& f : kFigures)
        if (head.rest == QLatin1String(f.digits)) {
            s.figure_ = f.figure;
            known = true;
        }
    if (!known)
        refuse(text, QStringLiteral("\"%1\" is not a figure (6, 64, 7, 65, 43 or 42)").arg(head.rest));

    if (isSeventhFigure(s.figure_)) {
        // The triad fixes the kind of seventh; the mark matters on viio alone. "iio7" and "iiø7"
        // both get a minor seventh, but halfDiminished_ remembers which mark was written.
        switch (s.triad_) {
        case Chord::V:
        case Chord::ii:
        case Chord::iio: s.seventh_ = Seventh::Minor; break;
        case Chord::viio: s.seventh_ = s.halfDiminished_ ? Seventh::Minor : Seventh::Diminished; break;
        default:
            refuse(text, QStringLiteral("the seventh chords are those on V, ii, iio, viio and viiø (and their "
                                        "inversions)"));
        }
    } else if (s.halfDiminished_) {
        refuse(text, QStringLiteral("%1 marks a half-diminished seventh chord; write it with 7, 65, 43 or 42")
                         .arg(QChar(kHalfDiminished)));
    }

    if (parts.size() == 2) {
        // Only the triad is tested, so V with a figure may be applied too, as in "V6/V" or
        // "V43/ii".
        if (s.triad_ != Chord::V)
            refuse(text, QStringLiteral("only V and V7 are applied to another chord"));
        const Head target = splitHead(parts.back());
        // Tested before triadOf(), which would otherwise report a missing numeral instead of a
        // missing chord.
        if (target.numeral.isEmpty() && target.mark.isNull() && target.rest.isEmpty())
            refuse(text, QStringLiteral("the chord after \"/\" is missing"));
        const Chord t = triadOf(text, target);
        if (!target.rest.isEmpty())
            refuse(text, QStringLiteral("the chord after \"/\" takes no figure"));
        if (Harmony::quality(t) == Harmony::Quality::Diminished)
            refuse(text, QStringLiteral("a diminished chord has no dominant of its own"));
        if (t == Chord::I || t == Chord::i)
            refuse(text, QStringLiteral("the dominant of the tonic is V itself"));
        s.target_ = t;
    }
    return s;
}

int FiguredSymbol::inversion() const
{
    switch (figure_) {
    case Figure::Root:
    case Figure::Seven: return 0;
    case Figure::Six:
    case Figure::SixFive: return 1;
    case Figure::SixFour:
    case Figure::FourThree: return 2;
    case Figure::FourTwo: return 3;
    }
    return 0;
}

QString FiguredSymbol::text() const
{
    QString t = QLatin1String(Harmony::symbol(triad_));
    // parse() lets ø through only on iio and viio, whose symbols end in "o", so the last character
    // is the mark. This must come before the figure is appended, or a digit would be overwritten.
    if (halfDiminished_)
        t.back() = QChar(kHalfDiminished);
    t += QLatin1String(figureText(figure_).digits);
    if (target_)
        t += QLatin1Char('/') + QLatin1String(Harmony::symbol(*target_));
    return t;
}

QString FiguredSymbol::words() const
{
    QString w = triadWords(triad_, halfDiminished_);
    if (figure_ != Figure::Root)
        w += QLatin1Char(' ') + QLatin1String(figureText(figure_).words);
    // parse() refuses diminished targets, so the half-diminished flag is false here. "V65/vi"
    // reads "five six-five of minor six".
    if (target_)
        w += QStringLiteral(" of ") + triadWords(*target_, false);
    return w;
}
