#pragma once

#include <QString>

// The files of a teacher's question set NAME in a question folder:
// NAME.zav and its MIDI files NAME_01.mid, NAME_02.mid, ... The set owns
// exactly these names; a name that the course's own files could take
// (Questions01, Q01, ...) is never a set's.
namespace SetName {

// The longest file name the folder may hold; a name must leave room for
// its MIDI files' "_128.mid" and for what the checked writer's new file
// adds to that name while it is written (CheckedFile::temporaryNameOverhead,
// 8 bytes; a test holds the two together).
inline constexpr int kFileNameLimit = 255;
inline constexpr int kTemporaryNameOverhead = 8;
inline constexpr int kMaxLength = kFileNameLimit - 8 - kTemporaryNameOverhead;

// Why the name cannot name a set, or an empty text when it can.
QString problem(const QString& name);

// The sets the program writes itself ("WeakSpots", Practise Weak Spots),
// whose names a teacher's set may not take. Compared without regard to
// case, as a school's network share may compare file names.
inline constexpr const char* kProgramsOwn[] = {"WeakSpots"};
// Why a teacher may not give a set the name (problem, or one of the
// program's own), or an empty text when they may.
QString teachersProblem(const QString& name);

QString questionFile(const QString& name);
QString midiFile(const QString& name, int question);  // question from 1
// Is the file name one of the set's (its question file or a MIDI file)?
bool owns(const QString& name, const QString& fileName);

}
