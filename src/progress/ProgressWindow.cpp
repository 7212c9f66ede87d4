/*
 * Shows the progress record on tabbed pages and picks practice questions from it. The constructor
 * builds the widgets without reading anything; refresh() then flushes the link, opens the store
 * through openRecord(), reads the file list and a confusion table per period into tables_, and
 * lets the show methods fill the widgets. A change of confusion period therefore redraws from
 * tables_, while a change of plot level queries the database again. pickWeakSpots() takes the same
 * flush-then-open path but reports failure by throwing, and showReasons() lists the reasons for
 * the picks it is given.
 */
#include "ProgressWindow.h"

#include "AccuracyPlot.h"
#include "ConfusionHeatmap.h"
#include "ConfusionLegend.h"
#include "HeaderFit.h"
#include "LevelName.h"
#include "ProgressLink.h"
#include "ProgressStore.h"
#include "RomanChord.h"
#include "answering/ChordTables.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

QTableWidget* readOnlyTable(int columns, const QStringList& headers, const QString& name)
{
    auto* t = new QTableWidget(0, columns);
    t->setObjectName(name);
    t->setAccessibleName(name);
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next widget instead of walking through its cells; the arrow
    // keys still move inside it.
    t->setTabKeyNavigation(false);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    HeaderFit::keepLabelsWhole(t->horizontalHeader());
    return t;
}

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Replaces the default flags of an item, so editing, dragging and dropping are off while
    // selection still works.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Expects a value already scaled to 0..100 and rounds it to a whole number: 66.67 gives "67%". A
// fraction such as ConfusionTable::accuracy() must be multiplied by 100 first.
QString percent(double value) { return QStringLiteral("%1%").arg(qRound(value)); }

}

