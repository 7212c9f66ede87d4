/*
 * Reads a Standard MIDI File into one list of events timed in microseconds, with a tempo map and
 * time signatures beside it. load() fetches the bytes and parse() checks the header, then a
 * TrackReader per track appends raw events with absolute ticks to a shared list. That list is
 * sorted by tick and walked once, turning ticks into time under the tempo in force. tickToUs() and
 * barStartUs() later answer from the maps this walk leaves behind. Malformed input ends in a
 * std::runtime_error that names the file.
 */
#include "playback/MidiFile.h"

#include "files/RegularFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>

namespace {

// What the track parser collects before the tracks are merged.
struct RawEvent {
    enum Kind : std::uint8_t { Channel, Tempo, Meter, EndOfTrack };
    std::int64_t tick = 0;
    Kind kind = Channel;
    std::uint8_t status = 0;
    // Channel messages keep their data bytes here; a Meter keeps the numerator in data1 and the
    // denominator's power of two in data2.
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    std::uint32_t tempo = 0;
};

[[noreturn]] void fail(const QString& name, const QString& why)
{
    // Both texts go into one arg() call, so a "%2" inside a file name is not taken for a
    // placeholder.
    throw std::runtime_error(
        QCoreApplication::translate("MidiFile", "\"%1\" is not a valid MIDI file: %2").arg(name, why).toStdString());
}

QString hex2(unsigned v)
{
    return QStringLiteral("0x") + QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

std::uint32_t be32(const std::uint8_t* p)
{
    // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::uint16_t be16(const std::uint8_t* p)
{
    return std::uint16_t((p[0] << 8) | p[1]);
}

// Reads one MTrk chunk body; every read is checked against the chunk's end.
class TrackReader {
public:
    // The caller must have checked that begin and end lie within the file. The name is held by
    // reference and has to outlive the reader.
    TrackReader(std::span<const std::uint8_t> file, std::size_t begin, std::size_t end,
                int track, const QString& name)
        : b_(file), pos_(begin), end_(end), track_(track), name_(name) {}

    void read(std::vector<RawEvent>& out)
    {
        std::int64_t tick = 0;
        // Zero stands for no running status; a real status byte has its top bit set, so the two
        // cannot be confused.
        std::uint8_t running = 0;
        while (pos_ < end_) {
            tick += vlq(QT_TRANSLATE_NOOP("MidiFile", "delta time"));
            need(1, QT_TRANSLATE_NOOP("MidiFile", "an event"));
            const std::uint8_t b = b_[pos_];
            if (b == 0xFF) {
                ++pos_;
                need(1, QT_TRANSLATE_NOOP("MidiFile", "a meta event type"));
                const std::uint8_t type = b_[pos_++];
                const std::uint32_t len = vlq(QT_TRANSLATE_NOOP("MidiFile", "a meta event length"));
                // Checks the whole payload once, so the reads below need only compare len with the
                // bytes they use.
                need(len, QT_TRANSLATE_NOOP("MidiFile", "a meta event"));
                running = 0;  // meta events cancel running status
                if (type == 0x51) {
                    if (len < 3)
                        failHere(QCoreApplication::translate("MidiFile", "tempo event with %1 data bytes").arg(len));
                    // Three bytes, highest first: 07 A1 20 is 500000 microseconds per quarter, or
                    // 120 bpm.
                    const std::uint32_t t = (std::uint32_t(b_[pos_]) << 16)
                        | (std::uint32_t(b_[pos_ + 1]) << 8) | b_[pos_ + 2];
                    add(out, {tick, RawEvent::Tempo, 0, 0, 0, t});
                } else if (type == 0x58 && len >= 2) {
                    // Numerator and the denominator's power of two; the
                    // clock and 32nd-note bytes do not matter here.
                    add(out, {tick, RawEvent::Meter, 0, b_[pos_], b_[pos_ + 1], 0});
                } else if (type == 0x2F) {
                    // Kept although it makes no sound: its tick carries silence after the last
                    // note into the file's length.
                    add(out, {tick, RawEvent::EndOfTrack, 0, 0, 0, 0});
                    return;  // anything after the end of the track is ignored
                }
                pos_ += len;
            } else if (b == 0xF0 || b == 0xF7) {
                ++pos_;
                const std::uint32_t len = vlq(QT_TRANSLATE_NOOP("MidiFile", "a system-exclusive length"));
                need(len, QT_TRANSLATE_NOOP("MidiFile", "a system-exclusive event"));
                pos_ += len;
                running = 0;
            } else if (b > 0xF0) {
                failHere(QCoreApplication::translate("MidiFile", "unexpected status byte %1").arg(hex2(b)));
            } else {
                // With running status a message may leave out its status byte: after 90 3C 40, the
                // bytes 00 3E 40 are a delta time and another note-on. In that case b is already
                // the first data byte and pos_ stays on it.
                std::uint8_t status = running;
                if (b & 0x80) {
                    status = b;
                    running = b;
                    ++pos_;
                } else if (status == 0) {
                    failHere(QCoreApplication::translate("MidiFile", "data byte %1 without a status byte").arg(hex2(b)));
                }
                const int kind = status & 0xF0;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                const int count = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                need(std::size_t(count), QT_TRANSLATE_NOOP("MidiFile", "a channel message"));
                RawEvent e{tick, RawEvent::Channel, status, dataByte(), 0, 0};
                if (count == 2)
                    e.data2 = dataByte();
                add(out, e);
            }
        }
        // A track whose chunk ends cleanly without an end-of-track event is
        // accepted: its last event ends it.
    }

private:
    void add(std::vector<RawEvent>& out, const RawEvent& e) const
    {
        // The list is shared by all tracks, so the limit holds for the whole file, not for each
        // track.
        if (out.size() >= MidiFile::MaxEvents)
            fail(name_, QCoreApplication::translate("MidiFile", "it holds more than %1 events").arg(MidiFile::MaxEvents));
        out.push_back(e);
    }

    // Reads a variable-length number, seven bits a byte, highest first, with the top bit set on
    // all but the last: 81 48 is 1 * 128 + 72 = 200. Four bytes at most keep the value within 28
    // bits.
    std::uint32_t vlq(const char* what)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            if (pos_ >= end_)
                failHere(QCoreApplication::translate("MidiFile", "track ends inside %1").arg(QCoreApplication::translate("MidiFile", what)));
            const std::uint8_t c = b_[pos_++];
            v = (v << 7) | (c & 0x7F);
            if (!(c & 0x80))
                return v;
        }
        failHere(QCoreApplication::translate("MidiFile", "%1 is longer than four bytes").arg(QCoreApplication::translate("MidiFile", what)));
    }

    void need(std::size_t n, const char* what)
    {
        // pos_ never passes end_, so this subtraction cannot wrap, while pos_ + n could for a
        // large n.
        if (end_ - pos_ < n)
            failHere(QCoreApplication::translate("MidiFile", "track ends inside %1").arg(QCoreApplication::translate("MidiFile", what)));
    }

    std::uint8_t dataByte()
    {
        // Does no bounds check of its own; need() must have covered the byte. pos_ moves only
        // after the test, so the message points at the offending byte.
        const std::uint8_t c = b_[pos_];
        if (c & 0x80)
            failHere(QCoreApplication::translate("MidiFile", "channel message is missing a data byte"));
        ++pos_;
        return c;
    }

    [[noreturn]] void failHere(const QString& why)
    {
        fail(name_, QCoreApplication::translate("MidiFile", "track %1, byte %2: %3").arg(track_).arg(pos_).arg(why));
    }

    std::span<const std::uint8_t> b_;
    std::size_t pos_;
    std::size_t end_;
    int track_;
    const QString& name_;
};

} // namespace

