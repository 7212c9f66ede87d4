/*
 * Checks MidiFile::parse and MidiFile::load against small files composed in memory. SmfTrack
 * collects the event bytes, smfFile or smfChunk wraps them, and the parsed result is compared with
 * times worked out by hand. The tests go from tempo arithmetic through the byte forms of events
 * and the merging of tracks to refusals, where the text of the exception is checked as well as its
 * type. Only the load tests need a path; the others hand over bytes together with a fixed name.
 */
#include "SmfBuilder.h"

#include "playback/MidiFile.h"
#include "support/TestFifo.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Passed to parse beside the bytes. The refusal tests look for this name in the message, so the
// two have to stay the same.
const QString Name = QStringLiteral("fixture.mid");

// Gives the times in microseconds of the note-ons, in the order events() lists them. The velocity
// is not looked at here, and the other kinds of event are skipped.
std::vector<std::int64_t> noteOnTimes(const MidiFile& f)
{
    std::vector<std::int64_t> t;
    for (const MidiEvent& e : f.events()) {
        if (e.kind() == 0x90)
            t.push_back(e.timeUs);
    }
    return t;
}

} // namespace

TEST(MidiFile, TempoChangesGiveExactTimesAndLength)
{
    // Quarter = 0.5 s, then 0.25 s from tick 960, then 1 s from tick 1440.
    SmfTrack conductor;
    // A delta counts from the event before it, so the tempo changes fall on ticks 0, 960 and 1440
    // and the track ends on tick 1920.
    conductor.tempo(0, 500000).tempo(960, 250000).tempo(480, 1000000).end(480);
    SmfTrack notes;
    // Each note lasts 240 ticks and the next starts 240 ticks after its note-off, so the onsets
    // lie 480 ticks apart. They sit in the second track, which shows that tempi from the first one
    // apply to it.
    for (int i = 0; i < 4; ++i)
        notes.noteOn(i == 0 ? 0 : 240, 0, 60 + i, 80).noteOff(240, 0, 60 + i);
    const MidiFile f = MidiFile::parse(smfFile(1, 480, {conductor, notes}), Name);

    EXPECT_EQ(f.format(), 1);
    EXPECT_EQ(f.trackCount(), 2);
    // Ticks 0, 480, 960, 1440 -> 0, 0.5 s, 1.0 s, 1.25 s.
    EXPECT_EQ(noteOnTimes(f), (std::vector<std::int64_t>{0, 500000, 1000000, 1250000}));
    // The end at tick 1920 lies 480 ticks of 1 s quarters after 1.25 s.
    EXPECT_EQ(f.lengthUs(), 2250000);
    EXPECT_EQ(f.lengthMs(), 2250);
    ASSERT_EQ(f.tempoMap().size(), 3u);
    // An entry holds the tick, the time at which it is reached and the tempo from there on. 960
    // ticks at 500000 us per 480 make 1000000 us; the next 480 ticks at 250000 bring the third
    // entry to 1250000.
    EXPECT_EQ(f.tempoMap()[1], (TempoChange{960, 1000000, 250000}));
    EXPECT_EQ(f.tempoMap()[2], (TempoChange{1440, 1250000, 1000000}));
}

TEST(MidiFile, LengthForSeveralTempoMaps)
{
    struct Case {
        const char* what;
        int division;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> tempos;  // (delta, us per quarter)
        std::uint32_t endDelta;
        std::int64_t lengthUs;
    };
    // The expected length is the sum of ticks times tempo over all stretches, divided by the
    // division and floored. In the last case 268435455 ticks, the most a four-byte delta can hold,
    // times 1000 / 480 give 559240531.25 us. A tempo change on the last tick covers no ticks and
    // so adds nothing.
    const Case cases[] = {
        {"no tempo event: 120 bpm", 480, {}, 1920, 2000000},
        {"one slow tempo", 96, {{0, 1500000}}, 384, 6000000},
        // 97 ticks of 333333/96 us: 336805.21875 us, floored once.
        {"tempo not divisible by the division", 96, {{0, 333333}}, 97, 336805},
        // 3 ticks at 1000001 and 4 at 999999, division 7: 6999999/7 us.
        {"two uneven tempi", 7, {{0, 1000001}, {3, 999999}}, 4, 999999},
        {"tempo change at the very end", 480, {{0, 500000}, {960, 100000}}, 0, 1000000},
        {"largest delta time", 480, {{0, 1000}}, 0x0FFFFFFF, 559240531},
    };
    for (const Case& c : cases) {
        SmfTrack t;
        for (auto [delta, tempo] : c.tempos)
            t.tempo(delta, tempo);
        t.end(c.endDelta);
        const MidiFile f = MidiFile::parse(smfFile(0, c.division, {t}), Name);
        EXPECT_EQ(f.lengthUs(), c.lengthUs) << c.what;
        // Milliseconds are cut off as well, not rounded: 336805 us must read as 336 ms.
        EXPECT_EQ(f.lengthMs(), c.lengthUs / 1000) << c.what;
    }
}

