// Scores drawn offscreen with the built-in music font and compared pixel by
// pixel with the pictures committed beside this file. The references were
// drawn once and looked at; draw them again with
// VORELLE_WRITE_NOTATION_REFERENCES=1 after a change meant to alter them.

#include "ScoreFixtures.h"

#include "notation/MusicFont.h"
#include "notation/ScoreBuilder.h"
#include "notation/ScoreLayout.h"
#include "notation/ScorePainter.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace ScoreFixtures;

constexpr QSize kPicture(1400, 400);
// Antialiased edges may round a step apart where the toolkit picks another
// vector path for another processor; anything more is a different drawing.
constexpr int kChannelTolerance = 16;

struct Picture {
    const char* name;
    MidiFile midi;
    const char* title;
    const char* solution;
    std::vector<int> wrong;
    ScoreOptions options;
};

MidiFile sharpKey()
{
    // F sharp major: six sharps, E sharp in the dominant from the signature.
    return chorale({{42, 61, 66, 70}, {47, 63, 66, 71}, {49, 61, 65, 68}, {51, 63, 66, 70},
                    {44, 63, 68, 71}, {49, 65, 68, 73}, {41, 59, 65, 68}, {42, 61, 66, 70}});
}

MidiFile flatKey()
{
    // A flat major with the minor's iv and VI: F flat and C flat written.
    return chorale({{44, 63, 68, 72}, {49, 64, 68, 73}, {52, 64, 68, 71}, {51, 63, 67, 70},
                    {53, 65, 68, 72}, {46, 65, 70, 73}, {51, 63, 67, 70}, {44, 63, 68, 72}});
}

MidiFile minorKey()
{
    // C minor: the dominant's B natural against three flats.
    return chorale({{48, 63, 67, 72}, {53, 65, 68, 72}, {55, 62, 67, 71}, {48, 63, 67, 72},
                    {56, 63, 68, 72}, {50, 65, 68, 74}, {43, 62, 67, 71}, {48, 63, 67, 72}});
}

MidiFile ledgersAndLengths()
{
    return midi({
        {{36}, {64}, {67}, {84}},                                        // C2 and C6
        {{43}, {55, 0, 2}, {59, 2, 2}, {62, 0, 1}, {64, 1, 1}, {65, 2, 2},  // moving inner voices
         {71, 0, 3}, {72, 3, 0.5}, {74, 3.5, 0.5}},
        {},                                                              // a bar of rests
        {{45}, {53}, {57}, {65}, {72}},                                  // five notes, IV6
        {{45}, {65}, {69}},                                              // three, ii6/4
        {{31}, {59}, {62}, {86}},                                        // G1 and D6
        {{43, 0, 1}, {47, 1, 1}, {50, 2, 1}, {55, 3, 1}, {62}, {67}, {71}},
        {{48, 0, 8}, {64, 0, 8}, {67, 0, 8}, {72, 0, 8}},
    });
}

std::vector<Picture> pictures()
{
    return {
        {"sharps", sharpKey(), "F# Maj  I, ii, IV, V, vi, viio", "I IV V vi ii V viio I", {2, 5}, {}},
        {"flats", flatKey(), "Ab Maj  Borrowed iv, VI", "I iv VI V vi ii V I", {1}, {}},
        {"minor", minorKey(), "C min  i, iio, iv, V, VI", "i iv V i VI iio V i", {6}, {}},
        {"ledgers", ledgersAndLengths(), "C Maj  I, ii, IV, V", "I V IV IV ii V V I", {7}, {}},
        {"outer-voices", sharpKey(), "F# Maj  I, ii, IV, V, vi, viio", "I IV V vi ii V viio I", {},
         {true, true, true}},
        {"strong-bass", minorKey(), "C min  i, iio, iv, V, VI", "i iv V i VI iio V i", {}, {true, false, false}},
    };
}

QImage draw(const Picture& p)
{
    const Score::Model model = ScoreBuilder::build(p.midi, QString::fromLatin1(p.title), symbols(p.solution), p.wrong);
    const Score::Layout layout = Score::ScoreLayout::lay(model, MusicFont::instance().metadata(), p.options);
    QImage image(kPicture, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ScorePainter::paint(painter, layout, QRectF(QPointF(0, 0), QSizeF(kPicture)));
    painter.end();
    return image;
}

QString referencePath(const char* name)
{
    return QStringLiteral(VORELLE_NOTATION_REFERENCES "/references/%1.png").arg(QLatin1String(name));
}

class ScorePictures : public testing::TestWithParam<int> {};

TEST_P(ScorePictures, MatchesTheReference)
{
    const Picture p = pictures()[size_t(GetParam())];
    const QImage got = draw(p);
    if (std::getenv("VORELLE_WRITE_NOTATION_REFERENCES")) {
        QDir().mkpath(QStringLiteral(VORELLE_NOTATION_REFERENCES "/references"));
        ASSERT_TRUE(got.save(referencePath(p.name)));
        GTEST_SKIP() << "wrote " << referencePath(p.name).toStdString();
    }
    QImage want(referencePath(p.name));
    ASSERT_FALSE(want.isNull()) << "no reference " << referencePath(p.name).toStdString();
    want = want.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(got.size(), want.size());

    int differing = 0;
    int worst = 0;
    for (int y = 0; y < got.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            worst = std::max(worst, d);
            differing += d > kChannelTolerance;
        }
    }
    if (differing > 0) {
        const QString saved = QDir::temp().filePath(QStringLiteral("score-%1.png").arg(QLatin1String(p.name)));
        got.save(saved);
        ADD_FAILURE() << differing << " pixels differ from " << referencePath(p.name).toStdString()
                      << " by more than " << kChannelTolerance << " (worst " << worst << "); drawn: " << saved.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScorePictures, testing::Range(0, int(pictures().size())),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name = pictures()[size_t(info.param)].name;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

}
