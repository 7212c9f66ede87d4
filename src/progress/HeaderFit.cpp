#include "HeaderFit.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>

int HeaderFit::labelRoom(const QHeaderView* header, int section, int width)
{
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
    // Stretched sections are equal, so the widest label sets them all; a
    // section needs its label and the style's margins around it.
    const int probe = 200;
    int widest = 0;
    int shown = 0;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        ++shown;
        widest = std::max(widest, labelWidth(header, i) + probe - labelRoom(header, i, probe));
    }
    if (widest > header->minimumSectionSize())
        header->setMinimumSectionSize(widest);
    auto* view = qobject_cast<QAbstractScrollArea*>(header->parentWidget());
    if (!view || header->orientation() != Qt::Horizontal)
        return;
    // Room for a vertical scroll bar too; never wider than the screen,
    // where the table scrolls sideways rather than cut a label.
    int width = header->minimumSectionSize() * shown + 2 * view->frameWidth()
                + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    if (const QScreen* screen = view->screen() ? view->screen() : QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() - 80);
    view->setMinimumWidth(std::max(view->minimumWidth(), width));
}
