#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <map>

// What the score needs from a SMuFL font's metadata file: the engraving
// defaults (line thicknesses), the bounding boxes of the glyphs it draws
// and the stem anchors of its noteheads, all in staff spaces with y up, as
// the file gives them. The file is outside input to the reader: its size
// and nesting are bounded before it is parsed, and a file that lacks a
// value the score draws with, or gives one out of all reason, is refused
// with a std::runtime_error that says what is wrong.
class SmuflMetadata {
public:
    // Bravura's file is about 720 KB and nests four levels deep.
    static constexpr qsizetype MaxBytes = 4 * 1024 * 1024;
    static constexpr int MaxDepth = 16;

    struct Anchors {
        QPointF stemUpSE;
        QPointF stemDownNW;
    };

    static SmuflMetadata parse(const QByteArray& json);

    double staffLineThickness() const { return staffLine_; }
    double stemThickness() const { return stem_; }
    double legerLineThickness() const { return leger_; }
    double legerLineExtension() const { return legerExtension_; }
    double thinBarlineThickness() const { return thinBarline_; }
    double thickBarlineThickness() const { return thickBarline_; }
    double barlineSeparation() const { return barlineSeparation_; }

    // The glyph's box by its SMuFL name, x to the right and y up from the
    // origin: left() and top() are the south-west corner, right() and
    // bottom() the north-east one. Raises std::logic_error for a name the
    // reader was not asked to keep (a fault of the program, not the file).
    QRectF box(const char* glyph) const;
    const Anchors& anchors(const char* notehead) const;

private:
    double staffLine_ = 0;
    double stem_ = 0;
    double leger_ = 0;
    double legerExtension_ = 0;
    double thinBarline_ = 0;
    double thickBarline_ = 0;
    double barlineSeparation_ = 0;
    std::map<QString, QRectF> boxes_;
    std::map<QString, Anchors> anchors_;
};
