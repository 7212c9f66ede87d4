// The standard MIDI file writer: exact bytes where the format fixes them,
// event order at equal times, and refusals of values the format cannot
// carry.

#include "SmfReader.h"
#include "playback/MidiWriter.h"
#include "support/TestFiles.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The bytes of track n's chunk body.
QByteArray trackBody(const QByteArray& file, int n)
{
    // The header chunk takes 14 bytes: a four-byte name, a four-byte length and six bytes of data.
    // The first track chunk follows it.
    qsizetype at = 14;
    for (;;) {
        // The length is big-endian and comes after the four-byte chunk name. The casts matter
        // where char is signed, since a byte of 0x80 or more would otherwise be extended with ones
        // and spoil the sum.
        const qsizetype length = qsizetype((std::uint8_t(file[at + 4]) << 24) | (std::uint8_t(file[at + 5]) << 16)
                                           | (std::uint8_t(file[at + 6]) << 8) | std::uint8_t(file[at + 7]));
        // Counts down to the wanted track, starting from 0. The file must contain that track,
        // because the loop does not look for the end of the data.
        if (n-- == 0)
            return file.mid(at + 8, length);
        at += 8 + length;
    }
}

TEST(MidiWriter, WritesVariableLengthQuantitiesAsTheFormatDefines)
{
    // Each byte carries seven bits, and all but the last have the top bit set: 0x80 is 1 times 128
    // plus 0, hence 81 00. The values sit on both sides of each change in length, 0x7F and 0x80,
    // 0x3FFF and 0x4000, 0x1FFFFF and 0x200000.
    const struct {
        std::uint32_t value;
        const char* bytes;
    } cases[] = {
        {0x00, "00"},         {0x40, "40"},         {0x7F, "7f"},           {0x80, "8100"},
        {0x2000, "c000"},     {0x3FFF, "ff7f"},     {0x4000, "818000"},     {0x1FFFFF, "ffff7f"},
        {0x200000, "81808000"}, {0x0FFFFFFF, "ffffff7f"},
    };
    for (const auto& c : cases) {
        QByteArray out;
        MidiWriter::appendVarLen(out, c.value);
        EXPECT_EQ(out.toHex(), QByteArray(c.bytes)) << std::hex << c.value;
    }
    QByteArray out;
    // Four bytes of seven bits hold at most 0x0FFFFFFF, so this value, one higher, would need a
    // fifth byte.
    EXPECT_THROW(MidiWriter::appendVarLen(out, 0x10000000), std::invalid_argument);
}

TEST(MidiWriter, HeaderSaysFormatZeroForOneTrackAndOneForSeveral)
{
    MidiWriter one(480);
    one.addTrack();
    // Reads as MThd, length 6, format 0, one track and 0x01e0, which is 480 ticks per quarter.
    EXPECT_EQ(one.bytes().left(14).toHex(), QByteArray("4d546864000000060000000101e0"));
    // An empty track is just its End of Track.
    EXPECT_EQ(trackBody(one.bytes(), 0).toHex(), QByteArray("00ff2f00"));

    MidiWriter two(96);
    two.addTrack();
    two.addTrack();
    // Now format 1 with two tracks, and 0x60 for the 96 ticks per quarter.
    EXPECT_EQ(two.bytes().left(14).toHex(), QByteArray("4d546864000000060001000200" "60"));
}

TEST(MidiWriter, ReleasesANoteBeforeStrikingItAgainAtTheSameTick)
{
    MidiWriter w(480);
    const int t = w.addTrack();
    // Both notes use the same key and channel and meet at tick 480. If the new strike were written
    // before the old release, that release would silence the new note.
    w.note(t, 480, 480, 0, 60, 80);  // added first, starts later
    w.note(t, 0, 480, 0, 60, 80);
    w.tempoBpm(t, 0, 120);           // a meta event added last still leads
    // The delta 83 60 is 3 times 128 plus 96, so 480 ticks. The tempo bytes 07 a1 20 are 500000,
    // from 60000000 microseconds divided by 120.
    EXPECT_EQ(trackBody(w.bytes(), 0).toHex(),
              QByteArray("00ff510307a120"   // tempo, 500000 us a quarter
                         "00903c50"         // on
                         "8360803c40"       // 480 ticks later: off first
                         "00903c50"         // then on again
                         "8360803c40"
                         "00ff2f00"));
}

TEST(MidiWriter, MetaEventsCarryTheirPayloads)
{
    MidiWriter w(480);
    const int t = w.addTrack();
    // The second number is a power of two, so 4 and 2 mean four quarters to the bar.
    w.timeSignature(t, 0, 4, 2);
    // Flats are negative and stored in two's complement, so -3 becomes fd. The byte after it is 00
    // for major and 01 for minor.
    w.keySignature(t, 0, -3, false);
    w.keySignature(t, 0, 6, true);
    w.trackName(t, 0, "Piano");
    // The channel goes into the low half of the status byte, so channel 3 gives c3 here and b3 for
    // the controller below.
    w.programChange(t, 0, 3, 0);
    w.controlChange(t, 0, 3, 7, 100);
    // The last event is at tick 0, so the whole 1920 ticks become the final delta: 15 times 128,
    // written 8f 00.
    w.endOfTrack(t, 1920);
    EXPECT_EQ(trackBody(w.bytes(), 0).toHex(),
              QByteArray("00ff580404021808"
                         "00ff5902fd00"
                         "00ff59020601"
                         "00ff0305" "5069616e6f"
                         "00c300"
                         "00b30764"
                         "8f00ff2f00"));  // End of Track moved to 1920
}

