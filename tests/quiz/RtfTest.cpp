// The RTF writer and reader: what the writer makes reads back exactly, the
// reader understands what word processors write, and refuses only RTF that
// ends inside the document.

#include "QuizPrinters.h"
#include "quiz/RtfReader.h"
#include "quiz/RtfWriter.h"

#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The bytes are taken up to the first null byte, so a snippet passed through here cannot contain
// one.
QStringList read(const char* rtf) { return RtfReader::readLines(QByteArray(rtf)); }

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(VORELLE_TEST_DATA "/rtf/") + name);
    // Throws instead of returning nothing, so a missing fixture is reported by name and cannot
    // pass for an empty document.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    return file.readAll();
}

struct RoundTrip {
    // Becomes part of the test's name through caseName, so it must stay unique in its suite even
    // after punctuation is replaced.
    const char* what;
    QStringList lines;
};

class RtfRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(RtfRoundTrip, LinesReadBackExactly)
{
    const QStringList& lines = GetParam().lines;
    // The two formats give different headers, one without a colour reference and one with it. The
    // text must come back the same after either, its leading blanks included.
    for (const FontSetting& font : {FontSetting::stored(), FontSetting::shown()}) {
        const QByteArray rtf = RtfWriter::write(lines, font);
        EXPECT_EQ(RtfReader::readLines(rtf), lines) << rtf.constData();
    }
}

// A case's description as a test name: letters and digits, the rest '_'.
const auto caseName = [](const auto& info) {
    std::string name = info.param.what;
    // "RTF's own characters" becomes "RTF_s_own_characters", as GoogleTest does not accept blanks
    // or punctuation in a name. The cast is needed because isalnum is undefined for negative
    // values, which a plain char can hold.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
};

// An empty list and a list of one empty line are separate cases: the first must read back as no
// lines, the second as one. Blanks matter because RTF swallows one blank after a control word, and
// digits or question marks after an escape because they could be taken for part of its number or
// its fallback.
INSTANTIATE_TEST_SUITE_P(
    Lines, RtfRoundTrip,
    ::testing::Values(
        RoundTrip{"nothing", {}},
        RoundTrip{"one empty line", {QString()}},
        RoundTrip{"a quiz entry", {QStringLiteral(" "), QStringLiteral("Anna, 3/7/24, 2:05:09 PM,  Vorelle Quiz,")}},
        RoundTrip{"blanks and empty lines everywhere",
                  {QString(), QStringLiteral(" "), QStringLiteral("   "), QString(), QStringLiteral("  x  "),
                   QStringLiteral(" "), QString()}},
        RoundTrip{"RTF's own characters",
                  {QStringLiteral("{braces} and \\back\\slashes\\"), QStringLiteral("\\par {\\b not bold}"),
                   QStringLiteral("}{"), QStringLiteral("\\")}},
        RoundTrip{"accents and Windows-1252 punctuation",
                  {QStringLiteral("Müller, Émile, Øyvind, Ñandú"), QStringLiteral("“quoted” – € ™ … ß ÿ")}},
        RoundTrip{"scripts outside the code page",
                  {QStringLiteral("Ελληνικά Русский"), QStringLiteral("日本語 中文 한국어"),
                   QStringLiteral("emoji 😀🎹 and 𝄞 clef")}},
        RoundTrip{"tabs, controls and C1 characters",
                  {QStringLiteral("a\tb\t"), QStringLiteral("\tlead"), QString(QChar(0x01)) + QChar(0x1F) + QChar(0x7F),
                   QString(QChar(0x81)) + QChar(0x9D) + QChar(0xA0)}},
        RoundTrip{"digits and question marks after escapes",
                  {QStringLiteral("é1?2 Ω3? 😀9"), QStringLiteral("\\u945? literal")}},
        RoundTrip{"a lone surrogate", {QString(QChar(0xD83D)) + QStringLiteral("x")}}),
    caseName);

TEST(RtfWriter, WritesACompleteDocumentInTheGivenFormat)
{
    // The two letters take different paths. The é is in Windows-1252 and becomes the byte escape
    // \'e9; Ω is not, so it is written as its decimal code 937 with '?' as the fallback for
    // readers without Unicode.
    const QByteArray rtf = RtfWriter::write({QStringLiteral("café Ω")}, FontSetting::shown());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"));
    // The empty entry before the first semicolon is colour 0, the automatic one, so black becomes
    // number 1, the one \cf1 refers to.
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red0\\green0\\blue0;}"));
    // RTF counts font sizes in half points, so 28 stands for 14 points.
    EXPECT_TRUE(rtf.contains("\\f0\\fs28\\cf1"));
    EXPECT_TRUE(rtf.contains("caf\\'e9 \\u937?\\par"));
    EXPECT_TRUE(rtf.trimmed().endsWith('}'));
    // Pure 7-bit text, as RTF is meant to be.
    for (char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80);

    const QByteArray none = RtfWriter::write({QStringLiteral("x")}, FontSetting::stored());
    EXPECT_TRUE(none.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Partita;}}"));
    // Only the automatic entry remains when the font has no valid colour.
    EXPECT_TRUE(none.contains("{\\colortbl ;}"));
    EXPECT_FALSE(none.contains("\\cf")) << "no colour means no colour reference";
}

