#include "WeakSpotSet.h"

#include "course/CourseGenerator.h"
#include "harmony/CourseRandom.h"
#include "harmony/FiguredChord.h"
#include "sets/FiguredSetPlanner.h"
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
    if (ChordTables::isMinorTitle(pick.question.title))
        return std::nullopt;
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

Tonality::Mode modeOf(const QString& title)
{
    return ChordTables::isMinorTitle(title) ? Tonality::Mode::Minor : Tonality::Mode::Major;
}

// The question's symbols when every one is of the figured vocabulary (the
// plain ones among them) and can be written in its key.
std::optional<QStringList> figuredSymbols(const WeakSpotPicker::Pick& pick)
{
    const Tonality key = Tonality::ofProgramKey(
        ChordTables::keyForTitle(pick.question.title).value_or(ChordTables::Key::C), modeOf(pick.question.title));
    QStringList out;
    for (const QString& cell : pick.question.chords) {
        try {
            out << FiguredChord(FiguredSymbol::parse(cell.trimmed()), key).symbol().text();
        } catch (const std::invalid_argument&) {
            return std::nullopt;
        }
    }
    return out;
}

// What follows the key in the titles this program writes, or wrote before
// its titles were numbered (the reason itself). The teachers' command
// writes chord symbols there and nothing else.
bool isOwnTitle(const QString& title, int number)
{
    const auto key = ChordTables::keyForTitle(title);
    if (!key)
        return false;
    const QString prefix = SetContent::title(*key, modeOf(title), QString());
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
        if (planned(pick) || figuredSymbols(pick))
            out.push_back(pick);
    return out;
}

QString WeakSpotSet::title(ChordTables::Key key, int number)
{
    return title(key, Tonality::Mode::Major, number);
}

QString WeakSpotSet::title(ChordTables::Key key, Tonality::Mode mode, int number)
{
    // Short, so that the key stays in sight in the title box.
    return SetContent::title(key, mode, QStringLiteral("weak spot %1").arg(number));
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
    const std::vector<WeakSpotPicker::Pick> chosen = playable(picks);
    if (chosen.empty())
        throw std::invalid_argument(
            QCoreApplication::translate("WeakSpotSet", "no question to practise yet").toStdString());
    const QString name = QString::fromLatin1(kName);
    CourseRandom random(seed);
    // Plain questions alone are voiced as the first course voices them; a
    // set that holds a figured question voices every question in four
    // parts by the figured voicer, each in its own key and mode.
    std::vector<PlannedQuestion> plain;
    for (const WeakSpotPicker::Pick& pick : chosen)
        if (const auto q = planned(pick))
            plain.push_back(*q);
    SetContent content;
    if (plain.size() == chosen.size()) {
        content = SetContent::build(name, plain, SetPlanner::chordsOf(plain).list(), SetOptions::kDefaultTempoLow,
                                    SetOptions::kDefaultTempoHigh, random);
    } else {
        std::vector<FiguredSetQuestion> figured;
        for (const WeakSpotPicker::Pick& pick : chosen)
            figured.push_back(FiguredSetPlanner::voiced(
                *figuredSymbols(pick), ChordTables::keyForTitle(pick.question.title).value_or(ChordTables::Key::C),
                modeOf(pick.question.title), random));
        content = SetContent::build(name, figured, FiguredSetPlanner::chordList(figured), SetOptions::kDefaultTempoLow,
                                    SetOptions::kDefaultTempoHigh, random);
    }
    // The title is what the student reads while answering: the key first,
    // then the number under which the window says why the question is there.
    for (size_t row = 0; row < chosen.size(); ++row) {
        const QString& original = chosen[row].question.title;
        content.table.setCell(kTitleColumn, int(row),
                              title(ChordTables::keyForTitle(original).value_or(ChordTables::Key::C), modeOf(original),
                                    int(row) + 1));
    }
    const QString folder = InstallLayout::questionFolder(userFolder);
    const SetWriter writer(folder, name);
    // Asked under the set's lock, after a killed run's files are put right.
    const SetWriter::Result result = writer.install(content, true, [&folder] { return notOwnSet(folder); });
    return QDir(folder).filePath(result.written.back());
}
