// The listening aids of the main window: the menu "Listen", its keys, the
// double-clicks on the two rows, and what each plays through the player.
#include "WindowFixture.h"

#include "course/QuestionMidi.h"
#include "support/PdfText.h"

#include "app/ListeningAids.h"
#include "app/MusicAid.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"
#include "notation/ScoreBarView.h"
#include "notation/ScoreBuilder.h"
#include "notation/ScoreSheet.h"
#include "notation/ScoreSpeech.h"
#include "notation/ScoreWindow.h"
#include "notation/VoiceAccent.h"
#include "playback/BarExcerpt.h"
#include "playback/ListeningSongs.h"
#include "playback/PlaybackEngine.h"
#include "playback/Song.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>
#include <QPrinterInfo>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include <map>
#include <set>

namespace {

// One symbol for each of the eight bars, and for each of the eight columns of the two rows.
// Columns and bar arguments count from 0, so column 5 is the sixth chord, the second "ii". The
// wrong columns, the cells overwritten by hand and the expected cuts in the tests below all depend
// on this order.
const QStringList kChords{"I", "ii", "V", "vi", "IV", "ii", "V", "I"};
constexpr int kBpm = 120;  // a bar is two seconds
// Follows from kBpm and four quarters to a bar: 60000 / 120 = 500 ms a quarter, times 4 is 2000.
// It is written out by hand, so a change of tempo above needs the same change here.
constexpr qint64 kBarMs = 2000;

// Keeps the bytes of the question's MIDI file beside the running window, so that a test can work
// out the expected song from the same music the window loads. The tests compare note events, not
// sound. Call writeQuestions() before start(), since the window is to find the course files in
// place, and before question(), which has nothing to parse until then.
class ListeningTest : public WindowTest {
protected:
    // Questions01 of three questions, each playing I ii V vi IV ii V I in C
    // as the course voices it, at 120 bpm; a title in `title`.
    void writeQuestions(const QString& title = QStringLiteral("C  Maj  I, ii, IV, V, vi"))
    {
        const auto questions = FixtureCourse::simpleQuestions(QStringLiteral("Questions01"), 3, kChords, title);
        FixtureCourse::writeQuestionFile(folder(), QStringLiteral("Questions01"), questions, true);
        // Turns each symbol into its enum value by searching the symbols of all chords. A symbol
        // that matches none is passed over without an error, which would leave the MIDI a bar
        // short of the answer row, so kChords must hold plain symbols known to Harmony.
        std::vector<Harmony::Chord> chords;
        for (const QString& s : kChords)
            for (int c = 0; c < Harmony::kChords; ++c)
                if (s == QLatin1String(Harmony::symbol(Harmony::Chord(c))))
                    chords.push_back(Harmony::Chord(c));
        // A title that names no key is voiced in C, so the question still has playable music.
        // ATitleWithoutAKeyIsToldAndNothingPlays needs this: there the title alone is at fault,
        // not the file.
        const auto key = ChordTables::keyForTitle(title).value_or(ChordTables::Key::C);
        midi = QuestionMidi::build(Voicer().voice(chords, key, 72), key, kBpm, "question");
        // All the questions get the same bytes, so question() is the right reference whichever of
        // them is current. The assertion ends only this helper when a write fails; the test that
        // called it goes on.
        for (const auto& q : questions) {
            QFile f(folder(QStringLiteral("ChordQuests/") + q.midi));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(midi) == midi.size());
        }
    }
    MidiFile question() const { return MidiFile::parse(midi, QStringLiteral("question.mid")); }

    // The notes of the song the player has open, as (frame, status, key).
    static std::vector<std::tuple<std::int64_t, int, int>> notes(const Song& song)
    {
        std::vector<std::tuple<std::int64_t, int, int>> out;
        // The mask keeps the channel out of the comparison and takes note-offs and note-ons
        // together: 0x83 and 0x93 both give 0x80, while a controller, 0xB3, gives 0xA0 and is left
        // out. The velocity is not kept in the tuple, so two songs that differ only in loudness
        // compare as equal; the test of the brought-out voice relies on that.
        for (const Song::Event& e : song.events())
            if ((e.status & 0xE0) == 0x80)
                out.emplace_back(e.frame, e.status, e.data1);
        return out;
    }
    // Needs a song open in the engine, as the pointer is followed without a check.
    auto openNotes() const { return notes(*engine->song()); }
    // Frames depend on the sample rate, so the expected song is built at the engine's own rate; at
    // another rate the same music would give other frames.
    auto notesOf(const MidiFile& f) const { return notes(Song(f, engine->sampleRate())); }

    // As the window system delivers it: a press and a release, then the
    // second press as a double-click, and its release.
    void doubleClick(Timpgrid* grid, int column)
    {
        const QPoint at = grid->CellRect(column, 0).center();
        QTest::mouseClick(grid, Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid, Qt::LeftButton, {}, at);
        processEvents();
    }
    // The columns of the answer row that carry a frame, in rising order, so that the result can be
    // compared with a written list.
    QList<int> framed() const
    {
        QList<int> cols;
        for (int c = 0; c < 8; ++c)
            if (window->ShowRes->hasFrame(c, 0))
                cols << c;
        return cols;
    }
    void key(QWidget* w, Qt::Key k)
    {
        QTest::keyClick(w, k);
        processEvents();
    }
    ListeningAids& aids() const { return *window->Listening; }
    // A quiz of three questions, prepared and waiting for the first Play.
    void prepareQuiz()
    {
        // The replies are queued before the action is triggered, because the dialogs come up while
        // it runs and take them in this order: the two typed texts, then Yes, then Ok.
        dialogs.type("anna").type("3").press(Dialogs::Yes).press(Dialogs::Ok);
        window->PrepareQuiz->trigger();
        processEvents();
    }