TEST(MidiFile, FirstBarFromTheMeterAndTheTempoMap)
{
    // The denominator is stored as a power of two, so a bar is numerator * 4 / 2^power quarters
    // long. For 6/8 the power is 3, which gives 6 * 4 / 8 = 3 quarters, or 1.5 s at 120 bpm.
    struct Meter {
        std::uint32_t delta;
        std::uint8_t numerator, power;
    };
    struct Case {
        const char* what;
        int division;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> tempos;  // (delta, us per quarter)
        std::vector<Meter> meters;
        std::int64_t barUs;
    };
    const Case cases[] = {
        {"neither tempo nor meter: 4/4 at 120 bpm", 480, {}, {}, 2000000},
        {"4/4 at 90 bpm", 480, {{0, 666666}}, {}, 2666664},
        {"3/4 at 100 bpm", 96, {{0, 600000}}, {{0, 3, 2}}, 1800000},
        {"6/8 at 120 bpm", 480, {}, {{0, 6, 3}}, 1500000},
        {"2/2 at 60 bpm", 480, {{0, 1000000}}, {{0, 2, 1}}, 4000000},
        // Two quarters at 0.5 s, then two at 1 s.
        {"tempo change inside the first bar", 480, {{0, 500000}, {960, 1000000}}, {}, 3000000},
        {"a meter set after the start does not count", 480, {}, {{1920, 3, 2}}, 2000000},
        {"a zero numerator counts as 4/4", 480, {}, {{0, 0, 2}}, 2000000},
        {"an absurd denominator counts as 4/4", 480, {}, {{0, 4, 200}}, 2000000},
    };
    for (const Case& c : cases) {
        SmfTrack t;
        for (const Meter& m : c.meters) {
            QByteArray data;
            // Just the first two bytes vary between the cases; the last two are the same
            // throughout.
            data.append(char(m.numerator)).append(char(m.power)).append(char(24)).append(char(8));
            t.meta(m.delta, 0x58, data);
        }
        // The tempi follow the meters in the same track, so their deltas count from the last
        // meter. Cases with tempi have their meters, if any, at delta 0, which keeps the two lists
        // from shifting each other.
        for (auto [delta, tempo] : c.tempos)
            t.tempo(delta, tempo);
        // Puts the end far behind the first bar, whose longest form here is 1920 ticks, so the end
        // of the track cannot fall inside the bar being measured.
        t.end(8 * 1920);
        const MidiFile f = MidiFile::parse(smfFile(0, c.division, {t}), Name);
        EXPECT_EQ(f.firstBarUs(), c.barUs) << c.what;
    }
    // A default-constructed MidiFile must answer too, with the same 4/4 at 120 bpm as a file
    // without tempo and meter.
    EXPECT_EQ(MidiFile().firstBarUs(), 2000000) << "nothing read";
}

TEST(MidiFile, TicksToTimeThroughTheTempoMap)
{
    SmfTrack t;
    t.tempo(0, 500000).tempo(960, 250000).tempo(480, 1000000).end(480);
    const MidiFile f = MidiFile::parse(smfFile(0, 480, {t}), Name);
    // Covers each tempo boundary and one tick between two of them: 1200 lies 240 ticks after 960,
    // and 240 * 250000 / 480 = 125000 us are added to 1000000. A negative tick counts as the
    // start.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0, 0}, {480, 500000}, {960, 1000000}, {1200, 1125000}, {1440, 1250000}, {1920, 2250000}, {-5, 0},
    };
    for (auto [tick, us] : cases)
        EXPECT_EQ(f.tickToUs(tick), us) << tick;
}

