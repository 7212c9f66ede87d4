#include <QCoreApplication>
#include "quiz/RtfReader.h"

#include "questions/Cp1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void failToLoad()
{
    throw std::runtime_error(QCoreApplication::translate("RtfReader", "Failed to Load Stream").toStdString());
}

// Decodes runs of bytes in a Windows code page. 1252 uses our own table so
// that what the writer escapes reads back exactly; the rest go through the
// converters Qt has (ICU), and an unknown code page reads as 1252.
class CodePages {
public:
    QString decode(int codePage, const QByteArray& bytes)
    {
        // Zero and negative numbers can arrive from \ansicpg or \cpg as written in the file; they
        // read as 1252 too.
        if (codePage == 1252 || codePage <= 0)
            return Cp1252::decode(bytes);
        if (codePage == 65001)
            return QString::fromUtf8(bytes);
        auto it = decoders_.find(codePage);
        // A decoder that turns out invalid is stored as well, so an unknown code page is looked up
        // by name only once and later calls go straight to the 1252 fallback.
        if (it == decoders_.end()) {
            const QByteArray number = QByteArray::number(codePage);
            // Stateless, because the cached decoder serves unrelated runs of text: half a
            // character at the end of one run must not be carried into the next.
            QStringDecoder decoder(("cp" + number).constData(), QStringConverter::Flag::Stateless);
            if (!decoder.isValid())
                decoder = QStringDecoder(("windows-" + number).constData(), QStringConverter::Flag::Stateless);
            it = decoders_.emplace(codePage, std::move(decoder)).first;
        }
        if (!it->second.isValid())
            return Cp1252::decode(bytes);
        return it->second.decode(bytes);
    }

private:
    std::map<int, QStringDecoder> decoders_;
};

// The code page a font's \fcharset stands for; 0 for the document's own.
int codePageForCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    // Charset 0 ends here too, so such a font follows the document's \ansicpg instead of being
    // tied to 1252.
    default: return 0;
    }
}

// Destinations that hold no body text. Every {\* ...} group is skipped too.
constexpr auto kSkippedDestinations = std::to_array<std::string_view>({
    "aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atndate", "atnid", "atnref",
    "bkmkend", "bkmkstart", "colorschememapping", "datastore", "do", "docvar", "fldinst",
    "filetbl", "footer", "footerf", "footerl", "footerr", "footnote", "ftncn", "ftnsep",
    "ftnsepc", "generator", "header", "headerf", "headerl", "headerr", "info",
    "latentstyles", "listoverridetable", "listtable", "nonshppict", "objdata", "object",
    "pgdsctbl", "pict", "pn", "pntxta", "pntxtb", "revtbl", "rsidtbl", "rxe", "shp",
    "shpinst", "shprslt", "stylesheet", "tc", "template", "themedata", "txe", "userprops",
    "xe", "xmlnstbl",
});

// An exact, case-sensitive match by linear search, so the list needs no particular order. A
// destination that is not listed and has no \* stays body text; that is how the result of a field
// gets through while its instruction (fldinst) is dropped.
bool isSkippedDestination(std::string_view word)
{
    return std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word)
        != kSkippedDestinations.end();
}

// Control words that stand for one character of text.
char16_t specialCharacter(std::string_view word)
{
    static constexpr std::pair<std::string_view, char16_t> table[] = {
        {"bullet", 0x2022}, {"emdash", 0x2014}, {"emspace", 0x2003}, {"endash", 0x2013},
        {"enspace", 0x2002}, {"ldblquote", 0x201C}, {"lquote", 0x2018}, {"ltrmark", 0x200E},
        {"qmspace", 0x2005}, {"rdblquote", 0x201D}, {"rquote", 0x2019}, {"rtlmark", 0x200F},
        {"tab", u'\t'}, {"zwbo", 0x200B}, {"zwj", 0x200D}, {"zwnbo", 0xFEFF}, {"zwnj", 0x200C},
    };
    for (const auto& [name, ch] : table)
        if (name == word)
            return ch;
    // Zero tells controlWord() that the word is not a character, so no table entry may map to 0.
    return 0;
}

int hexValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// ASCII only and independent of the locale: a byte from 0x80 up has to end a control word, not
// extend it.
bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Decides what controlWord() and textByte() do with their input. It is part of Group, so a table
// or skipped section ends by itself when its group is popped.
enum class Destination { Text, FontTable, ColourTable, Skipped };

// The state a group inherits from its parent and drops at its end.
struct Group {
    Destination destination = Destination::Text;
    int unicodeSkip = 1;  // \uc: fallback characters after each \u
    int font = -1;        // -1: the document's default font
    int fontSize = 24;    // half-points
    int colour = 0;       // index into the colour table, 0 = automatic
};

// The name is kept as raw bytes until the entry ends, because the words that give its code page
// are part of the same entry.
struct Font {
    QByteArray nameBytes;
    QString name;
    int codePage = 0;  // 0: the document's code page
    // Set once the name has been decoded; from then on the bytes are neither extended nor decoded
    // again.
    bool named = false;
};

// Good for one run() over input that starts with '{'. That first brace puts a group on the stack,
// and run() returns as soon as the stack empties, so the handlers can rely on groups_ having a
// top.
class Parser {
public:
    // Keeps pointers into the array and no copy, so the bytes must outlive the parser.
    explicit Parser(const QByteArray& bytes)
        : p_(bytes.constData()), end_(bytes.constData() + bytes.size())
    {
    }

    // Returns only when the outermost group closes; each handler that runs out of input just
    // leaves p_ at the end, and the loop then falls through to the failure.
    RtfDocument run()
    {
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_++);
            switch (c) {
            case '{':
                beginGroup();
                break;
            case '}':
                endGroup();
                if (groups_.empty())
                    return finish();
                break;
            case '\\':
                control();
                break;
            case '\r':
            case '\n':
                break;  // line ends in RTF source mean nothing
            default:
                textByte(c, false);
                break;
            }
        }
        // The input ended inside the document.
        failToLoad();
    }