    // Set by writeQuestions() and read by question(). FiguredListeningTest fills it with its own
    // voicing, so the helpers here work for both.
    QByteArray midi;
};

}

TEST_F(ListeningTest, TheMenuListenStandsAfterLevelsWithTheKeysBesideItsItems)
{
    writeQuestions();
    TfrmFilePlayer& w = start();
    const auto menus = w.menuBar()->actions();
    // An assertion and not an expectation, since the lines after it index into the list.
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[2], w.Levels->menuAction());
    EXPECT_EQ(menus[3], aids().Listen->menuAction());
    EXPECT_EQ(menus[3]->text(), "&Listen");
    QStringList items;
    QStringList keys;
    for (QAction* a : aids().Listen->actions()) {
        // Unless an icon text is set, Qt derives it from the action's text without the mnemonic's
        // ampersand, so the names can be compared as plain words.
        items << a->iconText();
        keys << a->shortcut().toString();
    }
    EXPECT_EQ(items, (QStringList{"Hear the Key", "Play Slower", "Hear This Bar", "Hear My Answer", "Show the Music"}));
    EXPECT_EQ(keys, (QStringList{"K", "S", "B", "A", "M"}));
}

TEST_F(ListeningTest, TheKeysCadenceIsNoHearingAndPlayThenPlaysTheQuestionAsLoaded)
{
    writeQuestions();
    TfrmFilePlayer& w = start();
    // Taken while the question itself is open. Once the cadence stands in, Length() is that of the
    // cadence, and this value shows later that the question has come back.
    const qint64 questionMs = w.mmPlayer->Length();

    aids().HearKey->trigger();
    processEvents();
    EXPECT_TRUE(w.mmPlayer->isStandIn());
    EXPECT_TRUE(engine->isPlaying());
    const auto setting = ListeningSongs::settingAt(question(), 0, ChordTables::Key::C);
    EXPECT_EQ(openNotes(), notesOf(ListeningSongs::cadence(setting, false)));
    EXPECT_EQ(w.mmPlayer->Length(), 11 * 500);  // eleven quarters at 120 bpm
    EXPECT_EQ(w.trkProgress->maximum(), 11 * 500);
    // Neither counter moves, and PlayedSinceCheck stays false: the cadence gives the key and not
    // the question, so it must not pass for having heard the question.
    EXPECT_EQ(w.state.QuestionHearings, 0);
    EXPECT_EQ(w.state.TotalHearings, 0);
    EXPECT_FALSE(w.state.PlayedSinceCheck);
    EXPECT_EQ(box(w.quesRepeats), "");

    // The test moves the engine's clock by hand and then calls the timer's handler itself, so the
    // track bar's value is exact and does not depend on how fast the machine is.
    engine->advanceMs(1200);
    w.timProgressTimer();
    EXPECT_EQ(w.trkProgress->value(), 1200);

    // Play: the question again, from its start, with its own track bar.
    play();
    EXPECT_FALSE(w.mmPlayer->isStandIn());
    EXPECT_EQ(w.mmPlayer->Length(), questionMs);
    EXPECT_EQ(w.trkProgress->maximum(), int(questionMs));
    EXPECT_EQ(w.trkProgress->pageStep(), int(kBarMs));
    EXPECT_EQ(w.trkProgress->value(), 0);
    EXPECT_EQ(openNotes(), notesOf(question()));
    EXPECT_TRUE(engine->isPlaying());
    EXPECT_EQ(w.state.QuestionHearings, 1);
}

TEST_F(ListeningTest, TheKeysCadenceIsRefusedWhileAQuizIsInProgress)
{
    writeQuestions();
    TfrmFilePlayer& w = start();
    prepareQuiz();
    // Drops the record of the quiz's own dialogs, so that the count of messages further down
    // starts from none.
    dialogs.clear();
    ASSERT_TRUE(w.isChecked(w.PlayQuestions));
    EXPECT_FALSE(aids().HearKey->isEnabled());
    EXPECT_FALSE(aids().HearKey->toolTip().isEmpty());

    // The key says why; nothing plays and nothing is counted.
    dialogs.press(Dialogs::Ok);
    w.ShowRes->setFocus();
    key(w.ShowRes, Qt::Key_K);
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().text.contains("quiz"));
    // Calling the handler directly goes round the disabled action, so this shows that the handler
    // refuses too and does not count on the menu item being grey.
    aids().HearKeyClick();
    EXPECT_FALSE(w.mmPlayer->isStandIn());
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_EQ(w.state.TotalHearings, 0);
    EXPECT_FALSE(w.ShowAns->isEnabled());  // still waiting for the first Play

    // Leaving the quiz must give the action back; a refusal that stayed on would take the cadence
    // away from ordinary practice.
    w.Off1->trigger();
    processEvents();
    EXPECT_TRUE(aids().HearKey->isEnabled());
}