TEST(RtfWriter, CharactersOutsideTheCodePageAreSignedSixteenBitUnits)
{
    // RTF's \uN takes a signed 16-bit number: units from 0x8000 up are
    // negative, and a character beyond U+FFFF is its two surrogate units.
    const struct {
        char32_t character;
        // For U+8A9E the unit is 35486, and 35486 - 65536 gives -30050. U+1F600 splits into the
        // units 55357 and 56832, written as -10179 and -8704, each with a fallback of its own.
        const char* written;
    } cases[] = {
        {U'\u8A9E', "\\u-30050?"},
        {U'\uD55C', "\\u-10916?"},
        {U'\U0001F600', "\\u-10179?\\u-8704?"},
        {U'\uFFFD', "\\u-3?"},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromUcs4(&c.character, 1);
        const QByteArray rtf = RtfWriter::write({line}, FontSetting::stored());
        // The line end in front and the \par behind pin down the whole line, so a stray character
        // or a second fallback would fail too.
        EXPECT_TRUE(rtf.contains(QByteArray("\n") + c.written + "\\par\n")) << rtf.constData();
    }
}

TEST(RtfWriter, FormatReadsBack)
{
    // The third font has values that expose mix-ups: three different colour parts would show
    // swapped channels, and 9 points has to pass through \fs18 and be halved again. The stored
    // format must come back without a colour, not with black.
    for (const FontSetting& font :
         {FontSetting::shown(), FontSetting::stored(), FontSetting{QStringLiteral("Liberation Serif"), QColor(200, 10, 30), 9}}) {
        const RtfDocument doc = RtfReader::read(RtfWriter::write({QStringLiteral("x")}, font));
        EXPECT_EQ(doc.font, font) << font.name.toStdString();
    }
    // An empty document keeps its format too.
    EXPECT_EQ(RtfReader::read(RtfWriter::write({}, FontSetting::shown())).font, FontSetting::shown());
}

struct Snippet {
    const char* what;
    // The source as the reader gets it. A single blank after a control word ends that word and is
    // no text, so "\b0" followed by two blanks yields one.
    const char* rtf;
    // The text expected back: \line and \sect end a line as \par does, and table cells are joined
    // by tabs. An empty cell therefore shows as two tabs in a row, and the last cell of a row adds
    // none.
    QStringList lines;
};

class RtfReaderSnippet : public ::testing::TestWithParam<Snippet> {};

TEST_P(RtfReaderSnippet, YieldsTheTextLines)
{
    EXPECT_EQ(read(GetParam().rtf), GetParam().lines) << GetParam().rtf;
}

