#pragma once

#include <QString>

// A file name that other people's files give (a question file's MIDI file)
// is used only as a name in the folder it belongs to: never a path that
// could reach another folder, and never a name that says nothing.
namespace BareFileName {

// Why the name is not a bare file name, as a clause ("it is empty", "it
// names a folder", "it holds a folder separator", "it holds a control
// character"), or an empty text when it is one.
QString problem(const QString& name);

inline bool isBare(const QString& name) { return problem(name).isEmpty(); }

}