TEST_F(ListeningTest, PlaySlowerIsAHearingOnTheSlowerClockAndPlayGoesOnAtTheSamePlace)
{
    writeQuestions();
    TfrmFilePlayer& w = start();
    const qint64 questionMs = w.mmPlayer->Length();
    w.ShowRes->setFocus();
    key(w.ShowRes, Qt::Key_S);
    EXPECT_EQ(w.state.QuestionHearings, 1);
    EXPECT_EQ(w.state.TotalHearings, 1);
    EXPECT_TRUE(w.state.PlayedSinceCheck);
    EXPECT_EQ(box(w.quesRepeats), "1");
    EXPECT_TRUE(engine->isPlaying());
    // Three quarters of the tempo makes everything 4/3 as long. A bar of 2000 ms becomes 2666 in
    // the whole-number page step, and the length may be off by a millisecond through rounding.
    EXPECT_NEAR(double(w.mmPlayer->Length()), questionMs * 4.0 / 3.0, 1.0);
    EXPECT_EQ(w.trkProgress->maximum(), int(w.mmPlayer->Length()));
    EXPECT_EQ(w.trkProgress->pageStep(), int(kBarMs * 4 / 3));

    // The bar and its seconds follow the slower clock; the second chord
    // comes after 2.67 s, not 2.
    engine->advanceMs(1500);
    w.timProgressTimer();
    EXPECT_EQ(w.trkProgress->value(), 1500);
    const auto slow = openNotes();
    const auto normal = notesOf(question());
    ASSERT_EQ(slow.size(), normal.size());
    // Every event is compared, not just the length, so a slower song with notes shifted against
    // each other would fail. The frame that starts the second chord, at 2000 ms, moves to about
    // 2667 ms; one frame is left for rounding.
    for (size_t i = 0; i < slow.size(); ++i)
        EXPECT_NEAR(double(std::get<0>(slow[i])), std::get<0>(normal[i]) * 4.0 / 3.0, 1.0);

    // Seeking moves the slower play.
    w.trkProgress->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(w.mmPlayer->Position(), w.trkProgress->value());
    EXPECT_TRUE(w.mmPlayer->isStandIn());
    w.mmPlayer->click(TMediaPlayer::btStop);
    const qint64 stoppedAt = w.mmPlayer->Position();

    // Play: the question at its own tempo from the same place in the music.
    play();
    EXPECT_FALSE(w.mmPlayer->isStandIn());
    EXPECT_EQ(w.mmPlayer->Length(), questionMs);
    // The two clocks name the same place in the music by different times. To go from the slower
    // clock to the question's, multiply by 0.75, so 4000 ms would become 3000; the other way,
    // further down, divides by 0.75. Carrying the number over unchanged would jump ahead in the
    // music.
    EXPECT_NEAR(double(w.mmPlayer->Position()), stoppedAt * 0.75, 1.0);
    EXPECT_EQ(w.trkProgress->value(), int(w.mmPlayer->Position()));
    EXPECT_EQ(w.state.QuestionHearings, 2);

    // From a stopped question Play Slower begins where it stands.
    w.mmPlayer->click(TMediaPlayer::btStop);
    const qint64 at = w.mmPlayer->Position();
    aids().PlaySlower->trigger();
    processEvents();
    EXPECT_NEAR(double(w.mmPlayer->Position()), at / 0.75, 1.0);
    EXPECT_EQ(w.state.QuestionHearings, 3);
}

TEST_F(ListeningTest, PlaySlowerInAQuizCountsAndLocksAsPlayDoes)
{
    writeQuestions();
    TfrmFilePlayer& w = start();
    prepareQuiz();
    // The quiz keeps the answer button off until the question has been heard. A slower play must
    // open it and lock the Levels menu just as Play does, or it would be a way to hear the
    // question outside the quiz's rules.
    ASSERT_FALSE(w.ShowAns->isEnabled());
    aids().PlaySlower->trigger();
    processEvents();
    EXPECT_EQ(w.state.TotalHearings, 1);
    EXPECT_TRUE(w.ShowAns->isEnabled());
    EXPECT_FALSE(w.Levels->menuAction()->isEnabled());
}

TEST_F(ListeningTest, ADoubleClickOnTheSolutionRowPlaysThatBarAndStopsAtItsEnd)
{
    writeQuestions();
    TfrmFilePlayer& w = start();
    play();
    answerCurrent(2);
    check();
    ASSERT_FALSE(w.DisplayAns->isHidden());
    // Both values are kept from before the double-click, as hearing a bar of the solution may
    // neither count as a hearing nor move the cursor of the answer row.
    const int hearings = w.state.TotalHearings;
    const auto cursor = w.state.AnswerCursor;

    doubleClick(w.DisplayAns, 3);
    EXPECT_TRUE(w.mmPlayer->isStandIn());
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 3)));
    EXPECT_EQ(w.mmPlayer->Length(), kBarMs);
    EXPECT_EQ(w.trkProgress->maximum(), int(kBarMs));
    // Runs 500 ms past the end of the bar. The excerpt has to stop by itself at 2000 ms and not go
    // on into the next bar.
    engine->advanceMs(kBarMs + 500);
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_EQ(w.mmPlayer->Position(), kBarMs);
    EXPECT_EQ(w.state.TotalHearings, hearings);
    EXPECT_EQ(w.state.AnswerCursor, cursor);

    // The last cell's chord is held to the end of the file.
    doubleClick(w.DisplayAns, 7);
    // The last argument asks for the tail of the file after the last bar as well. Here that gives
    // two bars, 4000 ms, where the bars before it give 2000.
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 7, true)));
    EXPECT_EQ(w.mmPlayer->Length(), 2 * kBarMs);

    // B plays the bar of the answer row's current cell.
    w.ShowRes->setFocus();
    // A single click only moves the current cell to column 5. Nothing is heard until B, which
    // takes its bar from that cell.
    QTest::mouseClick(w.ShowRes, Qt::LeftButton, {}, w.ShowRes->CellRect(5, 0).center());
    key(w.ShowRes, Qt::Key_B);
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 5)));
}

