// Question files come from teachers and other people: a MIDI file that
// parses at all is drawn, whatever it holds, within the picture.

#include "notation/MusicFont.h"
#include "notation/ScoreBuilder.h"
#include "notation/ScoreLayout.h"
#include "notation/ScorePainter.h"
#include "notation/ScoreSpeech.h"
#include "playback/MidiFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

// Each run changes a fresh copy of the course file and takes it through reader, builder, layout,
// speech and painter, so damage does not add up from run to run.
TEST(ScoreRobustness, MutatedCourseFilesDrawInsideThePictureOrAreRefusedByTheReader)
{
    const QDir quests(QDir(builtInstallFolder()).filePath(QStringLiteral("ChordQuests")));
    QFile f(quests.filePath(QStringLiteral("Q77_01.mid")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    const QStringList solution = QString::fromLatin1("I iv VI V i iio V I").split(QLatin1Char(' '));
    // The fixed seed gives the same changes each time the test runs, so a failure can be repeated.
    std::mt19937 random(20270103);
    QImage image(640, 200, QImage::Format_RGB32);
    int drawn = 0;
    for (int run = 0; run < 1000; ++run) {
        // A few bytes of the tracks changed: keys, times, lengths, tempos.
        QByteArray bytes = original;
        const int changes = 1 + int(random() % 3);
        // Offset 22 lies past the 14-byte header chunk and the first track's 8-byte header. The
        // remainder keeps the index between 22 and size - 1, so the file keeps its length.
        for (int c = 0; c < changes; ++c)
            bytes[22 + qsizetype(random() % std::uint32_t(bytes.size() - 22))] = char(random() % 256);
        MidiFile midi;
        try {
            midi = MidiFile::parse(bytes, QStringLiteral("mutated"));
        } catch (const std::runtime_error&) {
            // A refusal is a valid outcome but does not count as drawn; an exception of another
            // type fails the test.
            continue;
        }
        const Score::Model model = ScoreBuilder::build(midi, QStringLiteral("Bb Maj"), solution, {1, 7});
        const Score::Layout layout = Score::ScoreLayout::lay(model, MusicFont::instance().metadata());
        for (const Score::PlacedNote& n : layout.notes) {
            EXPECT_GE(n.head.y(), 0);
            EXPECT_LE(n.head.y(), layout.size.height());
            EXPECT_LE(n.head.x(), layout.size.width());
        }
        for (const Score::Bar& bar : model.bars)
            EXPECT_TRUE(ScoreSpeech::bar(bar).startsWith(QStringLiteral("bar %1, ").arg(bar.number)));
        image.fill(Qt::white);
        QPainter p(&image);
        ScorePainter::paint(p, layout, QRectF(image.rect()));
        ++drawn;
    }
    // Without this floor a reader that refused nearly everything would pass, as the checks above
    // would hardly run.
    EXPECT_GT(drawn, 300);
}

}
