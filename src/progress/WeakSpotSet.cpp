#include "WeakSpotSet.h"

#include "course/CourseGenerator.h"
#include "harmony/CourseRandom.h"
#include "sets/SetContent.h"
#include "sets/SetName.h"
#include "sets/SetOptions.h"
#include "sets/SetPlanner.h"
#include "sets/SetWriter.h"
#include "app/InstallLayout.h"
#include "questions/GridFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kTitleColumn = 9;

std::optional<PlannedQuestion> planned(const WeakSpotPicker::Pick& pick)
{
    PlannedQuestion q{};
    q.key = ChordTables::keyForTitle(pick.question.title).value_or(ChordTables::Key::C);
    for (size_t bar = 0; bar < q.progression.size(); ++bar) {
        const auto chord = SetOptions::chordNamed(pick.question.chords[bar]);
        if (!chord)
            return std::nullopt;
        q.progression[bar] = *chord;
    }
    return q;
}

// What follows the key in the titles this program writes, or wrote before
// its titles were numbered (the reason itself). The teachers' command
// writes chord symbols there and nothing else.
bool isOwnTitle(const QString& title, int number)
{
    const auto key = ChordTables::keyForTitle(title);
    if (!key)
        return false;
    const QString prefix = CourseGenerator::title(*key, QString());
    if (!title.startsWith(prefix))
        return false;
    const QString rest = title.mid(prefix.size());
    if (rest == QStringLiteral("weak spot %1").arg(number))
        return true;
    static const QRegularExpression before(QRegularExpression::anchoredPattern(QStringLiteral(
        "has \\S+ and \\S+, which you confused \\d+ times?|has \\S+, right \\d+ of the last \\d+ times|"
        "review of chords you know")));
    return before.match(rest).hasMatch();
}

}

std::vector<WeakSpotPicker::Pick> WeakSpotSet::playable(const std::vector<WeakSpotPicker::Pick>& picks)
{
    std::vector<WeakSpotPicker::Pick> out;
    for (const WeakSpotPicker::Pick& pick : picks)
        if (planned(pick))
            out.push_back(pick);
    return out;
}

QString WeakSpotSet::title(ChordTables::Key key, int number)
{
    // Short, so that the key stays in sight in the title box.
    return CourseGenerator::title(key, QStringLiteral("weak spot %1").arg(number));
}

QString WeakSpotSet::notOwnSet(const QString& questionFolder)
{
    const QString name = QString::fromLatin1(kName);
    const QString file = QDir(questionFolder).filePath(SetName::questionFile(name));
    CellTable table;
    bool own = true;
    try {
        GridFile::load(file, table, SetOptions::kMaxQuestions);
    } catch (const std::exception&) {
        own = false;  // none, or not one of ours: MIDI files of the name alone are someone's
    }
    own = own && table.RowCount() > 0;
    for (int row = 0; own && row < table.RowCount(); ++row)
        own = table.cell(0, row) == SetName::midiFile(name, row + 1) && isOwnTitle(table.cell(kTitleColumn, row), row + 1);
    if (own)
        return {};
    return QCoreApplication::translate("WeakSpotSet", "the question set %1 in %2 was not written by Practise Weak Spots, so it is left as it is. "
                          "Rename or move its files (%1.zav, %1_01.mid, ...) to practise your weak spots here.")
        .arg(name, QDir::toNativeSeparators(QDir::cleanPath(questionFolder)));
}

QString WeakSpotSet::write(const QString& userFolder, const std::vector<WeakSpotPicker::Pick>& picks,
                           std::uint32_t seed)
{
    std::vector<PlannedQuestion> questions;
    for (const WeakSpotPicker::Pick& pick : playable(picks))
        questions.push_back(*planned(pick));
    if (questions.empty())
        throw std::invalid_argument(QCoreApplication::translate("WeakSpotSet", "no question to practise yet").toStdString());
    const QString name = QString::fromLatin1(kName);
    CourseRandom random(seed);
    SetContent content = SetContent::build(name, questions, SetPlanner::chordsOf(questions).list(),
                                           SetOptions::kDefaultTempoLow, SetOptions::kDefaultTempoHigh, random);
    // The title is what the student reads while answering: the key first,
    // then the number under which the window says why the question is there.
    for (size_t row = 0; row < questions.size(); ++row)
        content.table.setCell(kTitleColumn, int(row), title(questions[row].key, int(row) + 1));
    const QString folder = InstallLayout::questionFolder(userFolder);
    const SetWriter writer(folder, name);
    // Asked under the set's lock, after a killed run's files are put right.
    const SetWriter::Result result = writer.install(content, true, [&folder] { return notOwnSet(folder); });
    return QDir(folder).filePath(result.written.back());
}