TEST_F(ListeningTest, ADoubleClickOnAWrongAnswerPlaysTheAnsweredChordThenTheRightOne)
{
    writeQuestions();
    TfrmFilePlayer& w = start();
    w.Qualities1->trigger();
    processEvents();
    play();
    // Bar 6 is ii (D minor); the student answers "Maj" there.
    answerCurrent();
    // answerCurrent() has filled the row with right answers, so overwriting this one cell leaves
    // column 5 as the only wrong one.
    w.ShowRes->setCells(5, 0, QStringLiteral("Maj"));
    check();
    const QStringList row = answerRow();

    // The double-click is two presses: the cursor moves, the cells stay.
    doubleClick(w.ShowRes, 5);
    EXPECT_EQ(w.state.AnswerCursor, 5);
    EXPECT_EQ(w.ShowRes->Col(), 5);
    EXPECT_EQ(answerRow(), row);
    const auto at = ListeningSongs::settingAt(question(), 5, ChordTables::Key::C);
    // The first number is the root's pitch class counted from C, not a degree of the scale: 2 is
    // D. The answer "Maj" names no root, so the right chord's root is kept and only the quality
    // differs between the two.
    const ListeningSongs::Chord dMajor{2, Harmony::Quality::Major};
    const ListeningSongs::Chord dMinor{2, Harmony::Quality::Minor};
    EXPECT_TRUE(w.mmPlayer->isStandIn());
    EXPECT_EQ(openNotes(), notesOf(ListeningSongs::chordPair(dMajor, dMinor, at)));

    // A right cell plays its bar; so does A on it.
    doubleClick(w.ShowRes, 2);
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 2)));
    key(w.ShowRes, Qt::Key_A);
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 2)));
    EXPECT_EQ(w.state.AnswerCursor, 2);
}

// The red frames mark the bars worth hearing: the double-clicks that hear
// them keep them, while a click or a key that moves the current cell still
// takes the frames it passes.
TEST_F(ListeningTest, HearingTheWrongBarsKeepsTheirFrames)
{
    writeQuestions();
    TfrmFilePlayer& w = start();
    play();
    answerCurrent(3);
    check();
    // answerCurrent(3) spoils the last three answers, and the check puts a frame on each and
    // leaves the current cell on the last column. Those are the starting conditions of the steps
    // below.
    const QList<int> wrong{5, 6, 7};
    ASSERT_EQ(framed(), wrong);
    ASSERT_EQ(w.ShowRes->Col(), 7);

    // The current cell and the cursor go where the presses send them.
    doubleClick(w.ShowRes, 5);
    EXPECT_TRUE(w.mmPlayer->isStandIn());
    EXPECT_EQ(w.ShowRes->Col(), 5);
    EXPECT_EQ(w.state.AnswerCursor, 5);
    EXPECT_EQ(framed(), wrong);
    // Hears a wrong bar from the solution row, which must leave the frames of the answer row alone
    // just as much as its own double-clicks do.
    doubleClick(w.DisplayAns, 6);
    doubleClick(w.ShowRes, 2);  // a right cell: its bar
    EXPECT_EQ(w.ShowRes->Col(), 2);
    EXPECT_EQ(framed(), wrong);

    // A plain click still takes the frame of the cell it lands on, so 5, 6, 7 becomes 5, 7. The
    // Right key then moves from column 6 to 7 and takes that frame too, leaving 5.
    QTest::mouseClick(w.ShowRes, Qt::LeftButton, {}, w.ShowRes->CellRect(6, 0).center());
    processEvents();
    EXPECT_EQ(framed(), (QList<int>{5, 7}));
    key(w.ShowRes, Qt::Key_Right);
    EXPECT_EQ(framed(), QList<int>{5});
}

TEST_F(ListeningTest, AWrongChordSymbolIsPlayedInTheKeyOfTheTitle)
{
    writeQuestions(QStringLiteral("G  Maj  I, ii, IV, V, vi"));
    TfrmFilePlayer& w = start();
    w.Chords1->trigger();
    processEvents();
    play();
    answerCurrent();
    w.ShowRes->setCells(3, 0, QStringLiteral("C"));  // vi (E minor) was right
    check();
    aids().hearAnswer(3);
    // The setting comes from the key of G, but the roots are still counted from C: the answered C
    // is 0 and the right E is 4. Reading "C" as the first degree of the key would play a G chord
    // instead.
    const auto at = ListeningSongs::settingAt(question(), 3, ChordTables::Key::G);
    EXPECT_EQ(openNotes(), notesOf(ListeningSongs::chordPair({0, Harmony::Quality::Major},
                                                             {4, Harmony::Quality::Minor}, at)));
}

