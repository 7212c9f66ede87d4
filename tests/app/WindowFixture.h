#pragma once

#include "app/TfrmFilePlayer.h"
#include "support/FixtureCourse.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <memory>

class PlaybackEngine;
class QTextEdit;

// A main window over a scratch installation folder, with scripted dialogs,
// a fixed clock, and a player whose clock the test advances.
class WindowTest : public ::testing::Test {
protected:
    // Writes the course files the test needs before the window starts.
    void SetUp() override {}
    void TearDown() override;

    // Questions01 with n simple questions (and further files if asked).
    void writeFiles(int firstFileQuestions = 3, int lastFile = 2, int perFile = 3);
    // Builds and shows the window; any dialogs queued on `dialogs` answer
    // what start-up shows.
    TfrmFilePlayer& start();
    void processEvents();

    // Presses a chord button as the student does (through its click).
    void pressChord(int button);
    void play();              // the player's Play, through its event
    void check();             // Check Answer, through its click
    void next();              // Next Question, through its click
    // Enters the solution of the current question with the chord buttons.
    void answerCurrent(int wrongChords = 0);
    QString box(QTextEdit* e) const;
    QStringList answerRow() const;
    QString folder(const QString& name = {}) const { return dir.path(name); }

    TestFolder dir;
    QString userFolder;  // the window's folder for score files; empty: the installation folder
    QString privateFolder;  // the progress record's; empty: the installation folder
    ScriptedDialogs dialogs;
    std::shared_ptr<PlaybackEngine> engine;
    std::unique_ptr<TfrmFilePlayer> window;
    QStringList openedDocuments;
    bool documentOpens = true;  // what the desktop's launcher answers
    ScorePrinter::PrinterLookup printerLookup;  // null: the system's default printer
    std::optional<NamingChoice> naming;  // none: the window's own choice
    QDateTime clock = QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9));
};
