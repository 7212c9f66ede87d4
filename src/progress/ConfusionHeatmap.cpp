/*
 * Fills a table of twelve rows and thirteen columns with one item per pair of chord played and
 * chord answered, and paints the cells with its own delegate. setTable turns the counts into text,
 * background colour, spoken text and an outline flag, all kept as roles on the item; the delegate
 * reads back what it draws, so the two meet only in those roles. The colours come from scaleAt and
 * shade, which the legend calls as well, so a change there moves both. The constructor ends with
 * an empty table, so every cell has an item from the start.
 */
#include "ConfusionHeatmap.h"

#include "ConfusionLegend.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <array>
#include <cmath>

namespace {

// Set by setTable and read by CellPainter: true where row and column are the same chord.
constexpr int kOutlineRole = Qt::UserRole + 1;

// Viridis at nine even steps; between them the colour is interpolated.
constexpr std::array<QRgb, 9> kViridis = {0x440154, 0x472d7b, 0x3b528b, 0x2c728e, 0x21918c,
                                          0x28ae80, 0x5ec962, 0xaddc30, 0xfde725};

// Paints a cell: its shade, its two lines of text in a colour that reads on
// it, and an outline round the right answers.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        const QColor fill = index.data(Qt::BackgroundRole).value<QColor>();
        // The base class's paint is not called, so the background, the text and the focus mark all
        // have to be drawn here.
        p->fillRect(option.rect, fill);
        // Black on the light half of the scale, white on the dark half.
        const double luma = 0.2126 * fill.redF() + 0.7152 * fill.greenF() + 0.0722 * fill.blueF();
        // The middle colour, 0x21918c, comes to about 0.47 and takes white text; the next,
        // 0x28ae80, comes to about 0.56 and takes black.
        const bool dark = luma < 0.5;
        p->setPen(dark ? Qt::white : Qt::black);
        p->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        if (index.data(kOutlineRole).toBool()) {
            QPen pen(dark ? Qt::white : Qt::black, 2);
            p->setPen(pen);
            // A pen two pixels wide straddles the edge it follows, so the rectangle is drawn in
            // far enough to keep the whole line inside this cell.
            p->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
        if (option.state & QStyle::State_HasFocus) {
            p->setPen(QPen(option.palette.highlight().color(), 3, Qt::DotLine));
            p->drawRect(option.rect.adjusted(2, 2, -3, -3));
        }
        p->restore();
    }
};

}

ConfusionHeatmap::ConfusionHeatmap(QWidget* parent) : QTableWidget(ConfusionTable::kChords, ConfusionTable::kChords + 1, parent)
{
    setObjectName(QStringLiteral("ConfusionHeatmap"));
    setAccessibleName(tr("Confusions"));
    setAccessibleDescription(tr("Rows: the chord played. Columns: the chord answered."));
    setItemDelegate(new CellPainter(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next widget; the arrow keys walk the cells.
    setTabKeyNavigation(false);
    QStringList names;
    for (int c = 0; c <= ConfusionTable::kOther; ++c)
        names << ConfusionTable::columnName(c);
    setHorizontalHeaderLabels(names);
    horizontalHeaderItem(ConfusionTable::kOther)->setToolTip(ConfusionLegend::otherExplained());
    // Rows are chords played, which have no "other": twelve names against the columns' thirteen.
    names.removeLast();
    setVerticalHeaderLabels(names);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setMinimumSectionSize(40);
    // Two lines of text a cell; small enough that the window fits a
    // 1024 x 768 screen.
    const int line = fontMetrics().height();
    verticalHeader()->setMinimumSectionSize(2 * line);
    setMinimumSize(13 * 40 + 40, ConfusionTable::kChords * 2 * line + line + 8);
    setTable(ConfusionTable{});
}

double ConfusionHeatmap::scaleAt(double share) { return std::sqrt(std::clamp(share, 0.0, 1.0)); }

QColor ConfusionHeatmap::shade(double share)
{
    const double at = scaleAt(share) * double(kViridis.size() - 1);
    // A share of 1 gives 8, which has no colour after it, so the index stops at 7 and t becomes 1:
    // the last colour exactly. A share of 0.25 gives 4, the fifth colour unmixed.
    const int i = std::min(int(at), int(kViridis.size()) - 2);
    const double t = at - i;
    const QColor a(kViridis[size_t(i)]);
    const QColor b(kViridis[size_t(i) + 1]);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor ConfusionHeatmap::greyed() { return QColor(0xd8, 0xd8, 0xd8); }

QColor ConfusionHeatmap::empty() const { return palette().color(QPalette::Base); }

QString ConfusionHeatmap::spoken(int played, int answered, int count, int of)
{
    const QString chord = ConfusionTable::columnName(played);
    // Tested first, or a chord never played would be read out as "none of 0".
    if (of == 0)
        return tr("%1 never played").arg(chord);
    const QString as = answered == ConfusionTable::kOther ? tr("no single chord")
                                                          : ConfusionTable::columnName(answered);
    if (count == 0)
        return tr("%1 answered as %2, none of %3").arg(chord, as).arg(of);
    return tr("%1 answered as %2, %3 of %4").arg(chord, as).arg(count).arg(of);
}

void ConfusionHeatmap::setTable(const ConfusionTable& table)
{
    for (int p = 0; p < ConfusionTable::kChords; ++p) {
        const int total = table.total(p);
        const bool few = total < kMinAnswers;
        for (int a = 0; a <= ConfusionTable::kOther; ++a) {
            const int count = table.counts[size_t(p)][size_t(a)];
            const double share = total > 0 ? double(count) / total : 0.0;
            // A share that rounds to 0% still shows it is there.
            const QString percent = count > 0 && qRound(100 * share) == 0 ? QStringLiteral("<1%")
                                                                           : QStringLiteral("%1%").arg(qRound(100 * share));
            auto* item = new QTableWidgetItem(count > 0 ? QStringLiteral("%1\n%2").arg(count).arg(percent) : QString());
            // Grey is chosen first, so the blank cells of a row with too few answers are grey too,
            // and shade sees only counts above 0.
            item->setData(Qt::BackgroundRole, few ? greyed() : count == 0 ? empty() : shade(share));
            item->setData(Qt::AccessibleTextRole, spoken(p, a, count, total) +
                                                      (few && total > 0 ? tr(", too few answers to tell")
                                                                        : QString()));
            item->setData(kOutlineRole, a == p);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The table takes ownership of the item and deletes the one it held in that place.
            setItem(p, a, item);
        }
    }
}