namespace {

// Holds an applied dominant in column 1, an inversion in column 2 and a seventh chord in column 6,
// the cases the plain chords above cannot express. The tests put their wrong answers against these
// columns.
const QStringList kFiguredChords{"I", "V7/V", "V6", "I", "IV", "V", "V7", "I"};

// Uses the helpers of ListeningTest with figured chords. It writes its own course through
// startChecked() in place of writeQuestions(), and adds ways to look at the two chords of a played
// pair by their actual keys, so a test need not rest on ListeningSongs alone.
class FiguredListeningTest : public ListeningTest {
protected:
    // Questions01 of figured chords in C, its MIDI voiced as the figured
    // voicer voices them; checked with `answered` in the answer row.
    void startChecked(ChordTables::AnswerMode mode, const QStringList& answered)
    {
        const auto questions = FixtureCourse::simpleQuestions(QStringLiteral("Questions01"), 2, kFiguredChords,
                                                              QStringLiteral("C  Maj  cadences"));
        FixtureCourse::writeQuestionFile(folder(), QStringLiteral("Questions01"), questions, true);
        // Must agree with the key named in the title above, since the window reads the key from
        // the title while the MIDI is voiced from this tonality. inC() builds its expected chords
        // in the same one.
        const Tonality c = Tonality::ofProgramKey(ChordTables::Key::C, Tonality::Mode::Major);
        std::vector<FiguredChord> chords;
        for (const QString& s : kFiguredChords)
            chords.emplace_back(FiguredSymbol::parse(s), c);
        midi = QuestionMidi::build(Voicer().voice(chords, 72), c, kBpm, "question");
        for (const auto& q : questions) {
            QFile f(folder(QStringLiteral("ChordQuests/") + q.midi));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(midi) == midi.size());
        }
        TfrmFilePlayer& w = start();
        (mode == ChordTables::AnswerMode::ChordSymbols ? w.Chords1
         : mode == ChordTables::AnswerMode::Qualities  ? w.Qualities1
                                                       : w.Functions)
            ->trigger();
        processEvents();
        play();
        // Writes the cells directly instead of pressing chord buttons, so a test can enter any
        // text in any mode. `answered` must hold eight entries, one for each column; a shorter
        // list would be read past its end.
        for (int col = 0; col < 8; ++col)
            w.ShowRes->setCells(col, 0, answered[col]);
        check();
    }
    static FiguredChord inC(const char* symbol)
    {
        return FiguredChord(FiguredSymbol::parse(QLatin1String(symbol)),
                            Tonality::ofProgramKey(ChordTables::Key::C, Tonality::Mode::Major));
    }
    // The keys struck at the song's first note and at its last note-on.
    std::pair<std::vector<int>, std::vector<int>> struckChords() const
    {
        // Collects the note-ons in the song's order, which the code below takes to be the order of
        // time: front() is read as the first chord and back() as the last.
        std::vector<std::tuple<std::int64_t, int, int>> ons;
        for (const auto& n : openNotes())
            if ((std::get<1>(n) & 0xF0) == 0x90)
                ons.push_back(n);
        std::pair<std::vector<int>, std::vector<int>> out;
        // Without notes there is no front() or back() to look at. Two empty lists come back
        // instead, and the callers' assertions on four keys then fail plainly.
        if (ons.empty())
            return out;
        for (const auto& [frame, status, key] : ons) {
            // Keys are gathered by equal frame, so all the voices of a chord must start together.
            // In a song of one chord both lists would hold the same keys.
            if (frame == std::get<0>(ons.front()))
                out.first.push_back(key);
            if (frame == std::get<0>(ons.back()))
                out.second.push_back(key);
        }
        // Sorted from low to high so that front() is the bass; the tests read the inversion from
        // that key.
        std::sort(out.first.begin(), out.first.end());
        std::sort(out.second.begin(), out.second.end());
        return out;
    }
    // Folds octaves together, so a doubled note counts once: keys 43 and 67 both give 7. That is
    // why four voices of a triad compare with a set of three.
    static std::set<int> pitchClasses(const std::vector<int>& keys)
    {
        std::set<int> out;
        for (int k : keys)
            out.insert(k % 12);
        return out;
    }
};

}

TEST_F(FiguredListeningTest, AWrongRootPositionIsPlayedBesideTheRightInversionWithTheLeadingToneInTheBass)
{
    // Only column 2 is wrong: "V" where "V6" is right. Both have the same notes, so the pair can
    // be told apart by the bass alone.
    startChecked(ChordTables::AnswerMode::Functions, {"I", "V7/V", "V", "I", "IV", "V", "V7", "I"});
    aids().hearAnswer(2);
    ASSERT_TRUE(window->mmPlayer->isStandIn());
    const auto at = ListeningSongs::settingAt(question(), 2, ChordTables::Key::C);
    EXPECT_EQ(openNotes(), notesOf(ListeningSongs::figuredPair(inC("V"), inC("V6"), at)));
    const auto [answered, right] = struckChords();
    ASSERT_EQ(answered.size(), 4u);
    ASSERT_EQ(right.size(), 4u);
    EXPECT_EQ(answered.front() % 12, 7);  // G in the bass
    EXPECT_EQ(right.front() % 12, 11);    // B, the leading tone
    EXPECT_EQ(pitchClasses(answered), (std::set<int>{7, 11, 2}));
    EXPECT_EQ(pitchClasses(right), (std::set<int>{7, 11, 2}));

    // A right cell plays its bar.
    aids().hearAnswer(1);
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 1)));
}

TEST_F(FiguredListeningTest, AChordSymbolAnsweredForAnAppliedDominantIsPlayedBesideIt)
{
    // V7/V is D7 in C; the answer Dm is ii.
    startChecked(ChordTables::AnswerMode::ChordSymbols, {"C", "Dm", "G/B", "C", "F", "G", "G7", "C"});
    aids().hearAnswer(1);
    ASSERT_TRUE(window->mmPlayer->isStandIn());
    const auto [answered, right] = struckChords();
    ASSERT_EQ(answered.size(), 4u);
    ASSERT_EQ(right.size(), 4u);
    EXPECT_EQ(answered.front() % 12, 2);
    // Dm is D, F, A, or 2, 5, 9; D7 is D, F sharp, A, C, or 2, 6, 9, 0. Both stand on D, so the
    // raised third and the added seventh are what the student should hear.
    EXPECT_EQ(pitchClasses(answered), (std::set<int>{2, 5, 9}));
    EXPECT_EQ(right.front() % 12, 2);
    EXPECT_EQ(pitchClasses(right), (std::set<int>{2, 6, 9, 0}));

    // The right inversion plays its bar.
    aids().hearAnswer(2);
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 2)));
}

TEST_F(FiguredListeningTest, AQualityAnswerIsPlayedAsOnAPlainQuestion)
{
    // Bar 5 is IV (F major); "min" names the quality alone, so the plain
    // triads are played.
    startChecked(ChordTables::AnswerMode::Qualities, {"Maj", "Dom7", "Maj", "Maj", "min", "Maj", "Dom7", "Maj"});
    aids().hearAnswer(4);
    const auto at = ListeningSongs::settingAt(question(), 4, ChordTables::Key::C);
    // The right chord lends its root, F or 5, to the answered quality: F minor comes first, then F
    // major.
    EXPECT_EQ(openNotes(), notesOf(ListeningSongs::chordPair({5, Harmony::Quality::Minor},
                                                             {5, Harmony::Quality::Major}, at)));
}