INSTANTIATE_TEST_SUITE_P(
    WordProcessorRtf, RtfReaderSnippet,
    ::testing::Values(
        Snippet{"last paragraph without a mark", "{\\rtf1 one\\par two}", {"one", "two"}},
        Snippet{"line breaks and sections", "{\\rtf1 a\\line b\\sect c\\par}", {"a", "b", "c"}},
        Snippet{"control word delimiters", "{\\rtf1\\b bold\\b0  two blanks\\fs20-x\\par}", {"bold two blanks-x"}},
        Snippet{"negative parameters and digits after them", "{\\rtf1\\li-720 7\\fi-360 8\\par}", {"78"}},
        Snippet{"control symbols",
                "{\\rtf1 a\\~b\\-c\\_d\\{\\}\\\\e\\:f\\|g\\par}",
                {QStringLiteral("a\u00A0bc\u2011d{}\\efg")}},
        Snippet{"old-style paragraph mark", "{\\rtf1 a\\\nb\\\r\nc}", {"a", "b", "c"}},
        Snippet{"source line ends mean nothing", "{\\rtf1 a\r\nb\nc\\par}", {"abc"}},
        Snippet{"special characters",
                "{\\rtf1\\lquote x\\rquote \\ldblquote y\\rdblquote \\endash \\emdash \\bullet\\tab z\\par}",
                {QStringLiteral("\u2018x\u2019\u201Cy\u201D\u2013\u2014\u2022\tz")}},
        Snippet{"hex escapes in the document's code page",
                "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par}",
                {QStringLiteral("Привет")}},
        Snippet{"hex escapes default to Windows-1252", "{\\rtf1 caf\\'e9 \\'80\\'93\\par}", {QStringLiteral("café €“")}},
        Snippet{"double-byte code page", "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'82\\'a2\\par}", {QStringLiteral("あい")}},
        Snippet{"a font's character set picks the code page",
                "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 Arial Greek;}}"
                "\\f1 \\'e1\\'e2\\f0 \\'e1\\par}",
                {QStringLiteral("αβá")}},
        Snippet{"unicode with one fallback", "{\\rtf1\\u945?\\u-3913?x\\par}", {QStringLiteral("α\uF0B7x")}},
        Snippet{"unicode with a hex fallback", "{\\rtf1 M\\u252\\'fcller\\par}", {QStringLiteral("Müller")}},
        Snippet{"uc sets the number of fallback characters",
                "{\\rtf1\\uc2\\u26085\\'93\\'fa x\\uc0\\u26412 y\\par}",
                {QStringLiteral("日 x本y")}},
        Snippet{"uc is scoped to its group", "{\\rtf1{\\uc0\\u945}\\u946?b\\par}", {QStringLiteral("αβb")}},
        Snippet{"a control word counts as one fallback character", "{\\rtf1\\uc1\\u8220\\ldblquote x\\par}",
                {QStringLiteral("\u201Cx")}},
        Snippet{"a group ends the fallback", "{\\rtf1\\uc3\\u945{b}c\\par}", {QStringLiteral("αbc")}},
        Snippet{"surrogate pairs", "{\\rtf1 \\uc0 \\u55357\\uc1 \\u56832\\'3f \\u-10179?\\u-8704?\\par}",
                {QStringLiteral("😀 😀")}},
        Snippet{"whole code points", "{\\rtf1\\u128512?\\par}", {QStringLiteral("😀")}},
        Snippet{"font, colour and style tables are skipped",
                "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times;}{\\f1 Arial{\\*\\falt Helv};}}"
                "{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}{\\*\\cs1 Link;}}"
                "{\\info{\\title T}{\\author A}}\\pard text\\par}",
                {"text"}},
        Snippet{"pictures, headers, footers and footnotes are skipped",
                "{\\rtf1{\\header h\\par}{\\footerr f\\par}a{\\pict\\pngblip 89504e470d0a}b"
                "{\\footnote\\chftn fn}c\\par}",
                {"abc"}},
        Snippet{"ignorable destinations are skipped",
                "{\\rtf1{\\*\\generator W}{\\*\\unknownthing {nested} text}a{\\*\\bkmkstart b}b\\par}",
                {"ab"}},
        Snippet{"field results stay, instructions go",
                "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt {\\ul site}}} now"
                "{\\field{\\fldinst PAGE}{\\fldrslt 3}}\\par}",
                {"see site now3"}},
        Snippet{"binary data is skipped", "{\\rtf1 a{\\*\\blob\\bin3 }{\\}b\\bin2 xyc\\par}", {"abc"}},
        Snippet{"nested groups", "{\\rtf1{{{a}b{\\i c}}}{d}\\par}", {"abcd"}},
        Snippet{"table rows, one line each",
                "{\\rtf1\\trowd\\cellx100\\cellx200\\cellx300\\intbl A\\cell B\\cell C\\cell\\row"
                "\\trowd\\cellx100\\cellx200\\cellx300\\intbl 1\\cell\\cell 3\\cell\\row\\pard after\\par}",
                {"A\tB\tC", "1\t\t3", "after"}},
        Snippet{"text after the closing brace is ignored", "{\\rtf1 a\\par}garbage{\\par", {"a"}},
        Snippet{"empty document", "{\\rtf1}", {}},
        Snippet{"invalid hex escape reads on", "{\\rtf1 a\\'zz\\par}", {"azz"}}),
    caseName);

