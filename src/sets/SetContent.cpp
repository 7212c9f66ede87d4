/*
 * Turns planned questions into a question table and a MIDI file for each row, both in the order of
 * the questions. The two ways to build a set go through the same steps for a row, but plain chords
 * are voiced here while figured ones arrive with their voicing. The tempo, and for plain chords
 * the voicing too, uses up numbers from the shared random source, so the order of these steps is
 * part of the result.
 */
#include "sets/SetContent.h"

#include "course/CourseGenerator.h"
#include "harmony/CourseRandom.h"
#include "course/QuestionMidi.h"
#include "sets/SetName.h"
#include "harmony/Voicer.h"

#include <stdexcept>

SetContent SetContent::build(const QString& name, const std::vector<PlannedQuestion>& questions,
                             const QString& chordList, int tempoLow, int tempoHigh, CourseRandom& random)
{
    SetContent set;
    set.table = CourseGenerator::questionTable(int(questions.size()));
    const Voicer voicer;
    for (size_t row = 0; row < questions.size(); ++row) {
        const PlannedQuestion& q = questions[row];
        // Rows count from 0 and file numbers from 1: row 0 gets the file ending in _01.mid.
        const QString midiName = SetName::midiFile(name, int(row) + 1);
        const QString title = CourseGenerator::title(q.key, chordList);
        CourseGenerator::setQuestion(set.table, int(row), midiName, q.progression, title);
        // Drawn before the voicing takes its own random numbers; swapping the two would change the
        // set that a seed gives.
        const int bpm = random.uniform(tempoLow, tempoHigh);
        set.midiFiles.emplace_back(midiName, QuestionMidi::writer(voicer.voice(q.progression, q.key, random), q.key,
                                                                  bpm, title.toLatin1()));
    }
    return set;
}

QString SetContent::title(ChordTables::Key key, Tonality::Mode mode, const QString& chordList)
{
    if (mode == Tonality::Mode::Major)
        return CourseGenerator::title(key, chordList);
    const QString t = ChordTables::titlePrefix(key) + QStringLiteral(" min  ") + chordList;
    // The title is read back at once: one that gives another key, or does not count as minor,
    // raises an error before it reaches the table.
    if (ChordTables::keyForTitle(t) != key || !ChordTables::isMinorTitle(t))
        throw std::logic_error("a title does not select its own key");
    return t;
}

SetContent SetContent::build(const QString& name, const std::vector<FiguredSetQuestion>& questions,
                             const QString& chordList, int tempoLow, int tempoHigh, CourseRandom& random)
{
    SetContent set;
    set.table = CourseGenerator::questionTable(int(questions.size()));
    for (size_t row = 0; row < questions.size(); ++row) {
        const FiguredSetQuestion& q = questions[row];
        const QString midiName = SetName::midiFile(name, int(row) + 1);
        const QString t = title(q.key, q.mode, chordList);
        CourseGenerator::setQuestion(set.table, int(row), midiName, q.progression, t);
        const int bpm = random.uniform(tempoLow, tempoHigh);
        // The track's name is Latin-1 ("viiø7" keeps its letter).
        set.midiFiles.emplace_back(midiName, QuestionMidi::writer(q.voicing, q.tonality(), bpm, t.toLatin1()));
    }
    return set;
}