MidiFile MidiFile::parse(const QByteArray& bytes, const QString& name)
{
    return parse(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                               std::size_t(bytes.size())),
                 name);
}

MidiFile MidiFile::parse(std::span<const std::uint8_t> b, const QString& name)
{
    const std::size_t size = b.size();
    if (size < 4 || !std::equal(b.begin(), b.begin() + 4, "MThd"))
        fail(name, QCoreApplication::translate("MidiFile", "it does not start with a MIDI header (MThd)"));
    if (size < 8)
        fail(name, QCoreApplication::translate("MidiFile", "the header chunk is truncated"));
    // Each size test comes before the reads that depend on it. A length of at least 6 that also
    // fits the file guarantees the three 16-bit fields at offsets 8, 10 and 12.
    const std::uint32_t headerLen = be32(&b[4]);
    if (headerLen < 6)
        fail(name, QCoreApplication::translate("MidiFile", "the header chunk is only %1 bytes long").arg(headerLen));
    if (size - 8 < headerLen)
        fail(name, QCoreApplication::translate("MidiFile", "the header chunk is truncated"));

    MidiFile f;
    f.format_ = be16(&b[8]);
    const int declaredTracks = be16(&b[10]);
    const std::uint16_t division = be16(&b[12]);
    if (f.format_ == 2)
        fail(name, QCoreApplication::translate("MidiFile", "format 2 (independent sequences) is not supported"));
    if (f.format_ > 2)
        fail(name, QCoreApplication::translate("MidiFile", "unknown format %1").arg(f.format_));
    if (division & 0x8000)
        fail(name, QCoreApplication::translate("MidiFile", "SMPTE time division is not supported"));
    // The division is the divisor in all the time sums below, so zero has to be refused here.
    if (division == 0)
        fail(name, QCoreApplication::translate("MidiFile", "the time division is zero"));
    f.division_ = division;

    std::vector<RawEvent> raw;
    // Steps by the declared length, so a header longer than six bytes is passed over whole.
    std::size_t pos = 8 + std::size_t(headerLen);
    int track = 0;
    // Only MTrk chunks count towards the declared number, and bytes after the last declared track
    // are not looked at. Every pass moves pos on by at least 8 or fails, so the loop ends.
    while (track < declaredTracks) {
        if (size - pos < 8)
            fail(name, QCoreApplication::translate("MidiFile", "track %1 of %2 is missing").arg(track + 1).arg(declaredTracks));
        const std::uint32_t len = be32(&b[pos + 4]);
        const bool isTrack = std::equal(b.begin() + std::ptrdiff_t(pos), b.begin() + std::ptrdiff_t(pos) + 4, "MTrk");
        if (size - pos - 8 < len) {
            fail(name, (isTrack ? QCoreApplication::translate("MidiFile", "track %1's chunk is truncated (%2 bytes declared, %3 present)")
                                    .arg(track + 1)
                              : QCoreApplication::translate("MidiFile", "a chunk is truncated (%1 bytes declared, %2 present)"))
                           .arg(len)
                           .arg(size - pos - 8));
        }
        if (isTrack) {
            ++track;
            TrackReader(b, pos + 8, pos + 8 + len, track, name).read(raw);
        }
        // Chunks of other types are skipped, as the format asks.
        pos += 8 + std::size_t(len);
    }
    f.trackCount_ = track;

    // Tracks were appended in order, so a stable sort by tick keeps track
    // order, then file order, among events of the same tick.
    std::stable_sort(raw.begin(), raw.end(),
                     [](const RawEvent& a, const RawEvent& c) { return a.tick < c.tick; });

    // Times are exact: the elapsed time is kept as microseconds plus a
    // remainder in 1/division microseconds, so tempo changes add no drift.
    std::int64_t tick = 0;
    // With division 480 and tempo 500000, one tick is 1041 µs with remainder 320. The next two
    // come to 1042 with 160 and 1042 with 0, so three ticks make exactly 3125 µs.
    std::int64_t us = 0;
    std::int64_t rem = 0;
    std::uint32_t tempo = 500000;
    f.tempoMap_.push_back({0, 0, tempo});
    f.events_.reserve(raw.size());
    for (const RawEvent& e : raw) {
        // Time advances under the old tempo up to this event's tick before the event is handled,
        // so a tempo change acts only on what follows it.
        if (e.tick > tick) {
            std::int64_t num = 0;
            if (__builtin_mul_overflow(e.tick - tick, std::int64_t(tempo), &num)
                || num / division > MaxLengthUs - us)
                fail(name, QCoreApplication::translate("MidiFile", "it is longer than 24 hours"));
            num += rem;
            us += num / division;
            rem = num % division;
            // The remainder can add one more microsecond than the test above allowed for, so the
            // limit is tested again.
            if (us > MaxLengthUs)
                fail(name, QCoreApplication::translate("MidiFile", "it is longer than 24 hours"));
            tick = e.tick;
        }
        switch (e.kind) {
        case RawEvent::Channel:
            f.events_.push_back({us, e.status, e.data1, e.data2});
            break;
        case RawEvent::Tempo:
            tempo = e.tempo;
            // Of several changes at one tick the last wins, and the map keeps one entry per tick.
            // A tempo at tick 0 thus replaces the default entry, and the ticks rise strictly, as
            // the search in tickToUs() needs.
            if (f.tempoMap_.back().tick == tick)
                f.tempoMap_.back().usPerQuarter = tempo;
            else
                f.tempoMap_.push_back({tick, us, tempo});
            break;
        case RawEvent::Meter:
            f.timeSignatures_.push_back({tick, e.data1, e.data2});
            break;
        case RawEvent::EndOfTrack:
            break;
        }
    }
    // The time of the latest event in any track, end-of-track events included.
    f.lengthUs_ = us;
    return f;
}

