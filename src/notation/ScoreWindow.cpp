/*
 * Puts the score's bars above a row of option boxes and buttons. Toggling a box sends all three
 * options to the view; a chosen bar goes out as a signal together with the options of that moment.
 * Print and save are passed on as signals, so the work is left to whoever connects to them.
 */
#include "notation/ScoreWindow.h"

#include "notation/ScoreBarView.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

ScoreWindow::ScoreWindow(QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("ScoreWindow"));
    view_ = new ScoreBarView(this);
    view_->setObjectName(QStringLiteral("ScoreBars"));
    //: the picture of the music, as a screen reader names it
    view_->setAccessibleName(tr("Score"));
    view_->setMinimumSize(320, 160);

    // The handler reads all three boxes through options(), so no box may be toggled before the
    // last one is made.
    auto box = [this](const char* name, const QString& caption) {
        auto* b = new QCheckBox(caption, this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QCheckBox::toggled, this, [this] { view_->setOptions(options()); });
        return b;
    };
    StrongBass = box("StrongBass", tr("Bring Out the &Bass"));
    StrongSoprano = box("StrongSoprano", tr("Bring Out the &Soprano"));
    HideInner = box("HideInner", tr("&Hide the Inner Voices"));

    auto* options = new QHBoxLayout;
    options->addWidget(StrongBass);
    options->addWidget(StrongSoprano);
    options->addWidget(HideInner);
    options->addStretch();
    PrintMusic = new QPushButton(tr("&Print"), this);
    PrintMusic->setObjectName(QStringLiteral("PrintMusic"));
    SaveMusic = new QPushButton(tr("Sa&ve..."), this);
    SaveMusic->setObjectName(QStringLiteral("SaveMusic"));
    options->addWidget(PrintMusic);
    options->addWidget(SaveMusic);
    connect(PrintMusic, &QPushButton::clicked, this, &ScoreWindow::printClicked);
    connect(SaveMusic, &QPushButton::clicked, this, &ScoreWindow::saveClicked);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(options);

    // this-> is needed because the local layout named options hides the method.
    connect(view_, &ScoreBarView::barChosen, this, [this](int bar) { emit barChosen(bar, this->options()); });
    // At least 640 by 240 for the bars, and 48 more for the row below: a hint of 500 by 300 gives
    // 640 by 348.
    resize(view_->sizeHint().expandedTo(QSize(640, 240)) + QSize(0, 48));
}

ScoreOptions ScoreWindow::options() const
{
    // Filled by position, so the order must match the fields of ScoreOptions.
    return {StrongBass->isChecked(), StrongSoprano->isChecked(), HideInner->isChecked()};
}

void ScoreWindow::showScore(const QString& title, const Score::Model& model, const ScoreNames& names)
{
    // Stored as given, before setNames reads it, so that a later change of names can build the
    // caption afresh.
    title_ = title;
    // Before the model: showing it tells a screen reader its first bar.
    setNames(names);
    view_->showScore(model);
    // The bars take the keys (and a screen reader's attention) first.
    view_->setFocus();
}

void ScoreWindow::setNames(const ScoreNames& names)
{
    setWindowTitle(tr("The Music: %1").arg(names.title(title_).simplified()));
    view_->setNames(names);
}

void ScoreWindow::keyPressEvent(QKeyEvent* event)
{
    // Keypad aside, Escape with a modifier goes on to the base class. Hiding leaves the score and
    // the boxes as they are.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}
