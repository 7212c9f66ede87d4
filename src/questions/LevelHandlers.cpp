// The main window's course commands: the level items, the level mark of a
// loaded file, and the step to the next question file, for the first course
// and the second.
#include "app/TfrmFilePlayer.h"

#include "controls/Gradbtn.h"
#include "controls/impgrid.h"
#include "course/FiguredLevelTable.h"
#include "questions/LevelTable.h"
#include "questions/SecondCourseMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QTextEdit>
#include <stdexcept>

namespace {
// The two digits of "QuestionsNN" at positions 10 and 11 (from 1).
QString fileNumberOf(const QString& fileNameBox) { return fileNameBox.mid(9, 2); }
}

// Both courses share this path: the item is looked up in the first course's table, and in the
// second's only when it is not there, so at most one of the two pointers is set. An unknown item
// throws before anything is changed.
void TfrmFilePlayer::LevelCommand(const QString& item)
{
    const LevelEntry* level = LevelTable::find(item);
    const FiguredLevel* figured = level ? nullptr : FiguredLevelTable::find(item);
    if (!level && !figured)
        throw std::runtime_error(tr("Unknown level item %1").arg(item).toStdString());
    const QString base =
        level ? LevelTable::fileBase(level->firstFile) : FiguredLevelTable::fileBase(figured->firstFile);
    // Loading comes before the answer, the FileName box and the level marks are touched, so a file
    // that cannot be loaded throws here and leaves them as they were.
    loadQuestionFile(questionFolder() + base + QStringLiteral(".zav"));
    state.AnswerScored = false;
    ClearAnswer();
    mmPlayer->setEnabled(true);
    if (item == QLatin1String("Level1")) {
        if (isChecked(Off1))
            NextQuest->setEnabled(true);
        Previous->setEnabled(true);
    } else if (item == QLatin1String("Level26")) {
        Previous->setEnabled(true);
    }
    // The box and the marks are set before StartQuestionFile, which shuffles the rows just loaded
    // and presents the first of them.
    setBoxText(FileName, base);
    setChecked(levelItem(item));
    // A figured level's parent is the second course's submenu. A first-course level has one only
    // when its table entry names it, since parent may be nullptr.
    if (figured)
        setChecked(levelItem(QLatin1String(SecondCourseMenu::kName)));
    else if (level->parent)
        setChecked(levelItem(QString::fromLatin1(level->parent)));
    StartQuestionFile();
}

// Works from the FileName box alone, so a caller must set the box to the new file's base name
// first.
void TfrmFilePlayer::SelectLevelForFile()
{
    state.FileNumberText = fileNumberOf(boxText(FileName));
    // "Figured 07" has a "7" where a first-course file's number stands,
    // which would mark a level of the first course.
    QStringList items = SecondCourseMenu::itemsToCheck(boxText(FileName));
    if (items.isEmpty())
        items = LevelTable::itemsToCheck(state.FileNumberText);
    for (const QString& item : items)
        setChecked(levelItem(item));
}

// Each early return comes before any loading, so the open file and its marks stay in place.
void TfrmFilePlayer::NextQuestionFile()
{
    const QString fileName = boxText(FileName);
    QString path;
    if (const auto figured = FiguredLevelTable::fileNumberOf(fileName)) {
        const auto next = FiguredLevelTable::nextFile(*figured);
        if (!next) {
            // As after the first course's last file: nothing changes.
            plainMessage(tr("Congratulations! That is the last question file of the second course."));
            return;
        }
        path = questionFolder() + FiguredLevelTable::questionFile(*next);
    } else {
        if (!LevelTable::inCourseNumbering(fileName)) {
            // A set of its own, or nothing loaded: nothing of the course follows.
            plainMessage(fileName.isEmpty()
                             ? tr("No question file is open, so there is no next question file. Choose a "
                                              "level from the Levels menu, or open a set with File > Open.")
                             : tr("\"%1\" is not a question file of the course, so there is no next "
                                              "question file to open. Choose a level from the Levels menu, or open "
                                              "another set with File > Open.")
                                   .arg(fileName));
            return;
        }
        state.FileNumberText = fileNumberOf(fileName);
        if (state.FileNumberText == QLatin1String("77")) {
            plainMessage(tr("Congratulations! That is the last question file."));
            return;
        }
        bool ok = false;
        const int n = state.FileNumberText.toInt(&ok, 10);
        if (!ok)
            throw std::runtime_error(tr("'%1' is not a valid integer value").arg(state.FileNumberText).toStdString());
        // The numbering check let through two digits only, so n + 1 is at most 100 and fits a
        // signed 8-bit value. The zero is added by hand: "08" gives 9 and Questions09.zav, "09"
        // gives 10 and Questions10.zav.
        const std::int8_t m = std::int8_t(n + 1);
        path = questionFolder() + (m < 10 ? QStringLiteral("Questions0") : QStringLiteral("Questions")) +
               QString::number(m) + QStringLiteral(".zav");
    }
    // Open1Click hands this name to its dialog, so the dialog is given the file reached here, even
    // if loading it then fails.
    OpenDialog.fileName = path;
    // If this throws, the FileName box still names the old file, and a further call works out the
    // same next file again.
    loadQuestionFile(path);
    state.CurrentFileBase = QFileInfo(path).completeBaseName();
    setBoxText(FileName, state.CurrentFileBase);
    SelectLevelForFile();
    mmPlayer->Stop();
    StartQuestionFile();
}

void TfrmFilePlayer::Button1Click() { NextQuestionFile(); }