TEST(MidiWriter, WhatItWritesReadsBackNoteForNote)
{
    MidiWriter w(480);
    const int meta = w.addTrack();
    w.tempoBpm(meta, 0, 72);
    const int notes = w.addTrack();
    const int keys[] = {40, 55, 64, 81};
    // A bar is 1920 ticks, four quarters of 480, and the last chord lasts two bars. Raising the
    // keys by the bar number gives each bar its own pitches: 40 in the first becomes 41 and then
    // 42.
    for (int bar = 0; bar < 3; ++bar)
        for (int k : keys)
            w.note(notes, bar * 1920, bar == 2 ? 3840 : 1920, 0, k + bar, 80);
    const SmfFile f = SmfFile::parse(w.bytes());
    EXPECT_EQ(f.format, 1);
    EXPECT_EQ(f.division, 480);
    ASSERT_EQ(f.tracks.size(), 2u);
    EXPECT_EQ(f.tracks[0].endOfTrack, 0);
    // The last chord starts at 3840 and lasts 3840, so the track ends at 7680.
    EXPECT_EQ(f.tracks[1].endOfTrack, 2 * 1920 + 3840);
    ASSERT_EQ(f.tracks[1].notes.size(), 12u);
    for (const SmfNote& n : f.tracks[1].notes) {
        // The start tick gives the bar back, and subtracting the bar from the key undoes the
        // shift. The notes may therefore come back in any order.
        const int bar = int(n.start / 1920);
        EXPECT_EQ(n.end - n.start, bar == 2 ? 3840 : 1920);
        EXPECT_NE(std::find(std::begin(keys), std::end(keys), n.key - bar), std::end(keys)) << n.key;
        EXPECT_EQ(n.velocity, 80);
    }
}

TEST(MidiWriter, RefusesValuesTheFileCannotCarry)
{
    MidiWriter w(480);
    const int t = w.addTrack();
    // Each call is wrapped so that it runs, and throws, only inside the check below. Most values
    // lie just past a limit; a tempo of 3 needs 20000000 microseconds a quarter, more than the
    // 16777215 that fit in three bytes.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"channel 16", [&] { w.noteOn(t, 0, 16, 60, 80); }},
        {"key 128", [&] { w.noteOn(t, 0, 0, 128, 80); }},
        {"velocity 0 (a note-off)", [&] { w.noteOn(t, 0, 0, 60, 0); }},
        {"velocity 128", [&] { w.noteOn(t, 0, 0, 60, 128); }},
        {"negative tick", [&] { w.noteOff(t, -1, 0, 60); }},
        {"zero duration", [&] { w.note(t, 0, 0, 0, 60, 80); }},
        {"no such track", [&] { w.programChange(1, 0, 0, 0); }},
        {"program 128", [&] { w.programChange(t, 0, 0, 128); }},
        {"eight sharps", [&] { w.keySignature(t, 0, 8, false); }},
        {"tempo too slow for three bytes", [&] { w.tempoBpm(t, 0, 3); }},
        {"tempo zero", [&] { w.tempo(t, 0, 0); }},
        {"time signature over 0", [&] { w.timeSignature(t, 0, 0, 2); }},
        {"ticks per quarter 0", [] { MidiWriter bad(0); }},
        {"SMPTE division bit", [] { MidiWriter bad(0x8000); }},
        {"a file with no track", [] { MidiWriter().bytes(); }},
    };
    for (const auto& [what, call] : cases)
        EXPECT_THROW(call(), std::invalid_argument) << what;
    // Nothing refused was recorded.
    EXPECT_EQ(trackBody(w.bytes(), 0).toHex(), QByteArray("00ff2f00"));
}

TEST(MidiWriter, SaveReportsAPathItCannotWrite)
{
    TestFolder folder;
    folder.write(QStringLiteral("plain file"), "x");
    MidiWriter w;
    w.addTrack();
    // The parent of this path is a plain file, so the song cannot be created there whatever the
    // user's rights.
    const QString path = folder.path(QStringLiteral("plain file/song.mid"));
    try {
        w.save(path);
        // Reached only if save() returned without throwing. It ends the test at once, so the
        // second save is not attempted.
        FAIL() << "saved under a plain file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(path.toStdString()), std::string::npos) << e.what();
    }
    const QString good = folder.path(QStringLiteral("song.mid"));
    // The same writer is used again, which shows that a failed save leaves its tracks usable.
    w.save(good);
    EXPECT_EQ(folder.read(QStringLiteral("song.mid")), w.bytes());
}

}
