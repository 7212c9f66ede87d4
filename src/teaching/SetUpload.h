#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// A question set as the class server takes it whole: the question file's
// text, each question's eight solution chords as chord codes (what the
// server scores assigned checks against), and the MIDI files the question
// file names. The MIDI files are read by bare name from the question
// file's own folder, and never through a link: a set handed over in a
// shared folder is someone else's, and what it names goes to every
// student of the class.
struct SetUpload {
    // The server's bounds, checked here first for a clear message.
    static constexpr int kMaxQuestions = 128;
    static constexpr qint64 kMaxQuestionFileBytes = 1024 * 1024;
    static constexpr qint64 kMaxMidiBytes = 1024 * 1024;
    static constexpr qint64 kMaxSetMidiBytes = 16 * 1024 * 1024;

    QString name;
    QString questionFile;  // the file's text
    std::vector<int> questions;  // from 1, the question file's row + 1
    std::vector<std::array<std::int16_t, 8>> solutions;
    std::vector<std::pair<QString, QByteArray>> midiFiles;  // bare name, contents

    // `path` is a question file, or a folder holding the set NAME; the name
    // must be one a student's program writes a set under (SetName), and the
    // MIDI files are given its names NAME_01.mid, ... in the order the
    // question file first names them, the question file's text naming them
    // so
    // (NAME.zav and its MIDI files). Raises std::runtime_error naming the
    // file, the question or the chord that is wrong.
    static SetUpload read(const QString& path, const QString& name);
};
