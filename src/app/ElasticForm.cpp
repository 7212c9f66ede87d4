/*
 * Scales a form's widgets from one recorded snapshot of rectangles, fonts and grid sizes.
 * captureDesign() walks the client's child tree into items_ and puts the event filter on the
 * client; each later Resize event runs applyScale(), which writes scaled figures to the widgets
 * and leaves items_ as it was. The snapshot must therefore be taken while the form stands at its
 * design size. setDesignFont() changes a recorded font without recording everything again.
 */
#include "app/ElasticForm.h"

#include "controls/StringGrid.h"
#include "controls/impgrid.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QMainWindow>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>

ElasticForm::ElasticForm(QWidget* form, QSize designClient)
    : QObject(form), form_(form), design_(designClient)
{
    Q_ASSERT(form);
    Q_ASSERT(designClient.width() > 0 && designClient.height() > 0);
    form->window()->setMaximumSize(kMaximumWindow);
}

QWidget* ElasticForm::client() const
{
    // Once captured, the client stays the same widget until it is destroyed; the QPointer then
    // turns null and the form is asked again.
    if (client_)
        return client_;
    if (auto* main = qobject_cast<QMainWindow*>(form_.data()); main && main->centralWidget())
        return main->centralWidget();
    return form_;
}

int ElasticForm::scaleLength(int value, int actual, int design)
{
    // round(v * a / d) = floor((2va + d) / 2d) for 2va >= 0, mirrored below
    // zero; in 64 bits, so that no product of pixel figures can overflow.
    const std::int64_t twice = 2 * std::int64_t(value) * actual;
    const std::int64_t d = design;
    // Integer division drops towards zero, so a negative value is rounded as a positive one and
    // negated. With actual 3 and design 2, value 5 gives (30 + 2) / 4 = 8, and -5 gives -8.
    const std::int64_t q = twice >= 0 ? (twice + d) / (2 * d) : -((-twice + d) / (2 * d));
    return int(q);
}

bool ElasticForm::isContainer(const QWidget* w)
{
    // Tested before the property, so a widget with a layout is not entered even when it is marked
    // as a container.
    if (w->layout())
        return false;  // its layout places the children
    if (w->property(kContainerProperty).toBool())
        return true;
    // Compared exactly, where qobject_cast would also accept derived classes: a subclass with its
    // own meta-object is a composite and is not entered.
    const QMetaObject* mo = w->metaObject();
    return mo == &QWidget::staticMetaObject || mo == &QFrame::staticMetaObject
        || mo == &QGroupBox::staticMetaObject;
}

void ElasticForm::captureDesign()
{
    QWidget* c = client();
    if (client_ != c) {
        if (client_)
            client_->removeEventFilter(this);
        client_ = c;
        client_->installEventFilter(this);
    }
    items_.clear();
    collect(c);
    captured_ = true;
}

void ElasticForm::collect(QWidget* parent)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Skipping a widget here skips its whole subtree too.
        if (!w || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_"))
            || w->property(kIgnoreProperty).toBool())
            continue;
        // The parent is recorded before its children, so applyScale() sets its font first, and a
        // font the children inherit is in place when theirs are compared. record() appends exactly
        // one item, which back() must read before the recursion adds more.
        record(w);
        if (!items_.back().grid && isContainer(w))
            collect(w);
    }
}

void ElasticForm::record(QWidget* w)
{
    Item item;
    item.widget = w;
    item.rect = w->geometry();
    item.font = w->font();
    const QVariant fixed = w->property(kFixedHeightProperty);
    if (fixed.isValid())
        item.fixedHeight = fixed.toInt();
    if (auto* grid = qobject_cast<StringGrid*>(w)) {
        GridDesign g;
        g.defaultColWidth = grid->DefaultColWidth();
        g.defaultRowHeight = grid->DefaultRowHeight();
        for (int c = 0; c < grid->ColCount(); ++c)
            g.colWidths.push_back(grid->ColWidths(c));
        for (int r = 0; r < grid->RowCount(); ++r)
            g.rowHeights.push_back(grid->RowHeights(r));
        if (auto* imp = qobject_cast<Timpgrid*>(grid))
            g.fixedFont = imp->FixedFont();
        item.grid = std::move(g);
    }
    items_.push_back(std::move(item));
}

