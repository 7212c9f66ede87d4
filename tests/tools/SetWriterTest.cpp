// The set writer on its own: what it does to the folder when a set cannot
// be written whole, and where it creates the folder.

#include "CommandRun.h"
#include "CourseRandom.h"
#include "SetContent.h"
#include "SetWriter.h"
#include "support/TestFiles.h"

#include <QDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Harmony::Chord;

SetContent content(const QString& name, int questions, ChordTables::Key key = ChordTables::Key::D)
{
    const ChordGrammar::Progression p{Chord::I, Chord::IV, Chord::V, Chord::I, Chord::ii, Chord::V, Chord::V, Chord::I};
    CourseRandom random(9);
    return SetContent::build(name, std::vector<PlannedQuestion>(size_t(questions), PlannedQuestion{p, key}),
                             QStringLiteral("I, ii, IV, V"), 66, 70, random);
}

TEST(SetWriter, ASetThatFailsHalfWayLeavesTheFolderAsItWas)
{
    TestFolder dir;
    const QString folder = dir.path(QStringLiteral("ChordQuests"));
    const SetWriter writer(folder, QStringLiteral("Week3"));
    writer.install(content(QStringLiteral("Week3"), 4), false);
    const auto before = snapshot(dir.path());

    // The fifth MIDI file is not the set's to write: the four before it,
    // other than the old set's, are already written when the writer stops.
    SetContent broken = content(QStringLiteral("Week3"), 6, ChordTables::Key::AFlat);
    broken.midiFiles[4].first = QStringLiteral("Questions01.zav");
    EXPECT_THROW(writer.install(broken, true), std::logic_error);
    EXPECT_EQ(snapshot(dir.path()), before);
}

TEST(SetWriter, CreatesTheQuestionFolderAndReportsWhatItReplaced)
{
    TestFolder dir;
    // The user's data folder may not exist before the first set.
    const QString folder = dir.path(QStringLiteral("data/Vorelle/ChordQuests"));
    const SetWriter writer(folder, QStringLiteral("Scales"));
    EXPECT_TRUE(writer.existing().isEmpty());
    const auto first = writer.install(content(QStringLiteral("Scales"), 3), false);
    EXPECT_EQ(first.written, (QStringList{"Scales_01.mid", "Scales_02.mid", "Scales_03.mid", "Scales.zav"}));
    EXPECT_TRUE(first.removed.isEmpty());
    EXPECT_EQ(writer.existing(), (QStringList{"Scales.zav", "Scales_01.mid", "Scales_02.mid", "Scales_03.mid"}));

    EXPECT_THROW(writer.install(content(QStringLiteral("Scales"), 2), false), std::runtime_error);
    const auto second = writer.install(content(QStringLiteral("Scales"), 2), true);
    EXPECT_EQ(second.removed, QStringList{"Scales_03.mid"});
    EXPECT_EQ(writer.existing(), (QStringList{"Scales.zav", "Scales_01.mid", "Scales_02.mid"}));
    // Nothing left aside.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

TEST(SetWriter, RefusesANameThatIsNotASets)
{
    TestFolder dir;
    for (const char* name : {"../x", "Q01", ""})
        EXPECT_THROW(SetWriter(dir.path(), QLatin1String(name)), std::invalid_argument) << name;
}

}