TEST(MidiFile, ManySmallStepsDoNotDrift)
{
    // A third of a second per tick: rounding each event would lose 100 us
    // over 300 ticks; the exact sum is 100 s.
    SmfTrack t;
    // With division 3 a quarter of one second has three ticks, so no single tick is a whole number
    // of microseconds.
    t.tempo(0, 1000000);
    for (int i = 0; i < 300; ++i)
        t.noteOn(1, 0, 60, 80);
    t.end(0);
    const MidiFile f = MidiFile::parse(smfFile(0, 3, {t}), Name);
    // Index 1 is the second note, on tick 2. Its exact time is 666666.67 us, and the expected
    // value shows that times are floored; rounding to the nearest would give 666667.
    EXPECT_EQ(noteOnTimes(f).at(1), 666666);
    EXPECT_EQ(f.lengthUs(), 100000000);
}

TEST(MidiFile, RunningStatusMetaAndSysexAreRead)
{
    SmfTrack t;
    // Without a tempo event, division 100 makes a tick 5000 us long. The deltas of 10, 5 and 20
    // therefore lead to 50000, 75000 and 175000 us. The delta of 5 belongs to the sysex, which
    // yields no event itself but must still move everything after it.
    t.meta(0, 0x03, "Title")
        .raw(0, {0x90, 60, 70})
        .raw(10, {64, 71})           // running status
        .raw(0, {0x80 | 0, 60, 0})
        .sysex(5, QByteArray("\x7E\x7F\x09\x01\xF7", 5))
        .raw(0, {0xF7, 0x02, 0x01, 0x02})  // escape packet
        .meta(0, 0x7F, QByteArray(10, 'x'))  // sequencer-specific
        .meta(0, 0x59, QByteArray("\x00\x00", 2))
        .raw(0, {0xC1, 5})
        .raw(0, {6})                 // running status on a one-byte message
        .raw(0, {0xE2, 0x00, 0x40})
        .end(20);
    const MidiFile f = MidiFile::parse(smfFile(0, 100, {t}), Name);
    // Meta, sysex and escape events leave no entry in the list. The status byte keeps its channel,
    // and a message with one data byte has 0 in the second data field.
    const std::vector<MidiEvent> want = {
        {0, 0x90, 60, 70},   {50000, 0x90, 64, 71}, {50000, 0x80, 60, 0},
        {75000, 0xC1, 5, 0}, {75000, 0xC1, 6, 0},   {75000, 0xE2, 0x00, 0x40},
    };
    EXPECT_EQ(f.events(), want);
    EXPECT_EQ(f.lengthUs(), 175000);
}

TEST(MidiFile, TracksMergeInTimeThenTrackOrder)
{
    // Both tracks have notes on tick 100. Key 61 must come before 70 and 71 because its track is
    // first, and 70 before 71 because that is their order within the track, so the merge has to be
    // stable.
    SmfTrack a, b;
    a.noteOn(0, 0, 60, 1).noteOn(100, 0, 61, 1).end(0);
    b.noteOn(100, 1, 70, 1).noteOn(0, 1, 71, 1).noteOn(50, 1, 72, 1).end(0);
    const MidiFile f = MidiFile::parse(smfFile(1, 100, {a, b}), Name);
    std::vector<int> keys;
    for (const MidiEvent& e : f.events())
        keys.push_back(e.data1);
    EXPECT_EQ(keys, (std::vector<int>{60, 61, 70, 71, 72}));
}

TEST(MidiFile, ToleratesWhatTheFormatAllows)
{
    SmfTrack t;
    t.noteOn(0, 0, 60, 80).noteOff(480, 0, 60).end(0).noteOn(0, 0, 99, 80);  // after the end: ignored
    SmfTrack noEnd;
    noEnd.noteOn(960, 0, 62, 80);  // the chunk simply stops
    // A longer header, an unknown chunk between the tracks, bytes after them.
    QByteArray header = smfHeader(1, 2, 480);
    // Byte 7 is the low byte of the big-endian length that follows the four-byte id. Raising it
    // from 6 to 8 makes room for the two bytes inserted next, at offset 14, where a standard
    // header ends.
    header[7] = 8;
    header.insert(14, QByteArray(2, '\0'));
    const QByteArray bytes = header + smfChunk("MTrk", t.body()) + smfChunk("XYZW", "junk")
        + smfChunk("MTrk", noEnd.body()) + QByteArray("trailing");
    const MidiFile f = MidiFile::parse(bytes, Name);
    // The header promises two tracks, and the unknown chunk between them must not be counted as
    // one.
    EXPECT_EQ(f.trackCount(), 2);
    // Key 99, had it been read, would show up here as an onset at 500000 us.
    EXPECT_EQ(noteOnTimes(f), (std::vector<std::int64_t>{0, 1000000}));
    // With no end event the last event sets the length: tick 960 at the default tempo is 1000 ms,
    // later than the first track's end at 500 ms.
    EXPECT_EQ(f.lengthMs(), 1000);
}

