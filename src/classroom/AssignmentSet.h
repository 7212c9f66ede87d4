#pragma once

#include "sets/SetContent.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

// A question set as the class server hands it out: its name, its question
// file's text and its MIDI files. Everything in it is outside input: the
// set's name must be one a teacher may give a set here, every MIDI file
// name a bare name of the set's own (NAME_01.mid), and the question file a
// grid file whose every question names one of them. A set that fails any
// of it is refused whole.
struct AssignmentSet {
    static constexpr int kMaxQuestions = 128;
    static constexpr int kMaxMidiFiles = 128;

    QString name;
    QString questionFile;   // the grid file's text, decoded from Windows-1252
    std::vector<std::pair<QString, QByteArray>> midi;

    // Why the set cannot be written, or an empty text; `content` receives it.
    QString prepare(SetContent* content, int* questions) const;

    // Writes it whole into the sets folder through the set writer, unless
    // the same files are there already. An existing set of the name is
    // replaced only when `ours` says the sync wrote it. Returns an empty
    // text or the reason.
    QString write(const QString& folder, const std::function<bool(const QString& name)>& ours, int* questions) const;
};
