/*
 * Loads the music font and its metadata from the program's resources on first use and hands out
 * sized fonts from one shared instance. The metadata is parsed before the font is registered, so a
 * failure there leaves the font database untouched.
 */
#include "notation/MusicFont.h"

#include <QFile>
#include <QFontDatabase>

#include <stdexcept>

namespace {

QByteArray readResource(const char* path, qsizetype limit)
{
    QFile f(QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("the music font's resource ") + path + " is missing");
    // Read one byte past the limit: a resource that big is refused, not cut.
    const QByteArray bytes = f.read(limit + 1);
    if (bytes.size() > limit)
        throw std::runtime_error(std::string("the music font's resource ") + path + " is too large");
    return bytes;
}

}

const MusicFont& MusicFont::instance()
{
    // If the constructor throws, the static stays uninitialised and the next call tries again.
    static const MusicFont font;
    return font;
}

MusicFont::MusicFont()
    : metadata_(SmuflMetadata::parse(readResource(MetadataResource, SmuflMetadata::MaxBytes)))
{
    const int id = QFontDatabase::addApplicationFontFromData(readResource(FontResource, 16 * 1024 * 1024));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error("the music font could not be loaded from the program's resources");
    family_ = families.front();
}

QFont MusicFont::font(int staffSpace) const
{
    QFont f(family_);
    // A staff space of 10 pixels gives a 40 pixel em.
    f.setPixelSize(4 * staffSpace);
    // Without merging, a glyph this font lacks is not borrowed from another family.
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}