TEST_F(ListeningTest, TheBarAndTheAnswerWaitForTheCheck)
{
    writeQuestions();
    TfrmFilePlayer& w = start();
    pressChord(0);
    pressChord(1);
    pressChord(4);

    // A double-click before the check is two presses of the row, no more.
    doubleClick(w.ShowRes, 1);
    // The presses still do their usual work and move the cursor to column 1. Before the check they
    // bring neither music nor a message, since a double-click there may simply be a student
    // choosing a cell.
    EXPECT_EQ(w.state.AnswerCursor, 1);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(w.mmPlayer->isStandIn());

    // The keys say what to do first.
    dialogs.press(Dialogs::Ok).press(Dialogs::Ok);
    key(w.ShowRes, Qt::Key_B);
    key(w.ShowRes, Qt::Key_A);
    ASSERT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("Check the answer first"));
    EXPECT_FALSE(w.mmPlayer->isStandIn());
    // The two letters must not end up in the cells either, so the three chords entered at the
    // start are still there.
    EXPECT_EQ(answerRow().mid(0, 3), (QStringList{"I", "ii", "V"}));
}

TEST_F(ListeningTest, TheLettersAreTextInTheScoreBox)
{
    writeQuestions();
    TfrmFilePlayer& w = start();
    w.Score->setFocus();
    // The shortcuts are bare letters, so they compete with typing. The five typed here are exactly
    // the keys of the Listen menu, and the box that has the focus must receive each of them as
    // text.
    QTest::keyClicks(w.Score, "ksbam");
    processEvents();
    EXPECT_EQ(box(w.Score), "ksbam");
    EXPECT_FALSE(w.mmPlayer->isStandIn());
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_EQ(w.state.TotalHearings, 0);
}

TEST_F(ListeningTest, ATitleWithoutAKeyIsToldAndNothingPlays)
{
    writeQuestions(QStringLiteral("Xylophone tunes"));
    TfrmFilePlayer& w = start();
    dialogs.press(Dialogs::Ok);
    aids().HearKey->trigger();
    processEvents();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().text.contains("key"));
    EXPECT_FALSE(w.mmPlayer->isStandIn());
}

// Show the Music: the score of the checked question in a window of its own.
class MusicTest : public ListeningTest {
protected:
    // The score window may not exist until the music is first shown, so scoreWindow() can be null.
    // scoreShown() tests for that, while clickBar() and direct uses of score() do not and belong
    // after an assertion that the score is shown.
    MusicAid& music() const { return *window->Music; }
    // The window started, the question played, answered with the last
    // `wrongChords` chords wrong, and checked.
    TfrmFilePlayer& checked(int wrongChords)
    {
        TfrmFilePlayer& w = start();
        play();
        answerCurrent(wrongChords);
        check();
        return w;
    }
    ScoreWindow* score() const { return music().scoreWindow(); }
    bool scoreShown() const { return score() && score()->isVisible(); }
    void clickBar(int bar)
    {
        ScoreBarView* view = score()->view();
        QTest::mouseClick(view, Qt::LeftButton, {}, view->barRect(bar).center().toPoint());
        processEvents();
    }
    // The velocity of each note-on of the song in the player, by key.
    std::map<int, int> velocities() const
    {
        std::map<int, int> out;
        // A note-on with velocity 0 is a note-off in MIDI and is left out. The map is ordered by
        // key, so its first entry is the bass and its last the soprano. If a key is struck twice,
        // the later velocity is kept, so this suits a single bar.
        for (const Song::Event& e : engine->song()->events())
            if ((e.status & 0xF0) == 0x90 && e.data2 > 0)
                out[e.data1] = e.data2;
        return out;
    }
};

TEST_F(MusicTest, TheMusicWaitsForTheCheck)
{
    writeQuestions();
    TfrmFilePlayer& w = start();
    play();
    answerCurrent();
    dialogs.press(Dialogs::Ok).press(Dialogs::Ok);
    // Both ways in are tried, the key and the action, and each takes one of the two queued Oks.
    key(w.ShowRes, Qt::Key_M);
    music().ShowMusic->trigger();
    processEvents();
    ASSERT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("Check the answer first"));
    EXPECT_TRUE(dialogs.messageTexts()[1].startsWith("Check the answer first"));
    EXPECT_FALSE(scoreShown());

    // Once the answer is hidden again, the music waits for the next check:
    // it shows the solution, and would outlast the question.
    check();
    // The check button works as a switch: the first call checks and shows the solution, the second
    // hides it again. The third message counted below comes on top of the two from before the
    // check.
    check();
    ASSERT_TRUE(w.DisplayAns->isHidden());
    dialogs.press(Dialogs::Ok);
    key(w.ShowRes, Qt::Key_M);
    EXPECT_EQ(dialogs.messageTexts().size(), 3);
    EXPECT_FALSE(scoreShown());
}

