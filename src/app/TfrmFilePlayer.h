#pragma once

#include "app/Dialogs.h"
#include "app/PracticeState.h"
#include "l10n/SourceText.h"
#include "answering/ChordTables.h"
#include "answering/FigureEntry.h"
#include "classroom/ClassAccount.h"
#include "naming/ShownNames.h"
#include "playback/TMediaPlayer.h"
#include "quiz/ScorePrinter.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QTextEdit;
class QTimer;
class QToolButton;
class Announcer;
class AssignmentsDialog;
class ClassSync;
class CheckResultLine;
class ElasticForm;
class FigureRow;
class ListeningAids;
class MusicAid;
class LanguageMenu;
class PlaybackEngine;
class ProgressLink;
class SeekRepeatGuard;
class TGradButton;
class TQuibButton1;
class TScoreRecord;
class Timpgrid;

// The program's working window. Its controls and menu items keep their
// designer names and are read and written directly by the command handlers,
// which share PracticeState. Every event enters its handler through
// runCommand(), which shows a failed command's error in the error box.
class TfrmFilePlayer : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        QString installFolder;                        // holds the course's ChordQuests/ and the help
        QString userFolder;                           // score files, one's own ChordQuests/; empty: installFolder
        QString privateFolder;                        // the progress record, the weak-spot set; empty: the user's data folder
        Dialogs* dialogs = nullptr;                   // null: the real dialogs
        std::shared_ptr<PlaybackEngine> engine;       // null: the real audio engine
        std::function<QDateTime()> now;               // null: the system clock
        TScoreRecord* scoreRecord = nullptr;          // null: the window makes its own
        std::function<bool(const QString&)> openDocument;  // false: no viewer; null: the desktop's viewer
        ScorePrinter::PrinterLookup defaultPrinter;         // null: the system's default printer
        std::optional<NamingChoice> naming;                 // none: the student's choice
    };

    explicit TfrmFilePlayer(Options options);
    ~TfrmFilePlayer() override;

    // The design client size; the form scaling keeps everything in proportion.
    static constexpr int kDesignWidth = 643;
    static constexpr int kDesignHeight = 419;

    PracticeState state;

    // Runs a command; an error it raises is shown in the application error box.
    void runCommand(const std::function<void()>& command);
    void showError(const QString& text);

    QString questionFolder() const;   // with a trailing separator
    QString installFolder() const { return installFolder_; }
    // The language whose help document Help > Program Help opens ("en",
    // "de", ...); English until the program's language is set.
    void setHelpLanguage(const QString& language) { helpLanguage_ = language; }
    QString helpLanguage() const { return helpLanguage_; }
    QString userFolder() const { return userFolder_; }
    QString privateFolder() const { return privateFolder_; }
    Dialogs& dialogs() { return *dialogs_; }
    // The default printer, as the options found it.
    const ScorePrinter& printer() const { return printer_; }
    TScoreRecord& ScoreRecord();

    // --- start-up, shutdown, help ---
    void FormCreate();
    void FormActivate();
    void FormClose();
    void Exit1Click();
    void About1Click();
    void ProgramHelpClick();

    // --- question set and navigation ---
    void StartQuestionFile();
    void PresentQuestion();
    void LoadQuestionMedia();
    void Open1Click();
    // Open's steps after the dialog: loads and starts the chosen file.
    void openQuestionFile(const QString& path);
    void NextQuestClick();
    void PreviousClick();

    // --- levels and file progression ---
    void LevelCommand(const QString& item);   // the command of one level item
    void SelectLevelForFile();
    void NextQuestionFile();
    void Button1Click();

    // --- chord vocabulary and answer modes ---
    void FunctionsClick();
    void Chords1Click();
    void Qualities1Click();
    void ApplyChordSymbols();
    ChordTables::AnswerMode answerMode() const;

    // --- answer entry ---
    void ChordButtonClick(int button);        // the handler of one chord button
    // A figured file's figure row: a figure completes the chord before the
    // answer cursor; "of" makes its V the dominant of the next chord.
    void FigureClick(int figure);
    void AppliedStepClick();
    void GradButton0Click() { ChordButtonClick(0); }
    void iiClick() { ChordButtonClick(1); }
    void iiiClick() { ChordButtonClick(2); }
    void IVClick() { ChordButtonClick(3); }
    void VClick() { ChordButtonClick(4); }
    void viClick() { ChordButtonClick(5); }
    void viiClick() { ChordButtonClick(6); }
    void iminClick() { ChordButtonClick(7); }
    void iioClick() { ChordButtonClick(8); }
    void IIIMajClick() { ChordButtonClick(9); }
    void ivminClick() { ChordButtonClick(10); }
    void VIMajClick() { ChordButtonClick(12); }
    void ClearAnswer();
    // Blanks the chord before the answer cursor and moves the cursor back.
    void EraseLastChord();
    void EraseAllChdsClick();
    void ShowResMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

    // --- checking and scoring ---
    void ShowAnsClick();
    void GradButton14Click();

    // --- quiz and score records ---
    void PrepareQuizClick();
    void Off1Click();
    void QuizLock();
    void BeginQuizRecord(bool newTest);
    void RecordQuizResult();
    void ViewScoresClick();
    void PrintScores1Click();
    QString scoresFilePath() const;

    // --- the class server ---
    // The student's link to the class: made on first use (the sign-in
    // starts it); nothing of it runs until then.
    ClassSync& classSync();
    void AssignmentsClick();
    AssignmentsDialog* assignmentsDialog() const;

    // --- the progress record ---
    void MyProgressClick();
    // Made on first use: nothing of it is read at start-up.
    ProgressLink& progress();

    // --- the class server ---
    void ClassClick();
    // A sign-in's outcome: a student's checks go to the class, a teacher
    // gets the teacher's view.
    void startClass(const ClassAccount& account);

    // --- playback controls ---
    void mmPlayerClick(TMediaPlayer::Button button, bool& doDefault);
    void timProgressTimer();
    void trkProgressChange();

    // Texts of the rich edit boxes (their first line where only that counts).
    static QString boxText(const QTextEdit* box);
    static void setBoxText(QTextEdit* box, const QString& text);
    static void setFirstLine(QTextEdit* box, const QString& text);

    // Menu radio items: checking one unchecks its radio siblings only.
    void setChecked(QAction* item, bool checked = true);
    bool isChecked(const QAction* item) const;
    QAction* levelItem(const QString& name) const { return levelItems_.value(name); }

    // A key press posted to whichever control has the focus when it is
    // delivered, after the running handler has returned.
    void postKey(int key);

    // --- the window's controls (designer names) ---
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Hearings = nullptr;
    QLineEdit* txtFilename = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QSlider* trkProgress = nullptr;
    SeekRepeatGuard* seekGuard = nullptr;  // a failed seek is not repeated
    TGradButton* Previous = nullptr;
    TGradButton* NextQuest = nullptr;
    TMediaPlayer* mmPlayer = nullptr;
    Timpgrid* ShowRes = nullptr;
    Timpgrid* DisplayAns = nullptr;
    Timpgrid* QuestAns = nullptr;
    std::array<TGradButton*, ChordTables::kButtons> chordButtons{};   // GradButton0..13
    TGradButton* GradButton14 = nullptr;
    QPushButton* Button1 = nullptr;
    QToolButton* EraseAllChds = nullptr;
    TQuibButton1* ShowAns = nullptr;
    // ShowAns's caption while a question waits for its answer.
    static constexpr SourceText kCheckAnswer{"TfrmFilePlayer", QT_TRANSLATE_NOOP("TfrmFilePlayer", "Check Answer")};
    QTextEdit* Score = nullptr;
    QTextEdit* FileName = nullptr;
    QTextEdit* Items = nullptr;
    QTextEdit* AvRepeats = nullptr;
    QTextEdit* quesRepeats = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QTimer* timProgress = nullptr;
    ElasticForm* ElasticForm1 = nullptr;

    // The file-open dialog's settings, kept between uses.
    struct {
        QString filter = QStringLiteral("*.zav");
        QString initialFolder;
        QString fileName;
    } OpenDialog;

    // --- menus ---
    QMenu* File1 = nullptr;
    QAction* Open1 = nullptr;
    QMenu* QujizMode = nullptr;
    QAction* Off1 = nullptr;
    QAction* PrepareQuiz = nullptr;
    QAction* PlayQuestions = nullptr;
    QAction* ViewScores = nullptr;
    QAction* PrintScores1 = nullptr;
    QAction* MyProgress = nullptr;
    QAction* ClassSignIn = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Assignments = nullptr;
    QMenu* ChordQuality = nullptr;
    QAction* Functions = nullptr;
    QAction* Chords1 = nullptr;
    QAction* Qualities1 = nullptr;
    QMenu* Levels = nullptr;
    QMenu* Level20 = nullptr;
    QMenu* Level21 = nullptr;
    QMenu* SecondCourse = nullptr;   // the second course's levels
    QMenu* Help1 = nullptr;
    QAction* ProgramHelp = nullptr;
    QAction* About1 = nullptr;

    // The menu "Listen" and the aids behind it.
    ListeningAids* Listening = nullptr;
    // Its last item, "Show the Music", and the score window behind it.
    MusicAid* Music = nullptr;
    LanguageMenu* Languages = nullptr;
    // What the last check found, in words, while the solution is shown.
    CheckResultLine* checkResultLine = nullptr;
    // The figures and the applied step, shown for a figured file.
    FigureRow* figureRow = nullptr;

    // The current captions of the fourteen chord buttons in the program's
    // own names, which the answer rows hold; the buttons show them in the
    // student's language.
    std::array<QString, ChordTables::kButtons> chordCaptions() const { return programCaptions_; }
    void setChordCaption(int button, const QString& programCaption);

    // The music names the window shows and says, and the title of the
    // question in the program's own names (the title box shows it in the
    // student's language).
    const ShownNames& shownNames() const { return shownNames_; }
    // Another choice of names, shown at once: captions, title and rows.
    // Raises std::runtime_error, and keeps the names as they were, when
    // the language's table is refused.
    void setNamingChoice(const NamingChoice& choice);
    QString titleText() const { return titleText_; }
    void setTitleText(const QString& programTitle);
    std::optional<ChordTables::Key> titleKey() const { return ChordTables::keyForTitle(titleText_); }
    // A text of the answer rows' vocabulary in the current mode, as shown
    // and as said.
    QString shownChord(const QString& program) const;
    QString spokenChord(const QString& program) const;

