/*
 * Shows the current question's score in a window and lets it be played bar by bar, printed or
 * saved. ShowMusicClick gathers the solution and the wrong bars, has ScoreBuilder make a model
 * from them and the question's MIDI file, and hands it to a score window that is created once and
 * then refilled. That window's signals come back here through runCommand. Printing and saving both
 * take their page from sheet, and both do nothing unless the score is visible. An event filter on
 * the solution row hides the score with it.
 */
#include "l10n/SourceText.h"
#include "app/MusicAid.h"

#include "app/AnswerKeyboard.h"
#include "app/ListeningAids.h"
#include "app/TfrmFilePlayer.h"
#include "controls/impgrid.h"
#include "notation/ScoreBuilder.h"
#include "notation/ScoreWindow.h"
#include "notation/VoiceAccent.h"
#include "files/CheckedFile.h"
#include "notation/ScoreBarView.h"
#include "playback/MidiFile.h"

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QEvent>
#include <QMenu>

namespace {

constexpr SourceText kCheckForMusic{"MusicAid", QT_TRANSLATE_NOOP("MusicAid", "Check the answer first. Then the music of the question can be shown.")};
constexpr SourceText kPdfOrPng{"MusicAid", QT_TRANSLATE_NOOP("MusicAid", "The music is saved as a PDF file (.pdf) or a PNG picture (.png): "
                                         "give the file name one of these endings.")};
// A picture wide enough to print or to show on a large screen.
constexpr int kPictureWidth = 1600;

}

MusicAid::MusicAid(TfrmFilePlayer& window)
    : QObject(&window), w_(window), solution_(window.DisplayAns)
{
    // After the aids, with the key as theirs: shown here, pressed through
    // the answer keys.
    ShowMusic = w_.Listening->Listen->addAction(tr("Show the &Music"));
    ShowMusic->setObjectName(QStringLiteral("ShowMusic"));
    ShowMusic->setShortcut(QKeySequence(Qt::Key_M));
    ShowMusic->setShortcutContext(Qt::WidgetShortcut);
    connect(ShowMusic, &QAction::triggered, this, [this] { w_.runCommand([this] { ShowMusicClick(); }); });
    // The keyboard has to be a child of the window by now; if none is found, the item still works
    // from the menu but the key is not connected.
    if (auto* keys = w_.findChild<AnswerKeyboard*>())
        connect(keys, &AnswerKeyboard::showMusicKey, this, [this] { w_.runCommand([this] { ShowMusicClick(); }); });
    // Whatever hides the solution hides its music.
    w_.DisplayAns->installEventFilter(this);
}

std::vector<int> MusicAid::wrongBars() const
{
    std::vector<int> wrong;
    for (int c = 1; c < w_.ShowRes->ColCount(); ++c)
        if (w_.DisplayAns->Cells(c, 0) != w_.ShowRes->Cells(c, 0))
            wrong.push_back(c);
    return wrong;
}

void MusicAid::ShowMusicClick()
{
    if (!w_.mmPlayer->isEnabled())
        return;
    // Only beside the solution row: the numerals are the solution, and the
    // row's hiding is what closes the score again.
    if (w_.DisplayAns->isHidden()) {
        w_.dialogs().message({Dialogs::Kind::Information, {}, kCheckForMusic, Dialogs::Ok, std::nullopt});
        return;
    }
    // The question table is one column ahead of the bars: bar 0 is read from column 1, bar 1 from
    // column 2.
    QStringList solution;
    for (int c = 0; c < w_.ShowRes->ColCount(); ++c)
        solution << w_.QuestAns->Cells(c + 1, w_.state.CurrentRow);
    const Score::Model model =
        ScoreBuilder::build(MidiFile::load(w_.mmPlayer->FileName()), w_.state.CurrentTitle, solution, wrongBars());
    // Connected only on creation, since connecting at each showing would play a clicked bar
    // several times. The QPointer turns null if the window is destroyed, and the next call then
    // makes a new one.
    if (!score_) {
        score_ = new ScoreWindow(&w_);
        connect(score_, &ScoreWindow::barChosen, this,
                [this](int bar, const ScoreOptions& options) { w_.runCommand([=, this] { playBar(bar, options); }); });
        connect(score_, &ScoreWindow::printClicked, this, [this] { w_.runCommand([this] { PrintMusicClick(); }); });
        connect(score_, &ScoreWindow::saveClicked, this, [this] { w_.runCommand([this] { SaveMusicClick(); }); });
    }
    score_->showScore(w_.state.CurrentTitle, model, ScoreNames(w_.shownNames()));
    score_->show();
    score_->raise();
    score_->activateWindow();
}

void MusicAid::namesChanged()
{
    if (score_)
        score_->setNames(ScoreNames(w_.shownNames()));
}

void MusicAid::playBar(int bar, const ScoreOptions& options)
{
    // hearBar keeps its own checks and cuts the bar; the function passed in only changes the
    // loudness of that excerpt.
    w_.Listening->hearBar(bar, [options](const MidiFile& song) { return VoiceAccent::louder(song, options); });
}

// The page as the window shows it: the score's numerals are in the
// student's names, so its title and answer are too.
ScoreSheet MusicAid::sheet() const
{
    QStringList answer;
    for (int c = 0; c < w_.ShowRes->ColCount(); ++c) {
        const QString cell = w_.ShowRes->Cells(c, 0).trimmed();
        answer << (cell.isEmpty() ? QStringLiteral("-") : w_.shownChord(cell).trimmed());
    }
    // Reads the score window without a null check, so callers test score_ first.
    return {score_->view()->names().title(w_.state.CurrentTitle), tr("Your answer: %1").arg(answer.join(u' ')),
            score_->view()->scoreLayout()};
}

void MusicAid::PrintMusicClick()
{
    if (!score_ || score_->isHidden())
        return;
    const ScoreSheet page = sheet();
    // The page is captured by reference and lives only until this method returns, so it must be
    // drawn within the call.
    w_.printer().printPage(page.title.simplified(), [&page](QPainter& p, const QRectF& area, double dpi) {
        page.draw(p, area, dpi);
    });
}

void MusicAid::SaveMusicClick()
{
    if (!score_ || score_->isHidden())
        return;
    const auto path = w_.dialogs().saveFile({tr("Save the Music"),
                                             tr("PDF files (*.pdf);;PNG pictures (*.png)"),
                                             w_.userFolder(), QStringLiteral("music.pdf")});
    if (!path)
        return;
    // Lower-cased, so "Song.PDF" counts as a PDF. A name without an ending gets the message, and
    // nothing is written.
    const QString suffix = QFileInfo(*path).suffix().toLower();
    // The whole file is made in memory first, so a picture that fails leaves an existing file
    // untouched.
    QByteArray bytes;
    if (suffix == QLatin1String("pdf")) {
        bytes = sheet().pdf();
    } else if (suffix == QLatin1String("png")) {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !sheet().image(kPictureWidth).save(&buffer, "PNG"))
            throw std::runtime_error(tr("The picture of the music could not be made.").toStdString());
    } else {
        w_.dialogs().message({Dialogs::Kind::Information, {}, kPdfOrPng, Dialogs::Ok, std::nullopt});
        return;
    }
    // Never through a link: the folder may be shared.
    CheckedFile::replace(*path, bytes);
}

bool MusicAid::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == solution_ && e->type() == QEvent::Hide && score_)
        score_->hide();
    // False lets the row handle its own event as usual.
    return false;
}