TEST_F(MusicTest, AfterTheCheckItShowsTheQuestionWithTheWrongBarsUntilTheSolutionGoes)
{
    const QString title = QStringLiteral("C  Maj  I, ii, IV, V, vi");
    writeQuestions(title);
    TfrmFilePlayer& w = checked(3);
    key(w.ShowRes, Qt::Key_M);
    ASSERT_TRUE(scoreShown());
    const Score::Model& shown = score()->view()->model();
    // Built from the same music, title and chords as the window has, with the three wrong bars
    // given by hand, so the wrong marks are checked against the answers and not merely against the
    // window's own result.
    const Score::Model expected = ScoreBuilder::build(question(), title, kChords, {5, 6, 7});
    ASSERT_EQ(shown.bars.size(), expected.bars.size());
    std::vector<int> wrong;
    for (std::size_t b = 0; b < shown.bars.size(); ++b) {
        if (shown.bars[b].wrong)
            wrong.push_back(int(b));
        EXPECT_EQ(shown.bars[b].symbol, expected.bars[b].symbol);
        ASSERT_EQ(shown.bars[b].notes.size(), expected.bars[b].notes.size());
        for (std::size_t n = 0; n < shown.bars[b].notes.size(); ++n)
            EXPECT_EQ(shown.bars[b].notes[n].midiKey, expected.bars[b].notes[n].midiKey);
    }
    EXPECT_EQ(wrong, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(score()->view()->scoreLayout().wrongFrames.size(), 3u);

    check();  // Hide Answer
    EXPECT_FALSE(scoreShown());
    check();
    music().ShowMusic->trigger();
    processEvents();
    ASSERT_TRUE(scoreShown());
    // Going on to the next question must close the score as hiding the answer does, or the
    // solution of the last question would stay in view.
    next();
    EXPECT_FALSE(scoreShown());
}

TEST_F(MusicTest, ABarOfTheScorePlaysAsHearThisBarPlaysIt)
{
    writeQuestions();
    TfrmFilePlayer& w = checked(2);
    music().ShowMusic->trigger();
    processEvents();
    ASSERT_TRUE(scoreShown());
    const int hearings = w.state.TotalHearings;

    clickBar(3);
    EXPECT_TRUE(w.mmPlayer->isStandIn());
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 3)));
    EXPECT_EQ(w.mmPlayer->Length(), kBarMs);
    EXPECT_EQ(w.state.TotalHearings, hearings);
    clickBar(7);
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 7, true)));

    // From the keyboard: the arrows move the bar, Enter and Space play it.
    ScoreBarView* view = score()->view();
    view->setFocus();
    // Starting from bar 2: Right and Right lead to 4, which Enter plays; Left leads back to 3,
    // which Space plays. Home then goes to 0, where another Left stays and does not wrap round to
    // the last bar.
    view->setCurrentBar(2);
    key(view, Qt::Key_Right);
    EXPECT_EQ(view->currentBar(), 3);
    key(view, Qt::Key_Right);
    key(view, Qt::Key_Return);
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 4)));
    key(view, Qt::Key_Left);
    key(view, Qt::Key_Space);
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 3)));
    key(view, Qt::Key_Home);
    key(view, Qt::Key_Left);
    EXPECT_EQ(view->currentBar(), 0);
}

TEST_F(MusicTest, TheOptionsChangeTheDrawingAndTheBroughtOutVoiceIsPlayedLouder)
{
    writeQuestions();
    TfrmFilePlayer& w = checked(0);
    music().ShowMusic->trigger();
    processEvents();
    ASSERT_TRUE(scoreShown());
    // The pictures are compared whole, so the size is settled before the first is taken. A later
    // change of size would make them differ whatever the options did.
    score()->resize(800, 300);
    processEvents();
    const QImage plain = score()->view()->grab().toImage();
    clickBar(3);
    const auto before = velocities();
    ASSERT_EQ(before.size(), 4u);

    score()->StrongSoprano->setChecked(true);
    const QImage strong = score()->view()->grab().toImage();
    EXPECT_NE(strong, plain);
    clickBar(3);
    // This comparison ignores velocity, so it shows that the accent leaves the notes and their
    // timing as they were. The velocities are compared separately below.
    EXPECT_EQ(openNotes(), notesOf(BarExcerpt::cut(question(), 3)));
    const auto louder = velocities();
    ASSERT_EQ(louder.size(), 4u);
    const int soprano = louder.rbegin()->first;
    // Only the highest key gains kLouder, and the sum stops at 127, the largest velocity MIDI can
    // carry; the other three voices must keep their values. The bass is tested the same way below,
    // after the soprano's accent is switched off so that only one is in force.
    for (const auto& [k, v] : louder)
        EXPECT_EQ(v, k == soprano ? std::min(127, before.at(k) + VoiceAccent::kLouder) : before.at(k)) << k;

    score()->StrongSoprano->setChecked(false);
    score()->StrongBass->setChecked(true);
    clickBar(3);
    const int bass = velocities().begin()->first;
    for (const auto& [k, v] : velocities())
        EXPECT_EQ(v, k == bass ? std::min(127, before.at(k) + VoiceAccent::kLouder) : before.at(k)) << k;

    score()->StrongBass->setChecked(false);
    score()->HideInner->setChecked(true);
    EXPECT_NE(score()->view()->grab().toImage(), plain);
    EXPECT_EQ(score()->view()->barSpeech(3).count(QStringLiteral("alto")), 0);
    clickBar(3);
    // Hiding the inner voices is a matter of drawing and of the spoken text. All four voices still
    // sound, with the velocities they had before any option was set.
    EXPECT_EQ(velocities(), before);
    EXPECT_TRUE(w.mmPlayer->isStandIn());
}

// A screen reader sees the bars as a list, each item named as ScoreSpeech
// says the bar, the focused one the bar the arrows moved to.
TEST_F(MusicTest, AScreenReaderReadsEachBarAndFollowsTheArrows)
{
    writeQuestions();
    TfrmFilePlayer& w = checked(3);
    key(w.ShowRes, Qt::Key_M);
    ASSERT_TRUE(scoreShown());
    ScoreBarView* view = score()->view();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 8);
    for (int b = 0; b < 8; ++b) {
        QAccessibleInterface* item = list->child(b);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), b);
        EXPECT_EQ(item->text(QAccessible::Name), ScoreSpeech::bar(view->model().bars[std::size_t(b)]));
        EXPECT_TRUE(item->text(QAccessible::Name).startsWith(QStringLiteral("bar %1, ").arg(b + 1)));
        // The last three answers are wrong, so bars 5, 6 and 7 must be read with the ending and
        // the five before them without it.
        EXPECT_EQ(item->text(QAccessible::Name).endsWith(", wrong"), b >= 5) << b;
        // An accessible item gives its rectangle in screen coordinates, so the centre is mapped
        // back into the view before it is compared.
        EXPECT_TRUE(view->rect().contains(view->mapFromGlobal(item->rect().center())));
    }

    // The focus event itself goes over the bus (tests/a11y, tests/orca).
    QApplication::setActiveWindow(score());
    view->setCurrentBar(4);
    view->setFocus();
    processEvents();
    ASSERT_TRUE(view->hasFocus());
    key(view, Qt::Key_Right);
    EXPECT_TRUE(list->child(5)->state().focused);
    EXPECT_FALSE(list->child(4)->state().focused);
    EXPECT_EQ(list->focusChild(), list->child(5));

    // Hiding the inner voices hides them from the names too.
    score()->HideInner->setChecked(true);
    EXPECT_FALSE(list->child(5)->text(QAccessible::Name).contains("alto"));
}