// The link is kept by reference, so it must outlive the window. The pages stay empty until
// refresh() is called.
ProgressWindow::ProgressWindow(ProgressLink& link, QWidget* parent) : QDialog(parent), link_(link)
{
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(tr("My Progress"));

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("ProgressTabs"));
    //: a page of the progress window
    tabs->addTab(buildWhereIAm(), tr("&Where I am"));
    //: a page of the progress window
    tabs->addTab(buildChords(), tr("C&hord by chord"));
    //: a page of the progress window
    tabs->addTab(buildConfusions(), tr("Con&fusions"));
    //: a page of the progress window
    tabs->addTab(buildOverTime(), tr("&Over time"));

    status = new QLabel;
    status->setObjectName(QStringLiteral("ProgressStatus"));
    status->setWordWrap(true);
    reasons = new QLabel;
    reasons->setObjectName(QStringLiteral("WeakSpotReasons"));
    reasons->setWordWrap(true);
    reasons->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reasons->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Sixteen reasons scroll in a few lines rather than push the window
    // off the screen.
    reasonsArea = new QScrollArea;
    reasonsArea->setObjectName(QStringLiteral("WeakSpotReasonsArea"));
    reasonsArea->setWidget(reasons);
    reasonsArea->setWidgetResizable(true);
    reasonsArea->setFrameShape(QFrame::NoFrame);
    reasonsArea->setMaximumHeight(4 * fontMetrics().lineSpacing() + 8);
    // Takes no room until showReasons() has something to put in it.
    reasonsArea->hide();

    practise = new QPushButton(tr("&Practise Weak Spots"));
    practise->setObjectName(QStringLiteral("PractiseWeakSpots"));
    exportButton = new QPushButton(tr("&Export CSV..."));
    exportButton->setObjectName(QStringLiteral("ExportCsv"));
    auto* close = new QPushButton(tr("&Close"));
    close->setObjectName(QStringLiteral("CloseProgress"));
    connect(practise, &QPushButton::clicked, this, [this] { link_.practiseWeakSpots(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { link_.exportCsv(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(practise);
    buttons->addWidget(exportButton);
    buttons->addStretch();
    buttons->addWidget(close);
    // The widgets above were made without a parent. Adding them to this window's layout gives them
    // one, so Qt deletes them with the window.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(reasonsArea);
    layout->addWidget(status);
    layout->addLayout(buttons);
    // Within the screen, less a title bar and a panel: on 1024 x 768 the
    // buttons must stay on it.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    QSize size(760, 700);
    // With no screen known the size stays 760 x 700. With an available area of 1024 x 740 the
    // bound is 1008 x 680, giving 760 x 680.
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 60));
    // The minimum is applied last, so it wins over the screen bound: the contents are not squeezed
    // below what they need.
    resize(size.expandedTo(minimumSizeHint()));
}

// Destroying store_ needs ProgressStore as a complete type, which it is here through its include.
ProgressWindow::~ProgressWindow() = default;

QWidget* ProgressWindow::buildWhereIAm()
{
    auto* page = new QWidget;
    files = readOnlyTable(6,
                          {//: a column header of the question files practised
                           tr("Question file"),
                           //: a column header: the level of a question file
                           tr("Level"),
                           //: a column header of the question files practised
                           tr("Last score"),
                           //: a column header: the best score of a question file
                           tr("Best"),
                           //: a column header of the question files practised
                           tr("Last practised"),
                           //: a column header of the question files practised
                           tr("Questions checked")},
                          tr("Question files practised"));
    continueButton = new QPushButton(tr("Co&ntinue"));
    continueButton->setObjectName(QStringLiteral("ContinueLast"));
    connect(continueButton, &QPushButton::clicked, this, [this] { link_.continueLast(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(files, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(continueButton);
    layout->addLayout(row);
    return page;
}

// The 5 is a starting count: showChords() sets the columns from kPeriods.size() and may add one
// for inversions.
QWidget* ProgressWindow::buildChords()
{
    auto* page = new QWidget;
    //: a column header
    QStringList headers{tr("Chord played")};
    for (auto p : kPeriods) {
        QString name = ProgressQueries::periodName(p);
        // Turns "the last 7 days" into "The last 7 days" for a header. The name must not be empty,
        // since its first character is accessed unchecked.
        name[0] = name[0].toUpper();
        headers << name;
    }
    chords = readOnlyTable(5, headers, tr("Accuracy chord by chord"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(chords);
    return page;
}

QWidget* ProgressWindow::buildConfusions()
{
    auto* page = new QWidget;
    confusionPeriod = new QComboBox;
    confusionPeriod->setObjectName(QStringLiteral("ConfusionPeriod"));
    for (auto p : kPeriods)
        confusionPeriod->addItem(ProgressQueries::periodName(p));
    // Starts on the last period, the one whose table showChords() treats as all time; the order of
    // kPeriods matters to both.
    confusionPeriod->setCurrentIndex(int(kPeriods.size()) - 1);
    auto* label = new QLabel(tr("&Answers of:"));
    label->setBuddy(confusionPeriod);
    // Connected after the box is filled and its index set. Those steps emit the same signal, and
    // showConfusions() would then use heatmap and largest before they exist.
    connect(confusionPeriod, &QComboBox::currentIndexChanged, this, [this] { showConfusions(); });
    heatmap = new ConfusionHeatmap;
    legend = new ConfusionLegend;
    auto* other = new QLabel(ConfusionLegend::otherExplained() + u'.');
    other->setObjectName(QStringLiteral("OtherExplained"));
    other->setWordWrap(true);
    largest = new QLabel;
    largest->setObjectName(QStringLiteral("LargestConfusions"));
    largest->setWordWrap(true);
    largest->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Must follow setTextInteractionFlags(), which sets a focus policy of its own. Strong focus
    // lets Tab reach the text so that it can be selected from the keyboard.
    largest->setFocusPolicy(Qt::StrongFocus);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(confusionPeriod);
    row->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row);
    layout->addWidget(heatmap, 1);
    layout->addWidget(legend);
    layout->addWidget(other);
    layout->addWidget(largest);
    return page;
}

QWidget* ProgressWindow::buildOverTime()
{
    auto* page = new QWidget;
    plotLevel = new QComboBox;
    plotLevel->setObjectName(QStringLiteral("PlotLevel"));
    auto* label = new QLabel(tr("&Level:"));
    label->setBuddy(plotLevel);
    // The box is still empty here; refresh() fills it with signals blocked, so this answers a
    // choice made by the user.
    connect(plotLevel, &QComboBox::currentIndexChanged, this, [this] { showPlot(); });
    plot = new AccuracyPlot;
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(plotLevel);
    row->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row);
    layout->addWidget(plot, 1);
    return page;
}

// Makes the store on first use and keeps it for later calls. On failure the reason is left in the
// status label, from where pickWeakSpots() takes the text it throws.
bool ProgressWindow::openRecord()
{
    if (!store_)
        store_ = std::make_unique<ProgressStore>(link_.readerOptions());
    const QString problem = store_->open();
    // Asked after open(), which may set the notice, and shown at once below, because the store
    // hands it out a single time.
    const QString notice = store_->takeNotice();
    if (!problem.isEmpty()) {
        status->setText(tr("The progress record %1 cannot be read: %2.")
                            .arg(QDir::toNativeSeparators(link_.databasePath()), problem));
        return false;
    }
    // Usually empty, which also clears an error left by an earlier attempt.
    status->setText(notice);
    return true;
}

// Rereads the whole record and redraws every page. May be called repeatedly, and calls itself when
// a damaged file has been replaced.
void ProgressWindow::refresh()
{
    link_.flush();
    if (!openRecord()) {
        // Cleared before the show methods run, because showChords() and showConfusions() read
        // tables_; otherwise figures from an earlier successful read would stay on screen.
        tables_ = {};
        showFiles({});
        showChords();
        showConfusions();
        plot->setPoints({});
        return;
    }
    const ProgressQueries q(store_->database());
    showFiles(q.whereIAm());
    // Day and sessions are fetched once, before the loop, so each period is counted against the
    // same values.
    const qint64 today = CheckRecord::dayNumber(link_.now());
    const QList<qint64> sessions = link_.sessionIds();
    for (size_t i = 0; i < kPeriods.size(); ++i)
        tables_[i] = q.confusions(kPeriods[i], today, sessions);
    showChords();
    showConfusions();

    // Clearing and refilling the box emits currentIndexChanged, and each signal would run a plot
    // query with a half-built list. The blocker lasts until the method returns, hence the explicit
    // showPlot() below.
    const QSignalBlocker quiet(plotLevel);
    // Read before clear() loses it. On the first run the box is empty and the invalid value
    // converts to 0, the data of "All levels".
    const int chosen = plotLevel->currentData().toInt();
    plotLevel->clear();
    plotLevel->addItem(tr("All levels"), 0);
    for (int level : q.levels())
        plotLevel->addItem(LevelName::of(level), level);
    // If the chosen level is no longer in the record, findData() gives -1 and max() turns that
    // into index 0, "All levels".
    plotLevel->setCurrentIndex(std::max(0, plotLevel->findData(chosen)));
    showPlot();
    // A page damaged since the record was opened: set aside as at open,
    // and the new record shown.
    if (!q.lastError().isEmpty() && store_->setAsideIfDamaged()) {
        // Starts over because q and the pages just filled came from the file set aside. The return
        // keeps q's old error from overwriting the status text written by the second run.
        refresh();
        return;
    }
    if (!q.lastError().isEmpty())
        status->setText(tr("Part of the progress record could not be read: %1").arg(q.lastError()));
}

// Scores arrive as percentages, unlike the accuracies in showChords(). setItem() deletes the item
// it replaces, and a smaller row count drops the surplus rows, so repeated calls leave nothing
// behind.
void ProgressWindow::showFiles(const std::vector<ProgressQueries::FileProgress>& list)
{
    files->setRowCount(int(list.size()));
    const QLocale locale;
    for (int r = 0; r < int(list.size()); ++r) {
        const auto& f = list[size_t(r)];
        files->setItem(r, 0, cell(f.file));
        files->setItem(r, 1, cell(LevelName::ofFile(f.file)));
        files->setItem(r, 2, cell(percent(f.lastScore)));
        files->setItem(r, 3, cell(percent(f.bestScore)));
        files->setItem(r, 4, cell(locale.toString(f.lastDate, QLocale::ShortFormat)));
        files->setItem(r, 5, cell(QString::number(f.checked)));
    }
    // The first entry is taken as the file to continue with, so the order of the list matters. An
    // empty list disables the button.
    lastFile_ = list.empty() ? QString() : list.front().file;
    continueButton->setEnabled(!lastFile_.isEmpty());
    continueButton->setToolTip(lastFile_.isEmpty() ? QString() : tr("Open %1").arg(lastFile_));
    // Gives screen readers the file name that the tooltip shows, and clears it along with the
    // tooltip.
    continueButton->setAccessibleDescription(continueButton->toolTip());
}

void ProgressWindow::showChords()
{
    // The chords the course plays, in the table's order; one a row.
    chords->setRowCount(ConfusionTable::kChords);
    for (int c = 0; c < ConfusionTable::kChords; ++c) {
        chords->setItem(c, 0, cell(ConfusionTable::columnName(c)));
        for (size_t p = 0; p < kPeriods.size(); ++p) {
            const ConfusionTable& t = tables_[p];
            // Two right out of 3 reads "67% of 3". A chord with no answers gets a dash, so that it
            // is not mistaken for one answered wrong each time.
            const int n = t.total(c);
            chords->setItem(c, int(p) + 1,
                            cell(n == 0 ? QStringLiteral("-")
                                        : tr("%1 of %2").arg(percent(100 * t.accuracy(c))).arg(n)));
        }
    }
    // A record of plain chords has no inversions to tell apart; its page
    // stays as it was.
    const ConfusionTable& all = tables_.back();
    // Serves both as the number of plain columns and, counting from 0, as the index of the extra
    // one. When figured is false, the smaller column count removes an inversion column left by an
    // earlier record.
    const int plainColumns = int(kPeriods.size()) + 1;
    chords->setColumnCount(all.figured ? plainColumns + 1 : plainColumns);
    if (!all.figured)
        return;
    //: a column header
    chords->setHorizontalHeaderItem(plainColumns, new QTableWidgetItem(tr("Wrong inversion, all time")));
    // Repeated because the extra column's header did not exist when readOnlyTable() first did
    // this.
    HeaderFit::keepLabelsWhole(chords->horizontalHeader());
    for (int c = 0; c < ConfusionTable::kChords; ++c)
        chords->setItem(c, plainColumns,
                        cell(all.total(c) == 0 ? QStringLiteral("-")
                                               : QString::number(all.wrongInversion[size_t(c)])));
}

void ProgressWindow::showConfusions()
{
    // A box without a selection reports -1, which becomes 0, so the index into tables_ stays in
    // range.
    const int i = std::clamp(confusionPeriod->currentIndex(), 0, int(kPeriods.size()) - 1);
    const ConfusionTable& t = tables_[size_t(i)];
    heatmap->setTable(t);
    const QString period = ProgressQueries::periodName(kPeriods[size_t(i)]);
    QStringList lines;
    for (const auto& c : t.largest(3))
        lines << (kPeriods[size_t(i)] == ProgressQueries::Period::AllTime
                      //: %1 is a confusion, "V answered as IV: 3 of 10"
                      ? tr("%1 over all time").arg(ConfusionTable::describe(c))
                      //: %1 is a confusion, "V answered as IV: 3 of 10"; %2 a period, "the last 7 days"
                      : tr("%1 in %2").arg(ConfusionTable::describe(c), period));
    largest->setText(lines.isEmpty() ? tr("No confusions in %1.").arg(period)
                                     : tr("Largest confusions:\n") + lines.join(u'\n'));
}

// Runs on each change of level, so it checks the store itself: there is none before the first
// refresh(), and it may be closed after a failed open. The plot is then emptied.
void ProgressWindow::showPlot()
{
    if (!store_ || !store_->isOpen()) {
        plot->setPoints({});
        return;
    }
    plot->setPoints(ProgressQueries(store_->database()).overTime(plotLevel->currentData().toInt()));
}

// Empty before the first refresh() and when no file has been practised.
QString ProgressWindow::lastFile() const { return lastFile_; }

// Throws std::runtime_error when the record cannot be opened, so the caller must catch it. The
// status label changes as a side effect, just as in refresh().
std::vector<WeakSpotPicker::Pick> ProgressWindow::pickWeakSpots(const QString& courseFolder, std::uint32_t seed)
{
    link_.flush();
    if (!openRecord())
        throw std::runtime_error(status->text().toStdString());
    const ProgressQueries q(store_->database());
    // The course files reached, of both courses: up to the highest one
    // practised.
    QStringList practised;
    for (const auto& f : q.whereIAm())
        practised << f.file;
    const WeakSpotPicker::Reached reached = WeakSpotPicker::reached(practised);
    QSet<QString> avoid;
    // Questions asked most recently go into the avoid set, keyed by file and row together, since a
    // row number alone repeats from file to file.
    for (const auto& [file, row] : q.lastQuestions(WeakSpotPicker::kAvoidLast))
        avoid.insert(WeakSpotPicker::questionKey(file, row));
    const WeakSpotPicker picker(q.recentAnswers(WeakSpotPicker::kRecent, WeakSpotPicker::kScan));
    std::vector<WeakSpotPicker::Candidate> candidates = WeakSpotPicker::courseQuestions(courseFolder, reached.firstCourse);
    // The returned vector lives for the whole loop, so its elements can be moved out rather than
    // copied.
    for (auto& c : WeakSpotPicker::secondCourseQuestions(courseFolder, reached.secondCourse))
        candidates.push_back(std::move(c));
    return picker.pick(candidates, avoid, seed);
}

void ProgressWindow::showReasons(const std::vector<WeakSpotPicker::Pick>& picks)
{
    // Numbered as the set's titles are: the questions play shuffled.
    QStringList lines;
    for (size_t i = 0; i < picks.size(); ++i) {
        const QString& title = picks[i].question.title;
        // A title that yields no key is shown as C instead of failing.
        const auto key = ChordTables::keyForTitle(title).value_or(ChordTables::Key::C);
        //: %2 is a key, "G"; %3 its mode as the program's chord symbol, Maj or min
        lines << tr("Weak spot %1 (%2 %3): %4")
                     .arg(i + 1)
                     .arg(ChordTables::titlePrefix(key).trimmed(),
                          ChordTables::isMinorTitle(title) ? QStringLiteral("min") : QStringLiteral("Maj"),
                          picks[i].reason);
    }
    // The lines are joined on after both arg() calls, which keeps their text out of the
    // placeholder search.
    reasons->setText(tr("WeakSpots was written and opened. Why these questions, by the number in each "
                                    "title (counted over your last %1 answers to each chord, where the Confusions "
                                    "page counts every answer of its period; a chord answered right %2 times "
                                    "running counts no more):\n")
                         .arg(WeakSpotPicker::kRecent)
                         .arg(WeakSpotPicker::kClearRun)
                     + lines.join(u'\n'));
    reasonsArea->show();
}
