/*
 * Turns the JSON metadata of a music font into checked numbers, or raises an error at the first
 * thing that does not hold. parse() bounds the text first, then takes the line thicknesses, the
 * boxes of the glyphs in one fixed list and the stem anchors of the noteheads in another, through
 * small readers that put each number through one range check. A caller thus gets a complete object
 * or none, and box() and anchors() afterwards only look names up in the maps parse() filled.
 */
#include "notation/SmuflMetadata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <stdexcept>

namespace {

// The null at the end is what stops the loop in parse(). Each name here must have a box in the
// file, so adding one also makes metadata without it unreadable.
constexpr const char* kGlyphs[] = {
    "gClef", "fClef", "brace", "noteheadWhole", "noteheadHalf", "noteheadBlack",
    "accidentalFlat", "accidentalNatural", "accidentalSharp", "accidentalDoubleSharp", "accidentalDoubleFlat",
    "restWhole", "flag8thUp", "flag8thDown", "flag16thUp", "flag16thDown", "augmentationDot",
    "timeSig0", "timeSig1", "timeSig2", "timeSig3", "timeSig4", "timeSig5", "timeSig6", "timeSig7",
    "timeSig8", "timeSig9", nullptr};
constexpr const char* kNoteheads[] = {"noteheadHalf", "noteheadBlack", nullptr};

// No glyph of a music font reaches further than this many staff spaces
// from its origin; a value beyond it is a broken file, not a big glyph.
constexpr double kFarthest = 64.0;

// Does not return, so the checks below need no else: the line after a refuse() runs only on a
// value that passed.
[[noreturn]] void refuse(const QString& why)
{
    throw std::runtime_error(("music font metadata: " + why).toStdString());
}

// Deepest nesting of objects and arrays, found before the parser sees the
// text, so that a file of a million brackets costs one pass and no stack.
void checkDepth(const QByteArray& json)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        // Brackets inside a string are text and must not count. After a backslash the next
        // character is skipped, so in "a\"[" the escaped quote does not end the string and the
        // bracket stays uncounted.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > SmuflMetadata::MaxDepth)
                refuse(QStringLiteral("nested deeper than %1 levels").arg(SmuflMetadata::MaxDepth));
        } else if (c == '}' || c == ']') {
            // Stray closers can take this below zero; matching the pairs is left to the parser.
            --depth;
        }
    }
}

QJsonObject object(const QJsonObject& parent, const char* name)
{
    const QJsonValue v = parent.value(QLatin1String(name));
    if (!v.isObject())
        refuse(QStringLiteral("\"%1\" is missing or not an object").arg(QLatin1String(name)));
    return v.toObject();
}

double number(const QJsonValue& v, const QString& what, double low, double high)
{
    if (!v.isDouble())
        refuse(QStringLiteral("%1 is missing or not a number").arg(what));
    const double d = v.toDouble();
    // Both bounds are allowed values. NaN compares false with either of them and would slip
    // through without the isfinite test.
    if (!std::isfinite(d) || d < low || d > high)
        refuse(QStringLiteral("%1 is %2, outside %3 to %4").arg(what).arg(d).arg(low).arg(high));
    return d;
}

double thickness(const QJsonObject& defaults, const char* name)
{
    return number(defaults.value(QLatin1String(name)), QStringLiteral("engravingDefaults.%1").arg(QLatin1String(name)),
                  0.01, 2.0);
}

QPointF point(const QJsonObject& parent, const char* name, const QString& where)
{
    const QString what = where + QLatin1Char('.') + QLatin1String(name);
    const QJsonValue v = parent.value(QLatin1String(name));
    if (!v.isArray() || v.toArray().size() != 2)
        refuse(QStringLiteral("%1 is missing or not a pair of numbers").arg(what));
    const QJsonArray a = v.toArray();
    return {number(a.at(0), what, -kFarthest, kFarthest), number(a.at(1), what, -kFarthest, kFarthest)};
}

}

SmuflMetadata SmuflMetadata::parse(const QByteArray& json)
{
    if (json.size() > MaxBytes)
        refuse(QStringLiteral("%1 bytes, more than the %2 allowed").arg(json.size()).arg(MaxBytes));
    checkDepth(json);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(QStringLiteral("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject())
        refuse(QStringLiteral("not a JSON object"));
    const QJsonObject root = doc.object();

    SmuflMetadata m;
    const QJsonObject defaults = object(root, "engravingDefaults");
    m.staffLine_ = thickness(defaults, "staffLineThickness");
    m.stem_ = thickness(defaults, "stemThickness");
    m.leger_ = thickness(defaults, "legerLineThickness");
    m.legerExtension_ = thickness(defaults, "legerLineExtension");
    m.thinBarline_ = thickness(defaults, "thinBarlineThickness");
    m.thickBarline_ = thickness(defaults, "thickBarlineThickness");
    m.barlineSeparation_ = thickness(defaults, "barlineSeparation");

    const QJsonObject boxes = object(root, "glyphBBoxes");
    for (const char* const* g = kGlyphs; *g; ++g) {
        const QString where = QStringLiteral("glyphBBoxes.%1").arg(QLatin1String(*g));
        const QJsonObject box = object(boxes, *g);
        const QPointF sw = point(box, "bBoxSW", where);
        const QPointF ne = point(box, "bBoxNE", where);
        if (ne.x() < sw.x() || ne.y() < sw.y())
            refuse(QStringLiteral("%1 has its north-east corner below or left of its south-west one").arg(where));
        // With y up, the south-west corner becomes the rectangle's top-left: corners (0, -0.5) and
        // (1.2, 0.5) give top -0.5, bottom 0.5 and a height of 1. The test above has made sure
        // that neither width nor height is negative, though either may be zero.
        m.boxes_[QLatin1String(*g)] = QRectF(sw, ne);
    }
    const QJsonObject anchors = object(root, "glyphsWithAnchors");
    for (const char* const* g = kNoteheads; *g; ++g) {
        const QString where = QStringLiteral("glyphsWithAnchors.%1").arg(QLatin1String(*g));
        const QJsonObject a = object(anchors, *g);
        // The order must follow the fields of Anchors, since nothing else tells the two points
        // apart.
        m.anchors_[QLatin1String(*g)] = {point(a, "stemUpSE", where), point(a, "stemDownNW", where)};
    }
    return m;
}

QRectF SmuflMetadata::box(const char* glyph) const
{
    const auto it = boxes_.find(QLatin1String(glyph));
    if (it == boxes_.end())
        throw std::logic_error(std::string("no box kept for glyph ") + glyph);
    return it->second;
}

const SmuflMetadata::Anchors& SmuflMetadata::anchors(const char* notehead) const
{
    const auto it = anchors_.find(QLatin1String(notehead));
    if (it == anchors_.end())
        throw std::logic_error(std::string("no anchors kept for notehead ") + notehead);
    // Refers into this object's map, so it lasts no longer than the object.
    return it->second;
}
