#pragma once

#include "harmony/Harmony.h"
#include "harmony/Tonality.h"
#include "answering/ChordTables.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// What the teacher asked of vorelle-questions, read from its arguments.
struct SetOptions {
    enum class Source { Help, Version, Chords, ProgressionFile };

    // The program asks at most this many questions from one file.
    static constexpr int kMaxQuestions = 128;
    static constexpr int kMinTempo = 40;
    static constexpr int kMaxTempo = 208;
    // The pace of the course's early files.
    static constexpr int kDefaultTempoLow = 64;
    static constexpr int kDefaultTempoHigh = 72;

    Source source = Source::Help;
    QString name;
    std::vector<ChordTables::Key> keys;      // no key twice, in the order given
    Tonality::Mode mode = Tonality::Mode::Major;  // of every key
    Harmony::ChordSet chords;                // Source::Chords of plain triads in major keys
    // Source::Chords with a figured symbol or in minor keys: the symbols as
    // the figured grammar writes them, in the order given.
    QStringList figuredChords;
    int count = 0;                           // Source::Chords
    QString progressionFile;                 // Source::ProgressionFile
    std::optional<std::uint32_t> seed;
    int tempoLow = kDefaultTempoLow;
    int tempoHigh = kDefaultTempoHigh;
    QString folder;                          // empty: the program's own
    bool force = false;

    // Reads the arguments after the program's name. Raises
    // std::invalid_argument with a message that names what is wrong.
    static SetOptions parse(const QStringList& arguments);
    // The --help text, naming the folder sets go to by default.
    static QString usage(const QString& defaultFolder);

    // "C Maj", "F# Maj", "Bb Maj" (also without " Maj", in any case).
    static std::optional<ChordTables::Key> keyNamed(const QString& text);
    // The same, or a minor key: "A min", "F# minor".
    struct NamedKey {
        ChordTables::Key key;
        Tonality::Mode mode;
    };
    static std::optional<NamedKey> keyOrMinorNamed(const QString& text);
    static QString keyName(ChordTables::Key key);
    // A function symbol of the chord table ("viio" also as "vii°").
    static std::optional<Harmony::Chord> chordNamed(const QString& text);
    // A symbol of the figured vocabulary as the figured grammar of the mode
    // writes it ("vii°7" as "viio7"; in minor "iiø65" as "iio65", the same
    // chord), plain ones included. Raises std::invalid_argument saying what
    // is wrong in a symbol that is none ("\"V8\" is not a chord symbol: ...").
    static QString figuredNamed(const QString& text, Tonality::Mode mode);
};
