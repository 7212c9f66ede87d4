#pragma once

#include "notation/SmuflMetadata.h"

#include <QFont>
#include <QString>

// The music font built into the program (Bravura, from the resource
// ":/notation/"), registered with the font database once, and its metadata.
// Raises std::runtime_error when the resource is missing or unreadable.
class MusicFont {
public:
    static const MusicFont& instance();

    const QString& family() const { return family_; }
    const SmuflMetadata& metadata() const { return metadata_; }
    // The font at `staffSpace` pixels a staff space (SMuFL fonts are drawn
    // at four staff spaces an em). Whole pixels: draw at a fixed size
    // under a scaled painter to keep glyphs and lines in step at any size.
    QFont font(int staffSpace) const;

    static constexpr const char* FontResource = ":/notation/bravura.otf";
    static constexpr const char* MetadataResource = ":/notation/metadata.json";
    static constexpr const char* LicenceResource = ":/notation/LICENSE.txt";

private:
    MusicFont();
    QString family_;
    SmuflMetadata metadata_;
};