TEST(RtfReader, ReadsWhatAWordProcessorWrote)
{
    // Made with LibreOffice from wordprocessor.fodt: styles, a header and a
    // footer, a hyperlink field, a table, Unicode with fallbacks.
    const RtfDocument doc = RtfReader::read(fixture(QStringLiteral("wordprocessor.rtf")));
    // The expected text ends with a line end, so splitting leaves an empty last item that is no
    // line of the document. It is asserted first and then cut off.
    const QStringList expected =
        QString::fromUtf8(fixture(QStringLiteral("wordprocessor.expected.txt"))).split(u'\n', Qt::KeepEmptyParts);
    ASSERT_EQ(expected.last(), QString());
    EXPECT_EQ(doc.lines, expected.mid(0, expected.size() - 1));
    EXPECT_EQ(doc.font.name, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(doc.font.pointSize, 12);
}

struct PlainText {
    const char* what;
    // A QByteArray instead of a C string, because UTF-16 text contains null bytes. That case
    // passes its length of 8: two bytes of byte order mark and three units of two bytes each.
    QByteArray bytes;
    QStringList lines;
};

class RtfReaderPlainText : public ::testing::TestWithParam<PlainText> {};

TEST_P(RtfReaderPlainText, ReadsLines)
{
    const RtfDocument doc = RtfReader::read(GetParam().bytes);
    EXPECT_EQ(doc.lines, GetParam().lines);
    // The empty font name tells plain text from RTF, which brings a font of its own.
    EXPECT_TRUE(doc.font.name.isEmpty());
}

// The encoding is settled by the bytes: a byte order mark decides first, then valid UTF-8, then
// Windows-1252. In "M\xFCller" the byte FC cannot occur in UTF-8, so the text is read as
// Windows-1252, where 80 is the euro sign. A final line end starts no further line, CR LF counts
// as one end, and a blank before "{\rtf1" is enough to make the input plain text.
INSTANTIATE_TEST_SUITE_P(
    NotRtf, RtfReaderPlainText,
    ::testing::Values(
        PlainText{"LF lines", "a\n \n\nb\n", {"a", " ", "", "b"}},
        PlainText{"CR LF lines and no final line end", "a\r\n\r\n  b", {"a", "", "  b"}},
        PlainText{"lone CR", "a\rb", {"a", "b"}},
        PlainText{"UTF-8", "Müller \xF0\x9F\x98\x80\n", {QStringLiteral("Müller 😀")}},
        PlainText{"UTF-8 with a byte order mark", "\xEF\xBB\xBF\xCE\xB1\n", {QStringLiteral("α")}},
        PlainText{"Windows-1252 when not UTF-8", "M\xFCller \x80\x93\n", {QStringLiteral("Müller €“")}},
        PlainText{"UTF-16 with a byte order mark", QByteArray("\xFF\xFE" "a\0\n\0\xB1\x03", 8), {QStringLiteral("a"), QStringLiteral("α")}},
        PlainText{"RTF must start the file", " {\\rtf1 x}", {" {\\rtf1 x}"}},
        PlainText{"nothing", "", {}}),
    caseName);

TEST(RtfReader, RefusesRtfThatEndsInsideTheDocument)
{
    // Each input stops in a different state: in the header, in the text, after an inner group,
    // after a lone backslash, halfway through a hex escape, after a skipped destination, and
    // within binary data whose announced length takes in the closing brace.
    for (const char* rtf : {"{\\rtf", "{\\rtf1 text\\par", "{\\rtf1{\\b x}", "{\\rtf1 x\\", "{\\rtf1 x\\'4",
                            "{\\rtf1 {\\*\\skip }", "{\\rtf1\\bin999 }"}) {
        try {
            RtfReader::read(QByteArray(rtf));
            // Does not leave the test, unlike FAIL, so the remaining inputs are still tried.
            ADD_FAILURE() << "read " << rtf;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Failed to Load Stream") << rtf;
        }
    }
}

TEST(RtfReader, NeverReadsPastTheInput)
{
    // Each document is cut out of a larger buffer whose next bytes would
    // complete it: reading on would turn an open document into a closed one.
    const QByteArray buffer = "{\\rtf1 a\\'41}\\bin2 ..}";
    // The cuts fall after the "a", after the backslash, after the quote, after the "4" and after
    // the "1". Even the last one, with the escape complete, leaves out the closing brace at index
    // 12, so all of them must be refused.
    for (qsizetype cut : {qsizetype(8), qsizetype(9), qsizetype(10), qsizetype(11), qsizetype(12)}) {
        // Refers to the buffer without copying, so the bytes after the cut are real text and not a
        // terminating null. The buffer has to outlive the view.
        const QByteArray view = QByteArray::fromRawData(buffer.constData(), cut);
        EXPECT_THROW(RtfReader::read(view), std::runtime_error) << cut;
    }
    const QByteArray binary = "{\\rtf1\\bin5 ab}";  // five bytes announced, three there
    // The closing brace falls within the announced data, so it may not be taken as the end of the
    // document.
    EXPECT_THROW(RtfReader::read(binary), std::runtime_error);
}

} // namespace