private:
    Group& group() { return groups_.back(); }

    void beginGroup()
    {
        // Decoding here keeps a multi-byte character from being pieced together across a brace.
        flushBytes();
        pendingSkip_ = 0;
        groups_.push_back(groups_.empty() ? Group{} : groups_.back());
    }

    void endGroup()
    {
        flushBytes();
        pendingSkip_ = 0;
        // Covers an entry whose group closes without a semicolon. After a semicolon no entry is
        // open and the call does nothing.
        if (group().destination == Destination::FontTable)
            finishFontName();
        // Has to come before the pop, since noteFormat() reads the top group.
        if (groups_.size() == 1)
            noteFormat();  // a document without text still has its format
        groups_.pop_back();
    }

    void control()
    {
        if (p_ >= end_)
            return;  // a lone backslash at the end: the groups are still open
        const auto c = static_cast<unsigned char>(*p_);
        if (!isLetter(c)) {
            ++p_;
            symbol(c);
            return;
        }
        const char* wordStart = p_;
        while (p_ < end_ && isLetter(static_cast<unsigned char>(*p_)))
            ++p_;
        const std::string_view word(wordStart, static_cast<size_t>(p_ - wordStart));
        bool hasParameter = false;
        bool negative = false;
        long long parameter = 0;
        // A minus sign belongs to the parameter only when a digit follows; otherwise the word ends
        // here and the hyphen is read as text.
        if (p_ < end_ && *p_ == '-' && p_ + 1 < end_ && isDigit(static_cast<unsigned char>(p_[1]))) {
            negative = true;
            ++p_;
        }
        while (p_ < end_ && isDigit(static_cast<unsigned char>(*p_))) {
            hasParameter = true;
            // The cap keeps a long run of digits from overflowing: at 2^32, one more step of times
            // ten plus nine still fits a long long. The clamp below then brings the value into the
            // range of int.
            parameter = std::min(parameter * 10 + (*p_ - '0'), 1LL << 32);
            ++p_;
        }
        // One blank is the word's delimiter and is swallowed; further blanks are text.
        if (p_ < end_ && *p_ == ' ')
            ++p_;
        if (negative)
            parameter = -parameter;
        const int value = static_cast<int>(std::clamp<long long>(parameter, INT32_MIN, INT32_MAX));
        controlWord(word, hasParameter, value);
    }

    void controlWord(std::string_view word, bool hasParameter, int value)
    {
        // Comes before the checks for fallback and destination, because the raw bytes may contain
        // braces and backslashes that would upset the group stack even in a skipped picture. The
        // word and its data count as one fallback character.
        if (word == "bin") {
            // Binary data: skipped whatever the destination, and never
            // further than the input goes.
            const qsizetype size = hasParameter && value > 0 ? value : 0;
            p_ += std::min<qsizetype>(size, end_ - p_);
            if (pendingSkip_ > 0)
                --pendingSkip_;
            return;
        }
        if (pendingSkip_ > 0) {
            --pendingSkip_;  // part of the fallback of a \u
            return;
        }
        // The reference holds for the whole method, as nothing called from here pushes or pops a
        // group.
        Group& g = group();
        switch (g.destination) {
        case Destination::Skipped:
            return;
        case Destination::FontTable:
            fontTableWord(word, hasParameter, value);
            return;
        case Destination::ColourTable:
            colourTableWord(word, value);
            return;
        case Destination::Text:
            break;
        }

        if (word == "par" || word == "line" || word == "sect") {
            endLine();
        } else if (word == "cell" || word == "nestcell" || word == "nestrow") {
            appendUnicode(u'\t');
        } else if (word == "row") {
            endRow();
        } else if (word == "u") {
            // Signed 16-bit by the book; some writers give whole code points.
            if (value > 0xFFFF && value <= 0x10FFFF) {
                const char32_t codePoint = static_cast<char32_t>(value);
                appendUnicode(QChar::highSurrogate(codePoint));
                appendUnicode(QChar::lowSurrogate(codePoint));
            } else {
                appendUnicode(static_cast<char16_t>(static_cast<quint16>(value)));
            }
            pendingSkip_ = g.unicodeSkip;
        } else if (word == "uc") {
            // Belongs to the group, so the former count is back after the closing brace.
            g.unicodeSkip = std::max(0, value);
        } else if (const char16_t ch = specialCharacter(word)) {
            appendUnicode(ch);
        } else if (word == "f") {
            g.font = value;
        } else if (word == "fs") {
            g.fontSize = hasParameter ? value : 24;
        } else if (word == "cf") {
            g.colour = value;
        } else if (word == "plain") {
            g.font = -1;
            g.fontSize = 24;
            g.colour = 0;
        } else if (word == "fonttbl") {
            g.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            g.destination = Destination::ColourTable;
        } else if (word == "ansi") {
            codePage_ = 1252;
        } else if (word == "ansicpg") {
            codePage_ = value;
        } else if (word == "mac") {
            codePage_ = 10000;
        } else if (word == "pc") {
            codePage_ = 437;
        } else if (word == "pca") {
            codePage_ = 850;
        } else if (word == "deff") {
            // Kept as a number and looked up on use, since \deff may stand before the font table.
            defaultFont_ = value;
        } else if (isSkippedDestination(word)) {
            g.destination = Destination::Skipped;
        }
    }

    void fontTableWord(std::string_view word, bool hasParameter, int value)
    {
        if (word == "f" && hasParameter) {
            // A new \fN also closes an entry that had no semicolon.
            finishFontName();
            currentFont_ = value;
            // A number defined twice starts afresh, so the later entry replaces the earlier one
            // with its name and code page.
            fonts_[value] = Font{};
        } else if (word == "fcharset" && currentFont_ != kNoFont) {
            fonts_[currentFont_].codePage = codePageForCharset(value);
        } else if (word == "cpg" && currentFont_ != kNoFont) {
            // Writes the same field as \fcharset, so whichever of the two comes last in the entry
            // wins.
            fonts_[currentFont_].codePage = value;
        }
    }

    void colourTableWord(std::string_view word, int value)
    {
        const int component = std::clamp(value, 0, 255);
        if (word == "red")
            colourParts_[0] = component;
        else if (word == "green")
            colourParts_[1] = component;
        else if (word == "blue")
            colourParts_[2] = component;
        else
            return;
        // Separates an entry that spells out black from an empty one, which means automatic.
        colourHasParts_ = true;
    }

    void symbol(unsigned char c)
    {
        if (c == '\'') {
            // A byte in hexadecimal; a truncated one leaves the groups open.
            if (end_ - p_ < 2) {
                p_ = end_;
                return;
            }
            const int hi = hexValue(static_cast<unsigned char>(p_[0]));
            const int lo = hexValue(static_cast<unsigned char>(p_[1]));
            // Only the backslash and the quote have been consumed at this point, so the two
            // characters after them are still read normally.
            if (hi < 0 || lo < 0)
                return;  // not an escape after all: read on as text
            p_ += 2;
            // For example \'e9 gives 14 * 16 + 9 = 233. Marked as escaped, so that an escaped
            // semicolon does not end a table entry and an escaped control byte is kept.
            textByte(static_cast<unsigned char>(hi * 16 + lo), true);
            return;
        }
        if (c == '*') {
            // We understand no optional destination, so the group goes.
            group().destination = Destination::Skipped;
            return;
        }
        if (c == '\\' || c == '{' || c == '}') {
            textByte(c, true);
            return;
        }
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (group().destination != Destination::Text)
            return;
        switch (c) {
        case '~': appendUnicode(0x00A0); break;
        case '_': appendUnicode(0x2011); break;
        // After a backslash, CR LF still gives one line: the CR ends it here and run() ignores the
        // LF.
        case '\r':
        case '\n': endLine(); break;  // old writers' form of \par
        default: break;               // \- \: \| and unknown symbols
        }
    }

    // One byte of text, raw or escaped.
    void textByte(unsigned char b, bool escaped)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        switch (group().destination) {
        case Destination::Skipped:
            return;
        case Destination::FontTable:
            if (b == ';' && !escaped)
                finishFontName();
            else if (currentFont_ != kNoFont && !fonts_[currentFont_].named)
                fonts_[currentFont_].nameBytes.append(char(b));
            return;
        case Destination::ColourTable:
            if (b == ';' && !escaped) {
                // The position in the table is the index \cf uses. "{\colortbl
                // ;\red255\green0\blue0;}" stores an invalid colour at 0 and red at 1, so \cf1 is
                // red.
                colours_.push_back(colourHasParts_ ? QColor(colourParts_[0], colourParts_[1], colourParts_[2]) : QColor());
                colourParts_ = {0, 0, 0};
                colourHasParts_ = false;
            }
            return;
        case Destination::Text:
            break;
        }
        if (!escaped && b < 0x20) {
            if (b == '\t')
                appendUnicode(u'\t');
            return;  // raw control bytes are not text
        }
        noteFormat();
        const int codePage = currentCodePage();
        // Bytes are held back instead of decoded singly because some code pages use two for one
        // character: under 932, \'82\'a0 is a single letter. A run therefore must not mix code
        // pages.
        if (!pendingBytes_.isEmpty() && codePage != pendingCodePage_)
            flushBytes();
        pendingCodePage_ = codePage;
        pendingBytes_.append(char(b));
    }

    void appendUnicode(char16_t ch)
    {
        // The waiting bytes come earlier in the document, so they go onto the line first.
        flushBytes();
        noteFormat();
        line_.append(QChar(ch));
    }

    void flushBytes()
    {
        if (pendingBytes_.isEmpty())
            return;
        line_.append(codePages_.decode(pendingCodePage_, pendingBytes_));
        pendingBytes_.clear();
    }

    void endLine()
    {
        flushBytes();
        // An empty first paragraph counts as text here and fixes the format.
        noteFormat();
        lines_.append(line_);
        line_.clear();
    }

    // Cells are joined by tabs; the row's last cell needs none after it.
    void endRow()
    {
        flushBytes();
        // Each \cell has added a tab, so "a", "b" arrives as "a\tb\t" and leaves as "a\tb". One
        // tab only: an empty last cell keeps the tab before it. The flush has to come first, or
        // text after the last tab would be missed.
        if (line_.endsWith(u'\t'))
            line_.chop(1);
        endLine();
    }

    void finishFontName()
    {
        if (currentFont_ == kNoFont)
            return;
        Font& font = fonts_[currentFont_];
        if (!font.named) {
            // Taken when the entry ends, so a font without a code page of its own uses the
            // document's as it stands then.
            const int codePage = font.codePage ? font.codePage : codePage_;
            font.name = codePages_.decode(codePage, font.nameBytes).trimmed();
            font.named = true;
        }
        currentFont_ = kNoFont;
    }

    int currentCodePage() const
    {
        // Any negative font number means the default font, not just the -1 of a fresh group.
        const int index = groups_.back().font >= 0 ? groups_.back().font : defaultFont_;
        const auto it = fonts_.find(index);
        if (it != fonts_.end() && it->second.codePage != 0)
            return it->second.codePage;
        return codePage_;
    }

    // The document's format is the one its first text is written in.
    void noteFormat()
    {
        // The first call wins; later changes of font, size or colour leave the result alone.
        if (formatNoted_)
            return;
        formatNoted_ = true;
        const Group& g = groups_.back();
        const auto it = fonts_.find(g.font >= 0 ? g.font : defaultFont_);
        if (it != fonts_.end())
            format_.name = it->second.name;
        // Half-points to whole points, rounding down: \fs24 gives 12 and \fs25 also 12.
        format_.pointSize = g.fontSize / 2;
        // An index outside the table, or 0, leaves the colour unset.
        if (g.colour > 0 && g.colour < static_cast<int>(colours_.size()))
            format_.colour = colours_[static_cast<size_t>(g.colour)];
    }

    // The group stack is already empty here, so nothing in this method may call group() or
    // noteFormat(). A document that ends in \par has an empty line_ and gets no extra line.
    RtfDocument finish()
    {
        flushBytes();
        // The last paragraph needs no mark of its own.
        if (!line_.isEmpty())
            lines_.append(line_);
        return {lines_, format_};
    }

    // Value of currentFont_ while no font table entry is open; name bytes and code page words that
    // arrive then are ignored.
    static constexpr int kNoFont = INT32_MIN;

    const char* p_;
    const char* const end_;
    std::vector<Group> groups_;
    // Kept outside Group because a fallback does not reach across a brace.
    int pendingSkip_ = 0;

    int codePage_ = 1252;
    int defaultFont_ = 0;
    std::map<int, Font> fonts_;
    int currentFont_ = kNoFont;
    std::vector<QColor> colours_;
    std::array<int, 3> colourParts_{0, 0, 0};
    bool colourHasParts_ = false;

    CodePages codePages_;
    // Text that belongs after line_ but is not decoded yet. Code that appends to line_ or inspects
    // its end must call flushBytes() first.
    QByteArray pendingBytes_;
    // Stored with the bytes, since the font may have changed by the time they are decoded.
    int pendingCodePage_ = 1252;
    QString line_;
    QStringList lines_;
    FontSetting format_;
    bool formatNoted_ = false;
};

// A line end closes a line and does not open one: "a\r\n\r\nb\n" gives "a", "" and "b", and an
// empty text gives no lines.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            lines.append(line);
            line.clear();
        } else {
            line.append(ch);
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace

// Looks at the very first bytes, so a blank or byte order mark in front makes the input plain
// text. This check also guarantees the opening brace that Parser depends on.
bool RtfReader::isRtf(const QByteArray& bytes) { return bytes.startsWith("{\\rtf"); }

QStringList RtfReader::plainTextLines(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return splitLines(QString::fromUtf8(bytes.mid(3)));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringConverter::Utf16);  // the byte order mark decides
        return splitLines(utf16.decode(bytes));
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    // Must be stored as a QString: decode() returns a deferred conversion, and hasError() can tell
    // something only once that has run.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return splitLines(text);
    return splitLines(Cp1252::decode(bytes));
}

RtfDocument RtfReader::read(const QByteArray& bytes)
{
    if (!isRtf(bytes))
        return {plainTextLines(bytes), {}};
    return Parser(bytes).run();
}
