/*
 * Checks that the music font's metadata is read exactly and that damaged metadata is refused with
 * a message naming the fault. Most bad inputs are the built-in file with a single value changed,
 * so that the refusal can only come from that value. Parsing errors are turned into text and
 * searched for a telling fragment. The last test looks at the font itself and its licence.
 */
#include "notation/MusicFont.h"
#include "notation/SmuflMetadata.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A function that returns a value cannot use ASSERT_TRUE, so a failed open is recorded and the
// function goes on to return empty bytes.
QByteArray builtInMetadata()
{
    QFile f(QString::fromLatin1(MusicFont::MetadataResource));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The built-in file with one value replaced by its path ("a/b/c").
QByteArray withValue(const QString& path, const QJsonValue& value)
{
    QJsonObject root = QJsonDocument::fromJson(builtInMetadata()).object();
    const QStringList keys = path.split(QLatin1Char('/'));
    // The lambda calls itself, which is why it is held in a std::function. For
    // "glyphBBoxes/brace/bBoxNE" it goes down at depths 0 and 1 and changes the value at depth 2;
    // an undefined value removes the key instead.
    std::function<void(QJsonObject&, int)> set = [&](QJsonObject& o, int depth) {
        if (depth + 1 == keys.size()) {
            if (value.isUndefined())
                o.remove(keys[depth]);
            else
                o[keys[depth]] = value;
            return;
        }
        QJsonObject child = o[keys[depth]].toObject();
        set(child, depth + 1);
        // toObject gave a copy, so the changed child has to be put back at each level or the root
        // would stay as it was.
        o[keys[depth]] = child;
    };
    set(root, 0);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Gives the parser's message, or "accepted" when nothing is thrown. Only std::runtime_error is
// caught: any other exception escapes and fails the test that called.
std::string refusal(const QByteArray& json)
{
    try {
        SmuflMetadata::parse(json);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "accepted";
}

TEST(SmuflMetadata, ReadsTheBuiltInFontsValues)
{
    const SmuflMetadata m = SmuflMetadata::parse(builtInMetadata());
    // Bravura 1.392's engraving defaults and boxes, as its file gives them.
    EXPECT_DOUBLE_EQ(m.staffLineThickness(), 0.13);
    EXPECT_DOUBLE_EQ(m.stemThickness(), 0.12);
    EXPECT_DOUBLE_EQ(m.legerLineExtension(), 0.4);
    EXPECT_DOUBLE_EQ(m.thickBarlineThickness(), 0.5);
    EXPECT_DOUBLE_EQ(m.box("noteheadBlack").right(), 1.18);
    EXPECT_DOUBLE_EQ(m.box("gClef").bottom(), 4.392);  // north-east y, up from the baseline
    // With y counted upwards, top holds the smaller y and so the lowest point of the glyph: from
    // -2.632 to 4.392 the clef is 7.024 high.
    EXPECT_DOUBLE_EQ(m.box("gClef").top(), -2.632);
    EXPECT_DOUBLE_EQ(m.anchors("noteheadBlack").stemUpSE.x(), 1.18);
    EXPECT_DOUBLE_EQ(m.anchors("noteheadHalf").stemDownNW.y(), -0.168);
    // An unknown glyph name is a std::logic_error, unlike the std::runtime_error for a bad file,
    // so code that catches refusals does not hide it.
    EXPECT_THROW(m.box("noSuchGlyph"), std::logic_error);
}

TEST(SmuflMetadata, RefusesMalformedFilesSayingWhy)
{
    struct Case {
        QByteArray json;
        // Only a part of the message, so that the rest of its wording, such as the limits after
        // "outside", can change freely.
        const char* says;
    };
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"engravingDefaults\": {", "not JSON"},
        {"[1, 2, 3]", "not a JSON object"},
        {"{}", "\"engravingDefaults\" is missing"},
        {withValue(QStringLiteral("engravingDefaults/stemThickness"), QStringLiteral("thin")),
         "engravingDefaults.stemThickness is missing or not a number"},
        {withValue(QStringLiteral("engravingDefaults/staffLineThickness"), 1e300),
         "engravingDefaults.staffLineThickness is 1e+300, outside"},
        {withValue(QStringLiteral("engravingDefaults/legerLineThickness"), -0.1), "outside"},
        {withValue(QStringLiteral("glyphBBoxes/gClef"), QJsonValue::Undefined), "\"gClef\" is missing"},
        {withValue(QStringLiteral("glyphBBoxes/brace/bBoxNE"), QJsonArray{1.0}),
         "glyphBBoxes.brace.bBoxNE is missing or not a pair of numbers"},
        {withValue(QStringLiteral("glyphBBoxes/noteheadWhole/bBoxNE"), QJsonArray{-1.0, 0.5}),
         "north-east corner below or left"},
        {withValue(QStringLiteral("glyphBBoxes/flag8thUp/bBoxSW"), QJsonArray{0.0, -500.0}), "outside"},
        {withValue(QStringLiteral("glyphsWithAnchors/noteheadBlack/stemUpSE"), QJsonValue::Undefined),
         "glyphsWithAnchors.noteheadBlack.stemUpSE is missing"},
    };
    for (const Case& c : cases) {
        // A file wrongly let through gives "accepted", which holds neither fragment, so both
        // checks below fail.
        const std::string said = refusal(c.json);
        EXPECT_NE(said.find("music font metadata: "), std::string::npos) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << "expected \"" << c.says << "\", got: " << said;
    }
}

TEST(SmuflMetadata, RefusesOversizedAndDeeplyNestedFilesBeforeParsing)
{
    QByteArray big = builtInMetadata();
    // Spaces after the closing brace are valid JSON, so the size, one byte over the limit, is the
    // only reason to refuse.
    big.append(QByteArray(SmuflMetadata::MaxBytes - big.size() + 1, ' '));
    EXPECT_NE(refusal(big).find("more than the"), std::string::npos) << refusal(big);

    // A million brackets: refused by the count, without recursing.
    const QByteArray deep = QByteArray(1000000, '[') + QByteArray(1000000, ']');
    EXPECT_NE(refusal(deep).find("nested deeper than 16"), std::string::npos) << refusal(deep);
    // Brackets inside strings are text, not nesting.
    QByteArray quoted = withValue(QStringLiteral("fontName"), QString(40, QLatin1Char('[')));
    // Forty brackets would be far over the limit of 16 if those in strings were counted.
    EXPECT_EQ(refusal(quoted), "accepted");
    QByteArray nested = withValue(QStringLiteral("fontName"), QString());
    // The replacement is made in the text and relies on the compact output having no space after
    // the colon. If nothing matched, the file would be accepted and the check below would fail.
    nested.replace("\"fontName\":\"\"", "\"fontName\":" + QByteArray(17, '[') + QByteArray(17, ']'));
    EXPECT_NE(refusal(nested).find("nested deeper"), std::string::npos) << refusal(nested);
}

TEST(MusicFont, IsBuiltInWithItsLicence)
{
    const MusicFont& font = MusicFont::instance();
    EXPECT_EQ(font.family(), QStringLiteral("Bravura"));
    // The glyphs the score draws are in the font itself, not merged in.
    const QFontMetricsF metrics(font.font(25));
    // These codes are in Unicode's Private Use Area, where a substitute font cannot be relied on
    // to have the same signs.
    for (char16_t code : {0xE050, 0xE062, 0xE0A2, 0xE0A4, 0xE260, 0xE261, 0xE262, 0xE000})
        EXPECT_TRUE(metrics.inFont(QChar(code))) << std::hex << int(code);
    QFile licence(QString::fromLatin1(MusicFont::LicenceResource));
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
    EXPECT_TRUE(licence.readAll().contains("SIL Open Font License"));
}

}