signals:
    // The person signed in to the class server through File > Class...
    void classSignedIn(const ClassAccount& account);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls(std::shared_ptr<PlaybackEngine> engine);
    void registerSubmenu(QMenu* submenu, QActionGroup* group);
    void restoreChecks(QAction* item);
    void plainMessage(const QString& text);
    void shutDown();
    void buildMenus();
    void wireEvents();
    void setTabOrder();
    void nameControlsForScreenReaders();
    void wireAnswerKeys();
    // What a screen reader is told after an action changes things away from
    // the focus (AssistiveWiring.cpp).
    void announceEntry(int bar);
    void announceCheck();
    void announceQuestion();
    QAction* addRadio(QMenu* menu, QActionGroup* group, const QString& name, const QString& caption,
                      const std::function<void()>& handler);
    enum class Present { Whole, WithoutClearing, MediaFirst };
    void presentQuestion(Present how);
    void scoreAnswer();
    // The answer rows' font for the chords the open file shows in them.
    void fitAnswerCells();
    std::optional<QFont> answerCellsFont_;  // the rows' own, before any file
    // The chord buttons' font for the captions they show.
    void fitChordCaptions();
    std::optional<QFont> chordButtonsFont_;  // the buttons' own
    void showCheckResult();
    // The answer row's chords as figured symbols, for the figure row.
    FigureEntry figureEntry_;
    void writeFigured(int cell, const QString& shown);
    void refuseEntry(const QString& said);
    // Hands the check to the progress record; never throws, never waits.
    void recordCheck(bool first) noexcept;
    void endOfPass();
    void setModeButtons(bool qualities);
    void commonModeSteps(QAction* item);
    void loadQuestionFile(const QString& path);
    std::optional<QString> askScoresFileName(const QString& prompt);
    std::optional<QString> existingScoresFile();
    void writeScoreFile();
    QDateTime now() const;

    ShownNames shownNames_;
    std::array<QString, ChordTables::kButtons> programCaptions_;
    QString titleText_;
    QString installFolder_;
    QString userFolder_;
    QString privateFolder_;
    QString questionFileFolder_;   // of the question file loaded last
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_ = nullptr;
    std::function<QDateTime()> now_;
    std::function<bool(const QString&)> openDocument_;
    QString helpLanguage_ = QStringLiteral("en");
    ScorePrinter printer_;
    std::unique_ptr<TScoreRecord> ownScoreRecord_;
    TScoreRecord* scoreRecord_ = nullptr;
    QHash<QString, QAction*> levelItems_;
    QHash<const QAction*, bool> checked_;   // the check marks as the program set them
    bool closing_ = false;
    std::unique_ptr<ProgressLink> progress_;
    Announcer* announcer_ = nullptr;
    ClassSync* classSync_ = nullptr;
    QLabel* classStatus_ = nullptr;          // in a status bar made when the class is first in use
    AssignmentsDialog* assignments_ = nullptr;
    void showClassStatus(const QString& text);
    void stopClassSync();
    void checkForClass();
    // The class login a check is recorded under: the student's whose sync
    // is running, or empty (kept on this computer).
    QString classLogin() const;
};
