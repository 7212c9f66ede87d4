#pragma once

#include "harmony/FiguredChord.h"
#include "harmony/Harmony.h"
#include "harmony/Voicer.h"

#include "answering/AnsweredChord.h"
#include "playback/MidiFile.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The songs of the listening aids that are not cut from the question: the
// key's cadence and a pair of chords side by side. Each is voiced in four
// parts as the course voices its progressions, in the register, tempo and
// instrument of the question it helps with, and built in memory with the
// MIDI writer.
class ListeningSongs {
public:
    // A triad to play: its root as a pitch class (C = 0) and its quality.
    struct Chord {
        int root = 0;
        Harmony::Quality quality = Harmony::Quality::Major;
        std::array<int, 3> tones() const;
        bool operator==(const Chord&) const = default;
    };

    // How the question sounds at one bar.
    struct Setting {
        ChordTables::Key key = ChordTables::Key::C;
        std::uint32_t usPerQuarter = 500000;  // the tempo where the bar begins
        int program = 0;                      // of the channel of the bar's lowest note
        int bass = 50;                        // the bar's lowest and highest notes; the
        int top = 72;                         // voicer's centres for a bar without notes
        std::optional<Voicing> heard;         // the bar's chord, when it has four notes
    };

    // Raises std::runtime_error when the question has no such bar.
    static Setting settingAt(const MidiFile& question, int bar, ChordTables::Key key);

    // The chord a cell names, in a key; none for a symbol outside the table.
    static std::optional<Chord> chordOf(const AnsweredChord& chord, ChordTables::Key key);

    // I-IV-V-I (i-iv-V-i in a minor key) in half notes and a whole note,
    // then a quarter's rest; the first chord's top part near the bar's.
    static QByteArray cadenceBytes(const Setting& at, bool minor);
    static MidiFile cadence(const Setting& at, bool minor);

    // The answered chord, a quarter's rest, the right chord, in half notes:
    // the right one voiced nearest to what the bar plays, the answered one
    // moving to it as smoothly as the voicer knows how.
    static QByteArray chordPairBytes(Chord answered, Chord right, const Setting& at);
    static MidiFile chordPair(Chord answered, Chord right, const Setting& at);

    // The figured chord a cell of a figured question shows in a mode: the
    // symbol whose text the mode gives that cell ("G/B" in C: V6); none for
    // text no symbol of the vocabulary shows. Quality mode is left out: a
    // quality names no root and no bass.
    static std::optional<FiguredChord> figuredOf(const QString& cell, ChordTables::AnswerMode mode,
                                                 const std::array<QString, ChordTables::kButtons>& captions,
                                                 const QString& title);

    // As chordPair(), of two figured chords, each with its own bass in the
    // bass.
    static MidiFile figuredPair(const FiguredChord& answered, const FiguredChord& right, const Setting& at);

    // The voicing of the chord nearest to the bar's own.
    static Voicing nearest(Chord chord, const Setting& at);

    // Whether a title names a minor key: the word after the key is "min",
    // "minor" or "Min".
    static bool isMinorTitle(const QString& title);

    static constexpr int kTicksPerQuarter = 480;
};