QFont ElasticForm::scaledFont(const QFont& f, QSize client) const
{
    // The smaller ratio, compared exactly: cw/dw <= ch/dh <=> cw*dh <= ch*dw.
    const bool widthSmaller = std::int64_t(client.width()) * design_.height()
        <= std::int64_t(client.height()) * design_.width();
    // With a 643 x 419 design and a 1286 x 419 client, 1286 * 419 exceeds 419 * 643, so the height
    // is chosen and 419 / 419 leaves the font unchanged.
    const int actual = widthSmaller ? client.width() : client.height();
    const int design = widthSmaller ? design_.width() : design_.height();

    QFont scaled = f;
    // QFont reports -1 for the unit it was not set in, so this picks the unit. The floor of 1 is
    // needed because Qt refuses a pixel size of 0.
    if (f.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, scaleLength(f.pixelSize(), actual, design)));
    else if (f.pointSizeF() > 0)
        scaled.setPointSizeF(f.pointSizeF() * actual / design);
    return scaled;
}

namespace {

// Scales a run of cell sizes so that every cell edge is rounded, not every
// size: the sizes then add up to the rounded scaled total and the cells keep
// filling the row however the single sizes round. Cells beyond the recorded
// ones (a file loaded since) count with the design default.
template <typename Set>
void scaleRun(int count, const std::vector<int>& sizes, int sizeDefault, int actual, int design,
              Set set)
{
    int before = 0;  // design position of the cell's leading edge
    for (int i = 0; i < count; ++i) {
        const int size = i < int(sizes.size()) ? sizes[size_t(i)] : sizeDefault;
        // Three cells of 5 at 3 / 2 have edges 0, 8, 15 and 23, so they become 8, 7 and 8.
        // Rounding each size alone would give 8 + 8 + 8 = 24.
        const int lead = ElasticForm::scaleLength(before, actual, design);
        const int trail = ElasticForm::scaleLength(before + size, actual, design);
        set(i, trail - lead);
        before += size;
    }
}

}  // namespace

void ElasticForm::scaleGrid(QWidget* w, const GridDesign& g, QSize client) const
{
    // The cast holds because record() fills a GridDesign only for a widget that qobject_cast found
    // to be a StringGrid.
    auto* grid = static_cast<StringGrid*>(w);
    const int cw = client.width(), ch = client.height();
    const int dw = design_.width(), dh = design_.height();
    // A new default resets the single sizes, so it goes first.
    grid->setDefaultColWidth(scaleLength(g.defaultColWidth, cw, dw));
    grid->setDefaultRowHeight(scaleLength(g.defaultRowHeight, ch, dh));
    scaleRun(grid->ColCount(), g.colWidths, g.defaultColWidth, cw, dw,
             [grid](int c, int size) { grid->setColWidths(c, size); });
    scaleRun(grid->RowCount(), g.rowHeights, g.defaultRowHeight, ch, dh,
             [grid](int r, int size) { grid->setRowHeights(r, size); });
    if (auto* imp = qobject_cast<Timpgrid*>(grid)) {
        const QFont fixed = scaledFont(g.fixedFont, client);
        if (imp->FixedFont() != fixed)
            imp->setFixedFont(fixed);
    }
}

void ElasticForm::applyScale(QSize client)
{
    if (!captured_ || client.width() <= 0 || client.height() <= 0)
        return;
    const int cw = client.width(), ch = client.height();
    const int dw = design_.width(), dh = design_.height();

    for (const Item& item : items_) {
        QWidget* w = item.widget;
        if (!w)
            continue;  // destroyed since the design was recorded
        const QRect& r = item.rect;
        // A fixed height stays in design pixels while the top edge still scales.
        const int height = item.fixedHeight ? *item.fixedHeight : scaleLength(r.height(), ch, dh);
        w->setGeometry(scaleLength(r.x(), cw, dw), scaleLength(r.y(), ch, dh),
                       scaleLength(r.width(), cw, dw), height);
        const QFont font = scaledFont(item.font, client);
        if (w->font() != font)
            w->setFont(font);
        if (item.grid)
            scaleGrid(w, *item.grid, client);
    }
}

std::optional<QFont> ElasticForm::designFont(const QWidget* w) const
{
    for (const Item& item : items_)
        if (item.widget == w)
            return item.font;
    return std::nullopt;
}

void ElasticForm::setDesignFont(QWidget* w, const QFont& font)
{
    for (Item& item : items_) {
        if (item.widget != w)
            continue;
        item.font = font;
        const QSize client = client_ ? client_->size() : QSize();
        // With the client gone or without area there is no ratio, so the design font is shown
        // unscaled; the stored one serves the next resize.
        const QFont shown = client.isEmpty() ? font : scaledFont(font, client);
        if (w->font() != shown)
            w->setFont(shown);
        return;
    }
}

bool ElasticForm::eventFilter(QObject* watched, QEvent* event)
{
    // The new size comes from the event. The base filter returns false, so the client still
    // handles the event itself.
    if (watched == client_ && event->type() == QEvent::Resize)
        applyScale(static_cast<QResizeEvent*>(event)->size());
    return QObject::eventFilter(watched, event);
}
