/*
 * Keeps the labels of a horizontal header from being cut off. A HeaderFit lives as a child of the
 * header and runs fit again when the header is resized, its font changes, or its sections or
 * labels change. fit works out the width each visible section needs, shares out the header's width
 * accordingly, and sets the least width of the view around it.
 */
#include "HeaderFit.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>
#include <functional>
#include <vector>

int HeaderFit::labelRoom(const QHeaderView* header, int section, int width)
{
    // Asks the style itself, since margins differ between styles and a sort arrow takes room from
    // the label of the section that shows it.
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.rect = QRect(0, 0, width, std::max(header->height(), header->sizeHint().height()));
    opt.section = section;
    opt.orientation = header->orientation();
    opt.textAlignment = header->defaultAlignment();
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
        opt.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                               : QStyleOptionHeader::SortUp;
    return header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header).width();
}

int HeaderFit::labelWidth(const QHeaderView* header, int section)
{
    if (!header->model())
        return 0;
    const QString text = header->model()->headerData(section, header->orientation()).toString();
    return header->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

void HeaderFit::keepLabelsWhole(QHeaderView* header)
{
    // A second call for the same header finds the first watcher and only fits again, so filters
    // and connections do not pile up.
    auto* watcher = header->findChild<HeaderFit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!watcher)
        watcher = new HeaderFit(header);
    watcher->fit();
}

HeaderFit::HeaderFit(QHeaderView* header) : QObject(header), header_(header)
{
    header->installEventFilter(this);
    connect(header, &QHeaderView::sectionCountChanged, this, &HeaderFit::fit);
    if (header->model())
        connect(header->model(), &QAbstractItemModel::headerDataChanged, this, &HeaderFit::fit);
}

bool HeaderFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        fit();
    // The event is passed on, so the header still does its own work on it.
    return QObject::eventFilter(watched, event);
}

void HeaderFit::fit()
{
    // Resizing sections or the view below can send the header another resize event, which would
    // lead back here.
    if (fitting_ || header_->orientation() != Qt::Horizontal)
        return;
    fitting_ = true;
    // Each section's least width: its label and the style's margins.
    const int probe = 200;
    std::vector<int> sections;
    std::vector<int> need;
    int needed = 0;
    for (int i = 0; i < header_->count(); ++i) {
        if (header_->isSectionHidden(i))
            continue;
        sections.push_back(i);
        // What the style takes from a section of 200 pixels is its margin: with 188 left for the
        // label, a label of 50 needs 62.
        need.push_back(labelWidth(header_, i) + probe - labelRoom(header_, i, probe));
        needed += need.back();
    }
    const int shown = int(sections.size());
    const int width = header_->width();
    // No visible section is tested for first, which keeps the division and the search for the
    // maximum off an empty list.
    const bool fitsStretched =
        shown == 0 || *std::max_element(need.begin(), need.end()) <= width / shown;
    if (fitsStretched) {
        for (int i : sections)
            header_->setSectionResizeMode(i, QHeaderView::Stretch);
    } else {
        // As equal as the labels let them be: the widest labels get
        // their width, and the other sections share what is left equally.
        std::vector<int> widest = need;
        std::sort(widest.begin(), widest.end(), std::greater<int>());
        int rest = width;
        int level = 0;
        // With 300 pixels and needs of 150, 50 and 40, the equal share of 100 is too little for
        // 150, so that section keeps its need; the remaining 150 give two shares of 75, enough for
        // 50. If the labels need more than the header has, level stays 0 and each section gets
        // just its need.
        for (int k = 0; k < shown; ++k) {
            const int equal = rest / (shown - k);
            if (widest[size_t(k)] <= equal) {
                level = equal;
                break;
            }
            rest -= widest[size_t(k)];
        }
        int given = 0;
        for (int k = 0; k < shown; ++k) {
            int w = std::max(need[size_t(k)], level);
            given += w;
            // The pixels the equal shares leave over go to the last section.
            if (k == shown - 1 && given < width)
                w += width - given;
            // A stretched section ignores resizeSection, so the mode is changed first.
            header_->setSectionResizeMode(sections[size_t(k)], QHeaderView::Fixed);
            header_->resizeSection(sections[size_t(k)], w);
        }
    }
    if (auto* view = qobject_cast<QAbstractScrollArea*>(header_->parentWidget())) {
        // Room for a vertical scroll bar too; never wider than the screen.
        int least = needed + 2 * view->frameWidth()
                    + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
        if (const QScreen* screen = view->screen() ? view->screen() : QGuiApplication::primaryScreen())
            least = std::min(least, screen->availableGeometry().width() - 80);
        if (view->minimumWidth() != least)
            view->setMinimumWidth(least);
    }
    fitting_ = false;
}
