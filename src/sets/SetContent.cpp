#include "sets/SetContent.h"

#include "course/CourseGenerator.h"
#include "harmony/CourseRandom.h"
#include "course/QuestionMidi.h"
#include "sets/SetName.h"
#include "harmony/Voicer.h"

SetContent SetContent::build(const QString& name, const std::vector<PlannedQuestion>& questions,
                             const QString& chordList, int tempoLow, int tempoHigh, CourseRandom& random)
{
    SetContent set;
    set.table = CourseGenerator::questionTable(int(questions.size()));
    const Voicer voicer;
    for (size_t row = 0; row < questions.size(); ++row) {
        const PlannedQuestion& q = questions[row];
        const QString midiName = SetName::midiFile(name, int(row) + 1);
        const QString title = CourseGenerator::title(q.key, chordList);
        CourseGenerator::setQuestion(set.table, int(row), midiName, q.progression, title);
        const int bpm = random.uniform(tempoLow, tempoHigh);
        set.midiFiles.emplace_back(midiName, QuestionMidi::writer(voicer.voice(q.progression, q.key, random), q.key,
                                                                  bpm, title.toLatin1()));
    }
    return set;
}
