/*
 * Builds the main window of a chord-recognition quiz, wires it up and handles its start, help and
 * shutdown. The constructor makes controls, then menus, then connections, since later steps use
 * pointers set by earlier ones; it records the layout and finally opens the first level. Button,
 * menu and timer handlers run inside runCommand(), which turns an exception into an error box.
 * Chord names are stored in the program's own notation and converted when shown, so the naming can
 * change while the window is open. Menu marks are kept a second time in checked_, which overrules
 * what a click did to them.
 */
#include "app/TfrmFilePlayer.h"

#include "l10n/UiLanguage.h"

#include "app/CheckResultLine.h"
#include "app/MusicAid.h"
#include "app/LanguageMenu.h"
#include "app/ElasticForm.h"
#include "app/ErrorText.h"
#include "app/FigureRow.h"
#include "app/ListeningAids.h"
#include "app/HelpViewer.h"
#include "app/InstallLayout.h"
#include "app/QtDialogs.h"
#include "app/WindowNotices.h"
#include "controls/AccessibleFactory.h"
#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/SeekRepeatGuard.h"
#include "controls/impgrid.h"
#include "progress/ProgressLink.h"
#include "questions/LevelTable.h"
#include "questions/SecondCourseMenu.h"
#include "quiz/TScoreRecord.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Level captions are chord symbols, with words only in "Major + Borrowed
// ...": the words are translated, the symbols stay as the course names them.
QString levelCaption(const QString& caption)
{
    // The prefix includes its last space, 17 characters in all, so "Major + Borrowed i, iv" leaves
    // "i, iv" for the translated pattern, with no blank in front. A caption without the prefix
    // goes through unchanged.
    static const QString kMajorBorrowed = QStringLiteral("Major + Borrowed ");
    if (caption.startsWith(kMajorBorrowed))
        //: %1: the chords borrowed from the minor key, such as "i, iv"
        return QCoreApplication::translate("TfrmFilePlayer", "Major + Borrowed %1")
            .arg(caption.mid(kMajorBorrowed.size()));
    return caption;
}

const QColor kSilver(192, 192, 192);
const QColor kAqua(0, 255, 255);
const QColor kLime(0, 255, 0);
const QColor kMaroon(128, 0, 0);

// Sizes are in pixels, like the control rectangles, so text and boxes keep their proportion
// whatever the screen's dots per inch.
QFont pixelFont(const QString& face, int pixels, bool bold = false)
{
    QFont f(face);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Labels draw with WindowText, edit fields with Text and buttons with ButtonText; setting all
// three lets one helper serve any of them. It starts from the widget's present palette, so the
// background colours stay.
void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    w->setPalette(p);
}

// The music names follow the interface's language and its function-symbol
// setting. VORELLE_MUSIC_LANGUAGE (de, es, fr, it, de-functions) overrides
// them, for a window in English with another tradition's names.
NamingChoice savedNaming()
{
    const QString word = qEnvironmentVariable("VORELLE_MUSIC_LANGUAGE");
    if (!word.isEmpty())
        return NamingChoice::fromWord(word);
    return NamingChoice{UiLanguage::effective(), UiLanguage::functionSymbols()};
}

}

