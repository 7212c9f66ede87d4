#include "WeakSpotSet.h"

#include "course/CourseGenerator.h"
#include "harmony/CourseRandom.h"
#include "sets/SetContent.h"
#include "sets/SetName.h"
#include "sets/SetOptions.h"
#include "sets/SetPlanner.h"
#include "sets/SetWriter.h"
#include "app/InstallLayout.h"

#include <QDir>
#include <stdexcept>

QString WeakSpotSet::write(const QString& userFolder, const std::vector<WeakSpotPicker::Pick>& picks,
                           std::uint32_t seed)
{
    std::vector<PlannedQuestion> questions;
    QStringList reasons;
    for (const WeakSpotPicker::Pick& pick : picks) {
        PlannedQuestion q{};
        q.key = ChordTables::keyForTitle(pick.question.title).value_or(ChordTables::Key::C);
        bool known = true;
        for (size_t bar = 0; bar < q.progression.size(); ++bar) {
            const auto chord = SetOptions::chordNamed(pick.question.chords[bar]);
            known = known && chord.has_value();
            if (chord)
                q.progression[bar] = *chord;
        }
        if (!known)
            continue;
        questions.push_back(q);
        reasons << pick.reason;
    }
    if (questions.empty())
        throw std::invalid_argument("no question to practise yet");
    const QString name = QString::fromLatin1(kName);
    CourseRandom random(seed);
    SetContent content = SetContent::build(name, questions, SetPlanner::chordsOf(questions).list(),
                                           SetOptions::kDefaultTempoLow, SetOptions::kDefaultTempoHigh, random);
    // The title is what the student reads while answering: the key, then
    // the reason for the question.
    constexpr int kTitleColumn = 9;
    for (size_t row = 0; row < questions.size(); ++row)
        content.table.setCell(kTitleColumn, int(row), CourseGenerator::title(questions[row].key, reasons[qsizetype(row)]));
    const QString folder = InstallLayout::questionFolder(userFolder);
    const SetWriter writer(folder, name);
    const SetWriter::Result result = writer.install(content, true);
    return QDir(folder).filePath(result.written.back());
}
