// The main window's part in the progress record: each scoring check handed
// to the record, and File > My Progress.
#include "app/TfrmFilePlayer.h"

#include "answering/FiguredAnswers.h"
#include "app/InstallLayout.h"
#include "controls/impgrid.h"
#include "progress/LevelName.h"
#include "progress/ProgressLink.h"
#include "progress/RomanChord.h"

#include <QAction>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// The question table's text, so that a file changed under the same name
// can be told apart in the record.
QString tableHash(const Timpgrid& table)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int col = 0; col < 10; ++col) {
            // The separator after each cell keeps the cells apart: without it "ab", "c" and "a",
            // "bc" would hash alike.
            hash.addData(table.Cells(col, row).toUtf8());
            hash.addData(QByteArrayView("\x1f", 1));
        }
    }
    // 16 of the 40 hex digits are kept. Another length, separator or column count would make
    // unchanged files differ from the hashes already recorded.
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The names are left untranslated, so what is stored does not depend on the program's language.
QString modeName(ChordTables::AnswerMode mode)
{
    switch (mode) {
    case ChordTables::AnswerMode::ChordSymbols:
        return QStringLiteral("Chord Symbols");
    case ChordTables::AnswerMode::Qualities:
        return QStringLiteral("Qualities");
    case ChordTables::AnswerMode::Functions:
        break;
    }
    return QStringLiteral("Functions");
}

}

void TfrmFilePlayer::recordCheck(bool first) noexcept
{
    try {
        CheckRecord r;
        r.when = now();
        // Taken from the same clock reading as the time, so that a check made around midnight
        // cannot get a day that disagrees with it.
        r.localDay = CheckRecord::dayNumber(r.when);
        const bool quiz = isChecked(PlayQuestions);
        r.questionFile = boxText(FileName).trimmed();
        // Quiz mode wins over the file's name: a quiz on WeakSpots is recorded as a quiz.
        r.session = quiz ? CheckRecord::Session::Quiz
                         : (r.questionFile == QLatin1String("WeakSpots") ? CheckRecord::Session::WeakSpots
                                                                         : CheckRecord::Session::Practice);
        if (quiz)
            r.student = state.ScoresFileName;
        r.fileHash = tableHash(*QuestAns);
        r.row = state.CurrentRow;
        r.level = LevelName::numberOfFile(r.questionFile);
        if (const auto key = titleKey())
            r.key = ChordTables::titlePrefix(*key).trimmed();
        const auto mode = answerMode();
        r.answerMode = modeName(mode);
        r.hearings = state.QuestionHearings;
        r.first = first;
        // Sent to the class only as the student signed in now, if any.
        r.classLogin = classLogin();
        const auto captions = chordCaptions();
        for (int c = 0; c < CheckRecord::kChords; ++c) {
            ChordAnswer& a = r.chords[size_t(c)];
            a.played = DisplayAns->Cells(c, 0).trimmed();
            // The question table is read one column further on than the answer grids: chord 0 is
            // in its column 1.
            a.playedRoman = QuestAns->Cells(c + 1, state.CurrentRow).trimmed();
            a.answered = ShowRes->Cells(c, 0).trimmed();
            // Needs both trimmed symbols above, so it must follow them.
            a.answeredRoman = RomanChord::ofAnswer(a.answered, a.playedRoman, mode, captions);
            // As the score compares them.
            a.correct = FiguredAnswers::judge(ShowRes->Cells(c, 0), DisplayAns->Cells(c, 0), mode)
                        == CheckResult::Verdict::Right;
        }
        // The record is moved from here, so nothing may read r afterwards. ProgressLink::record
        // swallows its own failures, so the class step below still runs when the check could not
        // be queued.
        progress().record(std::move(r));
        checkForClass();
    } catch (...) {
        // The check has scored; its record is all that is lost.
    }
}

// Makes the link at first use and returns the same one afterwards. The folders are read once,
// here, while the clock and the quiz state are asked anew at each call. The callbacks hold this
// window's pointer, so they must not be called once it is gone.
ProgressLink& TfrmFilePlayer::progress()
{
    if (!progress_) {
        ProgressLink::Options o;
        o.userFolder = userFolder();
        o.privateFolder = privateFolder();
        o.courseFolder = questionFolder();
        o.mainWindow = this;
        o.now = [this] { return now(); };
        o.quizInProgress = [this] { return isChecked(PlayQuestions); };
        o.openQuestionFile = [this](const QString& path) { runCommand([this, path] { openQuestionFile(path); }); };
        o.inform = [this](const QString& text) {
            dialogs().message({Dialogs::Kind::Information, {}, text, Dialogs::Ok, std::nullopt});
        };
        progress_ = std::make_unique<ProgressLink>(std::move(o));
    }
    return *progress_;
}

void TfrmFilePlayer::MyProgressClick() { progress().showWindow(); }
