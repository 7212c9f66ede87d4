#include "HeaderFit.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

void HeaderFit::keepLabelsWhole(QHeaderView* header)
{
    // Stretched sections are equal, so the widest label sets them all.
    int widest = 0;
    int shown = 0;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        ++shown;
        widest = std::max(widest, header->sectionSizeHint(i));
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