std::int64_t MidiFile::tickToUs(std::int64_t tick) const
{
    if (tick <= 0)
        return 0;
    TempoChange from;  // 120 bpm from the start where the map is empty
    // Finds the first change after the tick; the one before it governs. With division 480 and a
    // change to 250000 at tick 960, time 1000000, tick 1440 gives 1000000 + 480 * 250000 / 480 =
    // 1250000.
    const auto after = std::upper_bound(tempoMap_.begin(), tempoMap_.end(), tick,
                                        [](std::int64_t t, const TempoChange& c) { return t < c.tick; });
    if (after != tempoMap_.begin())
        from = *std::prev(after);
    std::int64_t num = 0;
    if (__builtin_mul_overflow(tick - from.tick, std::int64_t(from.usPerQuarter), &num))
        return MaxLengthUs;
    // The inner limit is applied before the sum, so the addition cannot overflow.
    return std::min(MaxLengthUs, from.timeUs + std::min(MaxLengthUs, num / division_));
}

std::int64_t MidiFile::barStartUs(int bar) const
{
    // At division 480, 6/8 gives 6 * 480 * 4 >> 3 = 1440 ticks. A zero numerator, a power above 16
    // or a result of 0 falls back to four quarters, so each bar moves forward.
    const auto ticksPerBar = [this](const TimeSignature& meter) {
        std::int64_t ticks = 0;
        if (meter.numerator > 0 && meter.denominatorPower <= 16)
            ticks = (std::int64_t(meter.numerator) * division_ * 4) >> meter.denominatorPower;
        return ticks > 0 ? ticks : std::int64_t(division_) * 4;
    };
    // Bars count from 0, and bar 0 or below starts at 0. The meter is looked up where each bar
    // begins, so a signature inside a bar takes effect from the next one.
    std::int64_t tick = 0;
    for (int n = 0; n < bar; ++n) {
        TimeSignature meter;
        for (const TimeSignature& s : timeSignatures_)
            if (s.tick <= tick)
                meter = s;
        tick += ticksPerBar(meter);
        // Past the end of a day every later bar is too.
        if (tickToUs(tick) >= MaxLengthUs)
            return MaxLengthUs;
    }
    return tickToUs(tick);
}

std::int64_t MidiFile::firstBarUs() const { return barStartUs(1); }

MidiFile MidiFile::load(const QString& path)
{
    const RegularFile::ReadResult file = RegularFile::read(path);
    if (!file.ok()) {
        // Any failure other than CannotRead is reported as a failure to open.
        const bool opening = file.failure != RegularFile::ReadResult::CannotRead;
        throw std::runtime_error((opening ? QCoreApplication::translate("MidiFile", "Cannot open \"%1\": %2")
                                          : QCoreApplication::translate("MidiFile", "Cannot read \"%1\": %2"))
                                     .arg(path, file.reason)
                                     .toStdString());
    }
    return parse(file.bytes, path);
}
