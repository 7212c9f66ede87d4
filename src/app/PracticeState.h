#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The counters, flags and names that every command of the main window
// shares. Nothing of it outlives the run.
struct PracticeState {
    QStringList QuestionOrder;          // shuffled row numbers as decimal texts
    std::int8_t OrderPosition = 0;      // position in QuestionOrder, from 0
    std::int8_t CurrentRow = 0;         // row of the question table
    std::int8_t AnswerCursor = 0;       // next answer cell, 0..7; 8 when full
    std::int8_t QuestionHearings = 0;   // plays of the current question
    std::int32_t TotalHearings = 0;     // plays in the scoring run
    std::int32_t CheckedCount = 0;      // questions checked in the scoring run
    std::int32_t CorrectChords = 0;
    std::int32_t ComparedChords = 0;
    double ScorePercent = 0;            // last scored value; counters' reset keeps it
    QString ScoresFileName = QStringLiteral("SCORES");
    QString QuizQuestionCount = QStringLiteral("6");
    QString CurrentMidiFile;
    QString CurrentTitle;
    QString CurrentFileBase;
    QString FileNumberText;
    bool AnswerChecked = false;
    bool PlayedSinceCheck = false;
    bool AnswerScored = false;
    bool FirstActivationDone = false;
};