TEST(MidiFile, MalformedFilesAreRefusedNamingTheFile)
{
    SmfTrack good;
    good.noteOn(0, 0, 60, 80).end(10);
    const QByteArray goodTrack = smfChunk("MTrk", good.body());
    // Wraps a body in a correct header and a chunk with the right length, so that what is wrong
    // lies in the body alone.
    auto track = [](const QByteArray& body) { return smfHeader(0, 1, 96) + smfChunk("MTrk", body); };

    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    // Many of the literals contain zero bytes, so their length is passed along; without it the
    // array would stop at the first zero. A reason is only a part of the expected message. In the
    // last case the largest tempo, 16777215 us per quarter, meets the largest delta, 268435455
    // ticks at division 96, which comes to about 543 days.
    const Case cases[] = {
        {"empty file", QByteArray(), "does not start with a MIDI header"},
        {"wrong magic", QByteArray("RIFF\0\0\0\x06\0\0\0\x01\0\x60", 14), "does not start with a MIDI header"},
        {"header cut short", QByteArray("MThd\0\0", 6), "header chunk is truncated"},
        {"header body missing", QByteArray("MThd\0\0\0\x06\0\0", 10), "header chunk is truncated"},
        {"header too short", QByteArray("MThd\0\0\0\x05\0\0\0\x01\0", 13), "only 5 bytes long"},
        {"format 2", smfHeader(2, 1, 96) + goodTrack, "format 2"},
        {"format 7", smfHeader(7, 1, 96) + goodTrack, "unknown format 7"},
        {"zero division", smfHeader(0, 1, 0) + goodTrack, "time division is zero"},
        {"SMPTE division", smfHeader(0, 1, 0xE728) + goodTrack, "SMPTE"},
        {"missing track", smfHeader(1, 2, 96) + goodTrack, "track 2 of 2 is missing"},
        {"chunk length past the end", smfHeader(0, 1, 96) + goodTrack.left(goodTrack.size() - 2), "truncated"},
        {"huge chunk length", smfHeader(0, 1, 96) + QByteArray("MTrk\xFF\xFF\xFF\xFF\0", 9), "truncated"},
        {"unknown chunk past the end", smfHeader(0, 1, 96) + QByteArray("ABCD\0\0\0\x10xx", 10), "truncated"},
        {"ends inside a delta time", track(QByteArray("\x81", 1)), "ends inside delta time"},
        {"ends before an event", track(QByteArray("\x00", 1)), "ends inside an event"},
        {"data byte without status", track(QByteArray("\x00\x3C\x40", 3)), "without a status byte"},
        {"missing data byte", track(QByteArray("\x00\x90\x3C", 3)), "ends inside a channel message"},
        {"status where data belongs", track(QByteArray("\x00\x90\x3C\x90\x00\xFF\x2F\x00", 8)), "missing a data byte"},
        {"running status after sysex", track(QByteArray("\x00\x90\x3C\x40\x00\xF0\x01\xF7\x00\x3C\x00", 11)),
         "without a status byte"},
        {"meta length past the chunk", track(QByteArray("\x00\xFF\x01\x10hi", 6)), "ends inside a meta event"},
        {"meta without type", track(QByteArray("\x00\xFF", 2)), "ends inside a meta event type"},
        {"sysex length past the chunk", track(QByteArray("\x00\xF0\x05\x01", 4)), "ends inside a system-exclusive event"},
        {"system common status", track(QByteArray("\x00\xF2\x00\x00", 4)), "unexpected status byte 0xF2"},
        {"five-byte delta time", track(QByteArray("\x81\x80\x80\x80\x00\x90\x3C\x40", 8)), "longer than four bytes"},
        {"five-byte meta length", track(QByteArray("\x00\xFF\x01\x81\x80\x80\x80\x00", 8)), "longer than four bytes"},
        {"short tempo event", track(QByteArray("\x00\xFF\x51\x02\x07\xA1", 6)), "tempo event with 2 data bytes"},
        {"longer than a day", track(QByteArray("\x00\xFF\x51\x03\xFF\xFF\xFF\xFF\xFF\xFF\x7F\xFF\x2F\x00", 14)),
         "longer than 24 hours"},
    };
    for (const Case& c : cases) {
        try {
            MidiFile::parse(c.bytes, Name);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& e) {
            const QString text = QString::fromStdString(e.what());
            EXPECT_TRUE(text.contains(QStringLiteral("\"fixture.mid\""))) << c.what << ": " << e.what();
            EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << c.what << ": " << e.what();
        }
    }
}