// The music kept: saved as a PNG picture or a PDF file, written whole and
// never through a link, the title over it and the answer under it.
TEST_F(MusicTest, TheMusicIsSavedAsAPictureOrAPdfWithTheTitleAndTheAnswer)
{
    const QString title = QStringLiteral("C  Maj  I, ii, IV, V, vi");
    writeQuestions(title);
    TfrmFilePlayer& w = checked(3);
    key(w.ShowRes, Qt::Key_M);
    ASSERT_TRUE(scoreShown());
    // Serves only to compare the size of the saved picture, so its middle field can stay empty.
    const ScoreSheet expected{title, {}, score()->view()->scoreLayout()};

    const QString png = folder(QStringLiteral("music.png"));
    dialogs.choose(png);
    score()->SaveMusic->click();
    processEvents();
    ASSERT_EQ(dialogs.shown().back().what, ScriptedDialogs::Shown::What::SaveFile);
    QImage saved;
    ASSERT_TRUE(saved.load(png, "PNG"));
    EXPECT_EQ(saved.size(), expected.image(1600).size());
    EXPECT_GT(saved.height(), 200);

    // Skipping ends the test here, so without pdftotext the refused ending, the cancelled dialog
    // and the link are not tried either. The picture has already been checked by then.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = folder(QStringLiteral("music.pdf"));
    dialogs.choose(pdf);
    score()->SaveMusic->click();
    processEvents();
    // simplified() reduces each run of white space to one space. The title has double spaces and
    // the extracted text may be spaced or broken otherwise, so both sides are treated alike.
    const QString text = PdfText::of(pdf).simplified();
    EXPECT_TRUE(text.contains(title.simplified())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Your answer: ") + answerRow().join(u' '))) << text.toStdString();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    // Another ending is refused with what to do; Cancel writes nothing.
    dialogs.choose(folder(QStringLiteral("music.txt"))).press(Dialogs::Ok).cancel();
    score()->SaveMusic->click();
    score()->SaveMusic->click();
    processEvents();
    EXPECT_FALSE(QFile::exists(folder(QStringLiteral("music.txt"))));
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].contains(".pdf"));

    // A link planted under the name is not written through.
    const QString other = folder(QStringLiteral("other.txt"));
    {
        // The inner block closes the file, so its content is on disk before the link to it is
        // used.
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("kept") == 4);
    }
    const QString link = folder(QStringLiteral("link.pdf"));
    ASSERT_TRUE(QFile::link(other, link));
    dialogs.choose(link).press(Dialogs::Ok);
    score()->SaveMusic->click();
    processEvents();
    ASSERT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Error);
    QFile kept(other);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The error message alone would not prove that nothing was written, so the target's content is
    // read back, and the link must still be a link and not have been replaced by a file.
    EXPECT_EQ(kept.readAll(), "kept");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

// Printed on the default printer: a cups-pdf queue, read back.
TEST_F(MusicTest, TheMusicPrintsOnTheDefaultPrinter)
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        GTEST_SKIP() << "no default printer; scripts/start-cups.sh sets up CUPS with a PDF queue";
    if (!printer.makeAndModel().contains(QStringLiteral("PDF"), Qt::CaseInsensitive))
        GTEST_SKIP() << "the default printer " << printer.printerName().toStdString() << " is not a cups-pdf queue";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // A title found in no other printout.
    const QString marker = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString title = QStringLiteral("C  Maj  I, ii, IV, V, vi  ") + marker;
    writeQuestions(title);
    const QString outFolder = PdfText::cupsPdfOutputFolder();
    // Listed before printing, so that only files that appear afterwards are opened and searched.
    const QStringList before = QDir(outFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    TfrmFilePlayer& w = checked(2);
    key(w.ShowRes, Qt::Key_M);
    ASSERT_TRUE(scoreShown());
    score()->PrintMusic->click();
    processEvents();
    ASSERT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(' ').toStdString();

    QString text;
    QString found;
    QElapsedTimer waited;
    waited.start();
    // The queue prints in its own time after the click returns, so the folder is looked at about
    // every quarter of a second for up to 90 seconds. A file found half written does no harm: its
    // text lacks the marker, and it is read again on the next round because only the names in
    // `before` are passed over.
    while (found.isEmpty() && waited.elapsed() < 90000) {
        for (const QString& name : QDir(outFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            const QString candidate = QDir(outFolder).filePath(name);
            if (before.contains(name))
                continue;
            if (const QString t = PdfText::of(candidate).simplified(); t.contains(marker)) {
                found = candidate;
                text = t;
            }
        }
        if (found.isEmpty())
            QThread::msleep(250);
    }
    ASSERT_FALSE(found.isEmpty()) << "no PDF with the music's title appeared in " << outFolder.toStdString();
    EXPECT_TRUE(text.contains(title.simplified())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Your answer: ") + answerRow().join(u' '))) << text.toStdString();
    // Removes the test's own printout and no other. If none was found, the assertion above has
    // already ended the test.
    QFile::remove(found);
}