// Members are initialised in the order the class declares them, not in the order written here.
// userFolder_ may copy installFolder_, so installFolder_ has to be declared before it.
TfrmFilePlayer::TfrmFilePlayer(Options options)
    : shownNames_(options.naming ? *options.naming : savedNaming()),
      installFolder_(QDir::cleanPath(options.installFolder)),
      userFolder_(options.userFolder.isEmpty() ? installFolder_ : QDir::cleanPath(options.userFolder)),
      // Never the shared folder: a second student's answers would go into
      // the first one's record.
      privateFolder_(options.privateFolder.isEmpty() ? InstallLayout::userDataFolder()
                                                     : QDir::cleanPath(options.privateFolder)),
      now_(std::move(options.now)),
      openDocument_(std::move(options.openDocument)),
      printer_(options.defaultPrinter ? ScorePrinter(options.defaultPrinter) : ScorePrinter())
{
    // Before any control exists: a screen reader may ask about a control
    // as soon as it is made.
    AccessibleFactory::install();
    // Dialogs passed in by the caller are used but not owned, so they must outlive the window.
    // Otherwise the window makes its own set, and ownDialogs_ keeps it alive behind the plain
    // pointer that the rest of the code uses.
    if (options.dialogs) {
        dialogs_ = options.dialogs;
    } else {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    // The Scores window is made when a quiz or a score file first needs it
    // (ScoreRecord()): the opening window never shows it.
    scoreRecord_ = options.scoreRecord;

    setWindowTitle(tr("Zav Chord Function & Names Identification"));
    setMaximumSize(1280, 1024);

    // The engine is moved out of the options here, so options.engine must not be used further
    // down.
    buildControls(std::move(options.engine));
    // The answer rows hold the program's names and show the student's.
    for (Timpgrid* row : {ShowRes, DisplayAns})
        row->setShower([this](const QString& text) { return shownChord(text); });
    buildMenus();
    wireEvents();
    setTabOrder();
    nameControlsForScreenReaders();
    wireAnswerKeys();
    // The player's button handler, already connected by wireEvents(), reads Listening when a
    // button is pressed, not when it is connected. Making the object here is in time because no
    // press is delivered before the constructor returns to the event loop.
    Listening = new ListeningAids(*this);
    Music = new MusicAid(*this);
    Languages = new LanguageMenu(*this);
    checkResultLine = new CheckResultLine(GroupBox1, DisplayAns);

    // The window opens with its client area at the design size (the frame
    // around it is the window manager's), where the form scaling records
    // every control.
    move(188, 107);
    // The menu bar takes its height from the window, so it is added on top; without it the client
    // area would be short by that amount.
    resize(kDesignWidth, kDesignHeight + menuBar()->sizeHint().height());
    // The main window lays out its central widget only when it is shown. Sizing the widget by hand
    // gives captureDesign() the design size to measure against now.
    centralWidget()->resize(kDesignWidth, kDesignHeight);
    ElasticForm1 = new ElasticForm(centralWidget(), QSize(kDesignWidth, kDesignHeight));
    ElasticForm1->captureDesign();

    // Comes last because it opens a level, which needs the controls, the menu items and the helper
    // objects in place.
    FormCreate();
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
TfrmFilePlayer::~TfrmFilePlayer() = default;

// A clock supplied in the options takes the place of the system's local time, so code that needs
// the time should ask here.
QDateTime TfrmFilePlayer::now() const { return now_ ? now_() : QDateTime::currentDateTime(); }

TScoreRecord& TfrmFilePlayer::ScoreRecord()
{
    // scoreRecord_ stays null until the first call unless the options supplied a record, so code
    // should come through here rather than read the pointer. A supplied record is not owned; one
    // made here belongs to ownScoreRecord_.
    if (!scoreRecord_) {
        ownScoreRecord_ = std::make_unique<TScoreRecord>(this);
        scoreRecord_ = ownScoreRecord_.get();
    }
    return *scoreRecord_;
}

// Ends in a slash, so a file name can be appended directly.
QString TfrmFilePlayer::questionFolder() const { return installFolder_ + QStringLiteral("/ChordQuests/"); }

// ---------------------------------------------------------------- layout

void TfrmFilePlayer::buildControls(std::shared_ptr<PlaybackEngine> engine)
{
    // Controls are placed at fixed pixel rectangles without Qt layouts. These are the design
    // positions that the constructor has recorded afterwards, so a control added later than that
    // step would not be among them.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, kSilver);
    client->setPalette(pal);
    client->setFont(pixelFont(QStringLiteral("Arial"), 11));

    auto label = [client](const char* name, const QString& text, QRect r, const QFont& font) {
        auto* l = new QLabel(text, client);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(r);
        l->setFont(font);
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    const QFont arial11 = pixelFont(QStringLiteral("Arial"), 11);

    Label1 = label("Label1", tr("Functions:"), {8, 16, 62, 16}, arial11);
    setTextColour(Label1, Qt::black);

    txtFilename = new QLineEdit(client);
    txtFilename->setObjectName(QStringLiteral("txtFilename"));
    txtFilename->setGeometry(64, 8, 436, 26);
    txtFilename->setFont(pixelFont(QStringLiteral("Courier New"), 16, true));
    txtFilename->setReadOnly(true);
    // A click can put the focus here, for selecting and copying the text, but Tab passes the field
    // by.
    txtFilename->setFocusPolicy(Qt::ClickFocus);

    GroupBox1 = new QGroupBox(client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(64, 56, 436, 102);

    trkProgress = new QSlider(Qt::Horizontal, GroupBox1);
    trkProgress->setObjectName(QStringLiteral("trkProgress"));
    trkProgress->setGeometry(61, 39, 291, 21);
    trkProgress->setEnabled(false);
    // A range from 0 to 0 has a single position, so the slider cannot be moved until a longer
    // range is set.
    trkProgress->setRange(0, 0);
    trkProgress->setTickPosition(QSlider::TicksBelow);
    trkProgress->setFocusPolicy(Qt::ClickFocus);
    seekGuard = new SeekRepeatGuard(trkProgress);

    auto gradButton = [](QWidget* parent, const char* name, const QString& caption, QRect r) {
        auto* b = new TGradButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        b->setCaption(caption);
        return b;
    };

    Previous = gradButton(GroupBox1, "Previous", tr("Previous  Question"), {176, 64, 110, 30});
    NextQuest = gradButton(GroupBox1, "NextQuest", tr("Next Question"), {296, 64, 110, 30});
    for (TGradButton* b : {Previous, NextQuest}) {
        b->setFont(arial11);
        b->setFontColor(Qt::black);
        b->setBevelWidth(2);
        b->setBorderWidth(2);
        b->setEnabled(false);
    }
    Previous->setGradColor(kAqua);
    Previous->setFaceColor(kAqua);
    NextQuest->setGradColor(kLime);
    NextQuest->setFaceColor(kLime);

    mmPlayer = new TMediaPlayer(client, std::move(engine));
    mmPlayer->setObjectName(QStringLiteral("mmPlayer"));
    mmPlayer->setGeometry(136, 120, 85, 30);
    mmPlayer->setFileName(QStringLiteral("*.mid"));
    mmPlayer->setEnabled(false);
    mmPlayer->raise();  // in front of the frame, though not its child

    // Both answer rows come from this one recipe: 8 columns of 53 pixels, starting at x 64. A
    // chord in a column of ShowRes therefore stands straight above the same column of DisplayAns,
    // 40 pixels lower. A change of width or left edge has to reach both.
    auto answerGrid = [client](const char* name, QRect r) {
        auto* g = new Timpgrid(client);
        g->setObjectName(QLatin1String(name));
        g->setGeometry(r);
        g->setColCount(8);
        g->setRowCount(1);
        g->setFixedCols(0);
        g->setFixedRows(0);
        g->setDefaultColWidth(53);
        g->setDefaultRowHeight(30);
        g->setScrollBars(StringGrid::ScrollStyle::None);
        g->setFont(pixelFont(QStringLiteral("Courier New"), 16, true));
        g->setColor(Qt::white);
        g->setLightColor(Qt::white);
        g->setDarkColor(Qt::white);
        g->setGridLineColor(Qt::black);
        g->setFixedJustify(0);
        g->setJustify(0);
        g->setColFontColor(QStringLiteral("clBlack"));
        g->setOffset(0);
        g->setVertLab(false);
        g->setOptions(StringGrid::goVertLine);
        return g;
    };
    ShowRes = answerGrid("ShowRes", {64, 168, 441, 30});
    ShowRes->setOptions(StringGrid::goVertLine | StringGrid::goTabs);
    ShowRes->setFixedColor(QColor());
    ShowRes->setEditorMode(true);
    ShowRes->setFocusPolicy(Qt::StrongFocus);
    DisplayAns = answerGrid("DisplayAns", {64, 208, 441, 30});
    DisplayAns->setFixedColor(Qt::white);
    DisplayAns->setDefaultDrawing(false);
    // The row only displays; without focus it cannot draw the keyboard away from ShowRes.
    DisplayAns->setFocusPolicy(Qt::NoFocus);
    DisplayAns->hide();

    QuestAns = new Timpgrid(client);
    QuestAns->setObjectName(QStringLiteral("QuestAns"));
    QuestAns->setGeometry(0, 394, kDesignWidth, 25);
    QuestAns->setColCount(20);
    QuestAns->setRowCount(5);
    QuestAns->setFixedCols(0);
    QuestAns->setFixedRows(0);
    QuestAns->setColor(QColor());
    QuestAns->setLightColor(QColor());
    QuestAns->setDarkColor(QColor());
    QuestAns->setGridLineColor(Qt::black);
    QuestAns->setColFontColor(QStringLiteral("clBlack"));
    QuestAns->hide();

    // The columns are 56 pixels apart and the buttons 52 wide, which leaves a gap of 4.
    static const int kColumnLefts[7] = {88, 144, 200, 256, 312, 368, 424};
    const auto& captions = ChordTables::functionCaptions();
    // Buttons 0 to 6 fill the upper row and the rest the lower one, using the same column
    // positions. Button 9, for example, gets 9 % 7 = 2, so left 200, and top 328.
    for (int i = 0; i < ChordTables::kButtons; ++i) {
        const int top = i < 7 ? 248 : 328;
        const QString name = QStringLiteral("GradButton%1").arg(i);
        // The Latin-1 copy of the name is a temporary that lives until the end of this statement.
        // That is long enough, because gradButton() makes a QString of it for the object name.
        auto* b = gradButton(client, name.toLatin1().constData(), QString(), {kColumnLefts[i % 7], top, 52, 75});
        b->setFont(pixelFont(QStringLiteral("Courier New"), 16, true));
        b->setFontColor(Qt::white);
        b->setGradColor(Qt::white);
        b->setFaceColor(Qt::black);
        b->setHighlightColor(Qt::white);
        b->setShadowColor(Qt::black);
        b->setBevelWidth(1);
        b->setBorderWidth(1);
        chordButtons[size_t(i)] = b;
        setChordCaption(i, QString::fromLatin1(captions[size_t(i)]));
    }

    //: the major key of the question, not a key of the keyboard
    Label2 = label("Label2", tr("Maj. Key:"), {8, 256, 57, 16}, arial11);
    Label2->setAutoFillBackground(true);
    // The client's palette goes on before the text colour: applied afterwards, it would replace
    // the whole palette and the black with it.
    Label2->setPalette(pal);
    setTextColour(Label2, Qt::black);
    //: the minor key of the question, not a key of the keyboard
    Label3 = label("Label3", tr("Min. Key:"), {8, 328, 57, 16}, arial11);
    setTextColour(Label3, Qt::black);

    GradButton14 = gradButton(client, "GradButton14", tr("Reset Scoring"), {528, 8, 100, 30});
    GradButton14->setFont(arial11);
    GradButton14->setFontColor(Qt::white);
    GradButton14->setGradColor(kMaroon);
    GradButton14->setFaceColor(kMaroon);

    Button1 = new QPushButton(tr("Next Question File"), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(528, 48, 100, 30);
    Button1->setFont(arial11);
    Button1->setAutoDefault(true);  // a focused Button1 takes Enter as its own click
    Button1->setFocusPolicy(Qt::StrongFocus);

    EraseAllChds = new QToolButton(client);
    EraseAllChds->setObjectName(QStringLiteral("EraseAllChds"));
    EraseAllChds->setText(tr("Erase All Chords"));
    EraseAllChds->setGeometry(528, 88, 100, 30);
    EraseAllChds->setFont(arial11);
    // A click on this button leaves the keyboard focus where it was, so the student can go on
    // typing in the answer row.
    EraseAllChds->setFocusPolicy(Qt::NoFocus);
    EraseAllChds->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    ShowAns = new TQuibButton1(client);
    ShowAns->setObjectName(QStringLiteral("ShowAns"));
    ShowAns->setGeometry(528, 128, 100, 41);
    ShowAns->setCaption(kCheckAnswer);
    ShowAns->setFont(pixelFont(QStringLiteral("Arial"), 11));
    ShowAns->setFontColor(QColor(255, 255, 0));
    ShowAns->setDefault(true);
    ShowAns->setCancel(false);
    ShowAns->setModalResult(1);
    ShowAns->setStyle(TQuibButton1::bsOnGray);
    ShowAns->setProperty("elasticFixedHeight", 41);

    auto richBox = [client](const char* name, int top, int height, const QFont& font, Qt::Alignment align,
                            bool readOnly) {
        auto* e = new QTextEdit(client);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(528, top, 100, height);
        e->setFont(font);
        e->setAcceptRichText(false);
        e->setReadOnly(readOnly);
        // setReadOnly() sets interaction flags of its own, so these have to follow it.
        if (readOnly)  // a caret shows where the focus is, as in an editable box
            e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves on to the next control instead of putting a tab character in the box, which
        // would trap keyboard users in an editable one.
        e->setTabChangesFocus(true);
        e->document()->setDocumentMargin(1);
        e->setAlignment(align);
        // setBoxText() reads the alignment back from this option each time it replaces the text.
        // Set on the current paragraph alone, it could be lost with the old content.
        e->document()->setDefaultTextOption(QTextOption(align));
        QPalette p = e->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        e->setPalette(p);
        e->setFocusPolicy(Qt::StrongFocus);
        return e;
    };
    Score = richBox("Score", 168, 30, pixelFont(QStringLiteral("Arial"), 19, true), Qt::AlignRight, false);
    Label5 = label("Label5", tr("File Num."), {528, 216, 43, 14}, arial11);
    // The caption is translated and may be longer than the design width; the label takes the size
    // of its actual text.
    Label5->adjustSize();
    FileName = richBox("FileName", 232, 30, pixelFont(QStringLiteral("Arial"), 13, true), Qt::AlignLeft, true);
    Label4 = label("Label4", tr("Question Num."), {528, 264, 57, 14}, arial11);
    Items = richBox("Items", 280, 30, pixelFont(QStringLiteral("Arial"), 16, true), Qt::AlignRight, true);
    setBoxText(Items, QStringLiteral("1"));
    Hearings = label("Hearings", tr("Av. Hearings"), {528, 312, 86, 14}, arial11);
    AvRepeats = richBox("AvRepeats", 328, 30, pixelFont(QStringLiteral("Arial"), 16, true), Qt::AlignRight, true);
    Label6 = label("Label6", tr("Ques. Hearings"), {528, 360, 75, 14}, arial11);
    Label6->adjustSize();
    quesRepeats =
        richBox("quesRepeats", 376, 30, pixelFont(QStringLiteral("Arial"), 16, true), Qt::AlignRight, true);

    figureRow = new FigureRow(client);

    RichEdit1 = new QTextEdit(client);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(229, 165, 185, 89);
    RichEdit1->hide();

    // The timer is only made here, not started. Once running it fires ten times a second, and its
    // parent, the window, deletes it.
    timProgress = new QTimer(this);
    timProgress->setObjectName(QStringLiteral("timProgress"));
    timProgress->setInterval(100);

    OpenDialog.initialFolder = questionFolder();
}

QAction* TfrmFilePlayer::addRadio(QMenu* menu, QActionGroup* group, const QString& name, const QString& caption,
                                  const std::function<void()>& handler)
{
    // By the time triggered arrives, the toolkit has already toggled the item. restoreChecks()
    // first puts the marks back as checked_ has them, then the handler moves them with
    // setChecked() if the choice is accepted. A handler that throws before doing so therefore
    // leaves the old choice marked.
    auto* a = new QAction(caption, menu);
    a->setObjectName(name);
    a->setCheckable(true);
    group->addAction(a);
    menu->addAction(a);
    checked_[a] = false;
    // An item without a handler, such as PlayQuestions, still needs the connection, or a click
    // would move the mark.
    if (handler) {
        connect(a, &QAction::triggered, this, [this, a, handler] {
            restoreChecks(a);
            runCommand(handler);
        });
    } else {
        connect(a, &QAction::triggered, this, [this, a] { restoreChecks(a); });
    }
    return a;
}

void TfrmFilePlayer::restoreChecks(QAction* a)
{
    // Choosing an item never moves a check mark by itself: undo what the
    // toolkit did, the handler sets the marks it means to set.
    QActionGroup* group = a->actionGroup();
    // Say Off1 is marked and the student picks PrepareQuiz: the toolkit marks PrepareQuiz and
    // clears Off1. The first pass clears PrepareQuiz again, the second marks Off1. An action
    // outside any group is handled as a group of one, and one missing from checked_ counts as
    // unmarked.
    const auto members = group ? group->actions() : QList<QAction*>{a};
    for (QAction* m : members)
        if (!checked_.value(m))
            m->setChecked(false);
    for (QAction* m : members)
        if (checked_.value(m))
            m->setChecked(true);
}

void TfrmFilePlayer::buildMenus()
{
    auto plain = [this](QMenu* menu, const char* name, const QString& caption, void (TfrmFilePlayer::*handler)()) {
        auto* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, handler] { runCommand([this, handler] { (this->*handler)(); }); });
        return a;
    };
    auto group = [this] {
        auto* g = new QActionGroup(this);
        // At most one item in a group is marked, and none is allowed too: the level groups made
        // below have no mark when the menus are finished.
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        return g;
    };

    QMenuBar* bar = menuBar();
    File1 = bar->addMenu(tr("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    Open1 = plain(File1, "Open1", tr("&Open"), &TfrmFilePlayer::Open1Click);
    QujizMode = File1->addMenu(tr("Quiz Mode"));
    QujizMode->setObjectName(QStringLiteral("QujizMode"));
    auto* quizGroup = group();
    //: quiz mode switched off
    Off1 = addRadio(QujizMode, quizGroup, QStringLiteral("Off1"), tr("Off"), [this] { Off1Click(); });
    PrepareQuiz = addRadio(QujizMode, quizGroup, QStringLiteral("PrepareQuiz"), tr("Prepare Quiz"),
                           [this] { PrepareQuizClick(); });
    PlayQuestions =
        addRadio(QujizMode, quizGroup, QStringLiteral("PlayQuestions"), tr("Quiz in Progress"), {});
    // This item reports a state rather than offering a command, so it is switched off and has no
    // handler.
    PlayQuestions->setEnabled(false);
    ViewScores = plain(File1, "ViewScores", tr("Review Scores"), &TfrmFilePlayer::ViewScoresClick);
    PrintScores1 = plain(File1, "PrintScores1", tr("Print Scores"), &TfrmFilePlayer::PrintScores1Click);
    MyProgress = plain(File1, "MyProgress", tr("My Progress"), &TfrmFilePlayer::MyProgressClick);
    ClassSignIn = plain(File1, "ClassSignIn", tr("Class..."), &TfrmFilePlayer::ClassClick);
    Assignments = plain(File1, "Assignments", tr("Assignments..."), &TfrmFilePlayer::AssignmentsClick);
    Exit1 = plain(File1, "Exit1", tr("&Exit"), &TfrmFilePlayer::Exit1Click);

    ChordQuality = bar->addMenu(tr("Function/Chord/Quality"));
    ChordQuality->setObjectName(QStringLiteral("ChordQuality"));
    auto* modeGroup = group();
    Functions = addRadio(ChordQuality, modeGroup, QStringLiteral("Functions"), tr("Functions"),
                         [this] { FunctionsClick(); });
    Chords1 = addRadio(ChordQuality, modeGroup, QStringLiteral("Chords1"), tr("Chord Symbols"),
                       [this] { Chords1Click(); });
    Qualities1 = addRadio(ChordQuality, modeGroup, QStringLiteral("Qualities1"), tr("Qualities"),
                          [this] { Qualities1Click(); });

    Levels = bar->addMenu(tr("Levels"));
    Levels->setObjectName(QStringLiteral("Levels"));
    auto* topGroup = group();
    auto* mixedGroup = group();
    auto* borrowedGroup = group();
    for (const LevelEntry& level : LevelTable::levels()) {
        const QString item = QString::fromLatin1(level.item);
        QMenu* menu = Levels;
        QActionGroup* g = topGroup;
        // The parent decides the menu: null puts the level straight into Levels, "Level20" into
        // the mixed submenu, and any other name into the borrowed one. The names are compared as
        // text, since equal literals need not share an address. A submenu is made when the first
        // level that belongs to it comes up, so its place in the menu follows the order of the
        // table.
        if (level.parent && QLatin1String(level.parent) == QLatin1String("Level20")) {
            if (!Level20) {
                Level20 = Levels->addMenu(tr("Mixed Diatonic Chords"));
                Level20->setObjectName(QStringLiteral("Level20"));
                registerSubmenu(Level20, topGroup);
            }
            menu = Level20;
            g = mixedGroup;
        } else if (level.parent) {
            if (!Level21) {
                Level21 = //: %1: the chords borrowed from the minor key
                Levels->addMenu(tr("Borrowed %1").arg(QString::fromUtf8("i, ii°, iv, VI")));
                Level21->setObjectName(QStringLiteral("Level21"));
                registerSubmenu(Level21, topGroup);
            }
            menu = Level21;
            g = borrowedGroup;
        }
        // The item name is captured by value because the loop's variable is gone when the student
        // chooses the level. The same name is the key in levelItems_, so it has to be unique
        // across all the level menus.
        levelItems_[item] = addRadio(menu, g, item, levelCaption(QString::fromUtf8(level.caption)), [this, item] {
            LevelCommand(item);
        });
    }
    // The second course after the first course's items.
    auto* secondGroup = group();
    // The second course's items share one group whatever submenu they are in, so choosing in one
    // submenu cannot leave a mark standing in another.
    SecondCourse = SecondCourseMenu::add(Levels, [&](QMenu* submenu, const QString& item, const QString& caption) {
        levelItems_[item] = addRadio(submenu, secondGroup, item, caption, [this, item] { LevelCommand(item); });
    });
    registerSubmenu(SecondCourse, topGroup);

    Help1 = bar->addMenu(tr("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    ProgramHelp = plain(Help1, "ProgramHelp", tr("Program Help"), &TfrmFilePlayer::ProgramHelpClick);
    About1 = plain(Help1, "About1", tr("&About"), &TfrmFilePlayer::About1Click);

    // The starting marks go through setChecked() so that checked_ records them; set on the action
    // alone, they would be wiped at the next click in the group.
    setChecked(Off1);
    setChecked(Functions);
}

void TfrmFilePlayer::registerSubmenu(QMenu* submenu, QActionGroup* group)
{
    // A submenu is marked through the action that shows its title. That action joins the group and
    // levelItems_ under the submenu's name, so code can look it up and mark it like a level. It
    // gets no handler, since choosing it just opens the submenu.
    QAction* a = submenu->menuAction();
    a->setObjectName(submenu->objectName());
    a->setCheckable(true);
    group->addAction(a);
    checked_[a] = false;
    levelItems_[submenu->objectName()] = a;
}

void TfrmFilePlayer::wireEvents()
{
    // The returned closure holds its own copies of the window pointer and the handler, so it
    // remains valid after this function ends. It takes no arguments, and Qt drops those a signal
    // carries, such as the slider's value.
    auto guarded = [this](void (TfrmFilePlayer::*handler)()) {
        return [this, handler] { runCommand([this, handler] { (this->*handler)(); }); };
    };
    connect(Previous, &TGradButton::clicked, this, guarded(&TfrmFilePlayer::PreviousClick));
    connect(NextQuest, &TGradButton::clicked, this, guarded(&TfrmFilePlayer::NextQuestClick));
    connect(Button1, &QPushButton::clicked, this, guarded(&TfrmFilePlayer::Button1Click));
    connect(EraseAllChds, &QToolButton::clicked, this, guarded(&TfrmFilePlayer::EraseAllChdsClick));
    connect(ShowAns, &TQuibButton1::clicked, this, guarded(&TfrmFilePlayer::ShowAnsClick));
    connect(GradButton14, &TGradButton::clicked, this, guarded(&TfrmFilePlayer::GradButton14Click));
    connect(timProgress, &QTimer::timeout, this, guarded(&TfrmFilePlayer::timProgressTimer));
    // Only the student's moves change the value with signals on; the
    // program's own writes are blocked, so timer and seek never loop.
    connect(trkProgress, &QSlider::valueChanged, this, guarded(&TfrmFilePlayer::trkProgressChange));

    using Handler = void (TfrmFilePlayer::*)();
    // Entry i serves chordButtons[i], so this order must match that of the button captions. VClick
    // is used for buttons 4 and 11 and viiClick for 6 and 13. If kButtons grew without new entries
    // here, the last ones would be null pointers.
    static const Handler kChordHandlers[ChordTables::kButtons] = {
        &TfrmFilePlayer::GradButton0Click, &TfrmFilePlayer::iiClick,      &TfrmFilePlayer::iiiClick,
        &TfrmFilePlayer::IVClick,          &TfrmFilePlayer::VClick,       &TfrmFilePlayer::viClick,
        &TfrmFilePlayer::viiClick,         &TfrmFilePlayer::iminClick,    &TfrmFilePlayer::iioClick,
        &TfrmFilePlayer::IIIMajClick,      &TfrmFilePlayer::ivminClick,   &TfrmFilePlayer::VClick,
        &TfrmFilePlayer::VIMajClick,       &TfrmFilePlayer::viiClick,
    };
    for (int i = 0; i < ChordTables::kButtons; ++i)
        connect(chordButtons[size_t(i)], &TGradButton::clicked, this, guarded(kChordHandlers[i]));

    connect(figureRow, &FigureRow::figurePressed, this,
            [this](int figure) { runCommand([this, figure] { FigureClick(figure); }); });
    connect(figureRow, &FigureRow::appliedPressed, this, guarded(&TfrmFilePlayer::AppliedStepClick));
    connect(ShowRes, &StringGrid::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
                runCommand([=, this] { ShowResMouseDown(button, shift, pos); });
            });
    connect(mmPlayer, &TMediaPlayer::buttonPressed, this, [this](TMediaPlayer::Button button) {
        runCommand([this, button] {
            // Listening sees the press first. mmPlayerClick() can then clear doDefault to keep the
            // player from carrying out the button's own action. An exception in either step skips
            // that action as well.
            bool doDefault = true;
            Listening->beforePlayerButton(button);
            mmPlayerClick(button, doDefault);
            if (doDefault)
                mmPlayer->performAction(button);
        });
    });
    // The sound device is looked for while start-up runs; its note waits
    // for the window, never standing on top of a start-up error box.
    auto* notices = new WindowNotices(this, [this](const QString& message) {
        runCommand([this, message] {
            dialogs_->message({Dialogs::Kind::Warning, QApplication::applicationDisplayName(), message,
                               Dialogs::Ok, std::nullopt});
        });
    });
    connect(mmPlayer, &TMediaPlayer::audioUnavailable, notices, &WindowNotices::post);
}

void TfrmFilePlayer::setTabOrder()
{
    // The player is one stop; its arrow keys choose among its buttons.
    const QList<QWidget*> order{ShowRes, mmPlayer, Score,  FileName,   Button1,
                                Items,   ShowAns,  AvRepeats, quesRepeats};
    // Qt learns the tab order as pairs, and each pair has to begin where the one before it ended.
    // The nine widgets give eight links, made from front to back.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------- helpers

void TfrmFilePlayer::runCommand(const std::function<void()>& command)
{
    // Qt's event loop does not support exceptions passing through it, so they end here. Handlers
    // should throw types derived from std::exception, with their message in UTF-8, because that is
    // how the text is decoded.
    try {
        command();
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
}

void TfrmFilePlayer::showError(const QString& text)
{
    // This runs inside runCommand()'s own catch block, where a second exception would escape to
    // the event loop. Hence the catch for all types, which also covers preparing the text.
    try {
        dialogs_->message({Dialogs::Kind::Error, QStringLiteral("Vorelle"), errorBoxText(text), Dialogs::Ok,
                           std::nullopt});
    } catch (...) {
        // A box that cannot be shown has nothing left to report to.
    }
}

void TfrmFilePlayer::plainMessage(const QString& text)
{
    dialogs_->message({Dialogs::Kind::Plain, QStringLiteral("Vorelle"), text, Dialogs::Ok, std::nullopt});
}

QString TfrmFilePlayer::boxText(const QTextEdit* box) { return box->toPlainText(); }

void TfrmFilePlayer::setBoxText(QTextEdit* box, const QString& text)
{
    // The alignment is taken from the document's default option, because setPlainText() builds new
    // paragraphs. It is then merged into each of them, so a text of several lines is aligned
    // throughout and other paragraph settings are kept.
    const Qt::Alignment align = box->document()->defaultTextOption().alignment();
    box->setPlainText(text);
    QTextCursor all(box->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(align);
    all.mergeBlockFormat(f);
}

void TfrmFilePlayer::setFirstLine(QTextEdit* box, const QString& text)
{
    // Splitting an empty text still gives one empty line, so lines[0] exists. Setting "4" in a box
    // that holds "3" and "7" on two lines gives "4" and "7".
    QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
    lines[0] = text;
    setBoxText(box, lines.join(QLatin1Char('\n')));
}

void TfrmFilePlayer::setChecked(QAction* item, bool checked)
{
    // Marking an item clears its siblings in checked_, while the group itself unmarks them on
    // screen; unmarking touches the one item. Setting a mark from code does not emit triggered, so
    // no handler runs because of it.
    if (checked) {
        if (QActionGroup* group = item->actionGroup())
            for (QAction* sibling : group->actions())
                checked_[sibling] = false;
    }
    checked_[item] = checked;
    item->setChecked(checked);
}

// Asks checked_, not the action, whose own state may be off for a moment between a click and
// restoreChecks(). An unknown action counts as unmarked.
bool TfrmFilePlayer::isChecked(const QAction* item) const { return checked_.value(item); }

void TfrmFilePlayer::postKey(int key)
{
    // The call is queued, so the key is sent once control is back in the event loop, to the widget
    // that has the focus then, not now. With no focus the key is dropped. If the window is
    // destroyed first, Qt discards the call.
    QMetaObject::invokeMethod(
        this,
        [key] {
            if (QWidget* target = QApplication::focusWidget()) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
                QApplication::sendEvent(target, &release);
            }
        },
        Qt::QueuedConnection);
}

void TfrmFilePlayer::setChordCaption(int button, const QString& programCaption)
{
    // The program's caption is kept beside the shown one, because the button holds converted text
    // from which the original could not be taken back.
    programCaptions_[size_t(button)] = programCaption;
    chordButtons[size_t(button)]->setCaption(shownChord(programCaption));
}

void TfrmFilePlayer::setNamingChoice(const NamingChoice& choice)
{
    // The new names must be in place before anything is converted again. Button captions and title
    // are then rebuilt from their stored program text, and the fitting follows because the new
    // texts can be longer. The answer rows convert while drawing, so a repaint is enough for them.
    shownNames_ = ShownNames(choice);
    for (int i = 0; i < ChordTables::kButtons; ++i)
        setChordCaption(i, programCaptions_[size_t(i)]);
    setTitleText(titleText_);
    fitChordCaptions();
    fitAnswerCells();
    for (Timpgrid* row : {ShowRes, DisplayAns})
        row->update();
    if (Music)
        Music->namesChanged();
}

void TfrmFilePlayer::setTitleText(const QString& programTitle)
{
    // Kept in the program's form so that setNamingChoice() can convert it again; passing
    // titleText_ itself is harmless.
    titleText_ = programTitle;
    txtFilename->setText(shownNames_.title(programTitle));
}

// The result depends on the answer mode as well as the naming, so text already stored in a caption
// must be set again when either changes.
QString TfrmFilePlayer::shownChord(const QString& program) const { return shownNames_.shown(program, answerMode()); }

QString TfrmFilePlayer::spokenChord(const QString& program) const
{
    return shownNames_.spoken(program, answerMode());
}

// ---------------------------------------------------------------- start-up and shutdown

void TfrmFilePlayer::FormCreate()
{
    // The counters are cleared before the first level is opened, so that it starts from zero.
    state.QuizQuestionCount = QStringLiteral("6");
    state.ScoresFileName = QStringLiteral("SCORES");
    state.TotalHearings = 0;
    state.CheckedCount = 0;
    state.QuestionOrder.clear();
    state.CorrectChords = 0;
    state.ComparedChords = 0;
    ShowRes->setFocus();
    // The Home key is only queued here; it arrives after the level has been opened and the
    // constructor has returned.
    postKey(Qt::Key_Home);
    // This is still part of construction: an exception let through would mean no window at all.
    // Caught here, it becomes an error box and the student can choose another level.
    runCommand([this] { LevelCommand(QStringLiteral("Level1")); });
}

void TfrmFilePlayer::FormActivate()
{
    // Activation recurs whenever the student comes back from another window. Without this test, a
    // window made smaller by hand would be maximized again each time.
    if (state.FirstActivationDone)
        return;
    setWindowState(windowState() | Qt::WindowMaximized);
    state.FirstActivationDone = true;
}

bool TfrmFilePlayer::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        runCommand([this] { FormActivate(); });
    // The event goes on to the base class in every case, since Qt does its own work on activation.
    return QMainWindow::event(e);
}

void TfrmFilePlayer::shutDown()
{
    // Playback ends and the class connection stops before the progress link is destroyed.
    mmPlayer->Close();
    stopClassSync();
    progress_.reset();  // stores what is left of the answers, or keeps them for the next run; within seconds
    state.QuestionOrder.clear();
    // Set before quit(), because quitting may itself close the window; closeEvent() must then find
    // these steps done.
    closing_ = true;
    QCoreApplication::quit();
}

void TfrmFilePlayer::FormClose() { shutDown(); }

void TfrmFilePlayer::Exit1Click()
{
    shutDown();
    close();  // ends the window without running the close steps again
}

void TfrmFilePlayer::closeEvent(QCloseEvent* e)
{
    // The window's close button arrives here with closing_ still false and runs the steps;
    // Exit1Click() has run them already. The event is accepted either way, so a step that fails
    // shows its error box but does not keep the window open.
    if (!closing_)
        runCommand([this] { FormClose(); });
    e->accept();
}

void TfrmFilePlayer::About1Click()
{
    // VORELLE_VERSION has to be a macro for a string literal, as QStringLiteral builds its text at
    // compile time.
    plainMessage(tr("Vorelle %1\nEar training for harmony: chord functions, chord symbols and "
                                "chord qualities.\n\nThis program is provided \"as is\", without warranty of any "
                                "kind, express or implied.")
                     .arg(QStringLiteral(VORELLE_VERSION)));
}

void TfrmFilePlayer::ProgramHelpClick()
{
    // Where no program can show the document the student is told so, with
    // the document's path, rather than left with nothing.
    const QString path = HelpViewer::documentFor(installFolder_, helpLanguage_);
    // An opener given in the options replaces the system's and must return false on failure, since
    // that result alone brings up the message.
    const bool opened = openDocument_ ? openDocument_(path) : HelpViewer::open(path);
    if (!opened)
        dialogs_->message({Dialogs::Kind::Information, QStringLiteral("Vorelle"), HelpViewer::failureText(path),
                           Dialogs::Ok, std::nullopt});
}