TEST(MidiFile, EveryPrefixOfAGoodFileIsRefusedOrReadSafely)
{
    // Cutting a real file anywhere must give an error, never a read past the
    // buffer (the fuzz target, built with AddressSanitizer, checks that side).
    const QByteArray whole = pianoProgression(2);
    // Makes sure first that the uncut file is accepted: two bars of two seconds each. Otherwise
    // the refusals below would prove nothing.
    EXPECT_EQ(MidiFile::parse(whole, Name).lengthMs(), 4000);
    int refused = 0;
    // Tries the lengths from 0 up to one byte short of the whole, which is whole.size() cuts. The
    // count at the end can equal that number only if none was accepted. An exception of another
    // type would leave the loop and fail the test.
    for (int n = 0; n < whole.size(); ++n) {
        const QByteArray cut = whole.left(n);
        try {
            MidiFile::parse(cut, Name);
        } catch (const std::runtime_error&) {
            ++refused;
        }
    }
    // Only a cut that leaves the whole track chunk intact could be read, and
    // the track chunk runs to the end of the file.
    EXPECT_EQ(refused, whole.size());
}

TEST(MidiFile, LoadNamesTheMissingOrUnreadableFile)
{
    TestFolder dir;
    const QString missing = dir.path(QStringLiteral("nope.mid"));
    try {
        MidiFile::load(missing);
        ADD_FAILURE() << "missing file loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Cannot open \"%1\": the file does not exist").arg(missing));
    }
    // The first four bytes are right, but nine bytes are too few for a header, so the refusal
    // comes from the parser and not from opening the file. Only the beginning of the message is
    // compared.
    const QString bad = dir.write(QStringLiteral("bad.mid"), "MThd junk");
    try {
        MidiFile::load(bad);
        ADD_FAILURE() << "bad file loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(QStringLiteral("\"%1\" is not a valid MIDI file").arg(bad)))
            << e.what();
    }
    const QString good = dir.write(QStringLiteral("good.mid"), pianoProgression(1));
    EXPECT_EQ(MidiFile::load(good).lengthMs(), 2000);
}

TEST(MidiFile, LoadRefusesAnythingButARegularFile)
{
    TestFolder dir;
    const TestFifo fifo(dir.path(QStringLiteral("pipe.mid")));
    // Neither path can be read like a stored file: /dev/zero has no end, and a FIFO without a
    // writer keeps a reader waiting. The refusal therefore has to come before load tries to read
    // the contents.
    for (const QString& path : {fifo.path(), QStringLiteral("/dev/zero")}) {
        try {
            MidiFile::load(path);
            ADD_FAILURE() << "loaded " << path.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), QStringLiteral("Cannot open \"%1\": it is not a regular file").arg(path));
        }
    }
    EXPECT_FALSE(fifo.releasedAReader());
}

namespace {

// A file packed with events far beyond any song is refused before it costs
// seconds and hundreds of megabytes; one at the limit is read.
TEST(MidiFile, ASongOfMoreEventsThanTheLimitIsRefused)
{
    // Builds a track with the given number of note-ons. The first carries the status byte, and the
    // loop starts at 1 to add the others as three bytes each, which keeps the file small for its
    // number of events.
    auto packed = [](std::size_t events) {
        SmfTrack t;
        t.noteOn(0, 0, 60, 100);
        QByteArray rest;
        for (std::size_t i = 1; i < events; ++i)
            rest += QByteArray::fromRawData("\x00\x3C\x40", 3);  // running status, no time between
        t.bytes(rest).end();
        return smfFile(0, 480, {t});
    };
    // The end of the track is an event too.
    EXPECT_EQ(MidiFile::parse(packed(MidiFile::MaxEvents - 1), Name).events().size(), MidiFile::MaxEvents - 1);
    try {
        // One note-on more than in the accepted file: together with the end of the track this
        // makes MaxEvents + 1 events.
        MidiFile::parse(packed(MidiFile::MaxEvents), Name);
        FAIL() << "a file of too many events was read";
    } catch (const std::runtime_error& e) {
        // The whole message is compared, so the number written out here must follow if the limit
        // in the message changes.
        EXPECT_STREQ(e.what(), "\"fixture.mid\" is not a valid MIDI file: it holds more than 200000 events");
    }
}

}
