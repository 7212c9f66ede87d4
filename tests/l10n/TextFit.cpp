/*
 * Walks a window and records where its texts come from and whether their boxes are large enough.
 * walkWindow() takes the title, the widgets on show, and then the pages of each visible tab widget
 * in turn. For these, walk() chooses a measure by widget class and hands the text to text(), which
 * judges its source, and the sizes to fits(), which compares the pixels needed with those there.
 * Both write through add(), which drops repeated lines, while the counters rise at every meeting.
 * The window must be shown and laid out first, since hidden widgets are passed over and sizes are
 * read as they stand.
 */
#include "TextFit.h"

#include "progress/HeaderFit.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

namespace {

QString nameOf(const QWidget* w)
{
    // Unnamed widgets of one class share this name, so equal lines from two of them are kept once.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// What a label shows: rich text as its plain words.
QString shownText(const QLabel* l)
{
    // Only text that looks like markup is parsed; otherwise tags would be judged and measured as
    // words.
    if (l->textFormat() == Qt::PlainText || !Qt::mightBeRichText(l->text()))
        return l->text();
    QTextDocument d;
    d.setHtml(l->text());
    return d.toPlainText();
}

}

bool TextFit::isPseudo(const QString& text)
{
    // Every word stands inside a bracketed part; data put into a
    // placeholder stands inside too.
    QString outside;
    // Nested brackets stay inside: in "[Scöre [4B]]" nothing is outside, while "[Scöre] von [4B]"
    // leaves " von ". The depth is held at 0, since a stray closing bracket would take it to -1
    // and the text after it would no longer count as outside.
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'[')
            ++depth;
        else if (c == u']')
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            outside += c;
    }
    // One letter alone between bracketed parts is let through; two in a row, of any script, count
    // as a word.
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    // The opening bracket is required as well, or a text without words, such as "3 / 8", would
    // pass as translated.
    return text.contains(u'[') && !word.match(outside).hasMatch();
}

// Chord symbols, numbers, figures, the languages' own names.
bool TextFit::isUntranslatable(const QString& text)
{
    // The hyphen stands last in the set, where it means itself and not a range.
    static const QRegularExpression symbols(QString::fromUtf8("^[IVivo°ø+#♭♯/0-9 .,:()%-]*$"));
    static const QStringList names{QStringLiteral("English"), QStringLiteral("Deutsch"), QString::fromUtf8("Español"),
                                   QString::fromUtf8("Français"), QStringLiteral("Italiano")};
    return symbols.match(text).hasMatch() || names.contains(text);
}

void TextFit::add(QStringList& list, const QString& line)
{
    // One set serves all the lists, while each list keeps the order in which its lines were first
    // met.
    if (!seen_.contains(line)) {
        seen_.insert(line);
        list << line;
    }
}

// The dialog buttons' texts that Qt's own catalogue gives, which is of the
// program's language (a pseudo catalogue stands in for German).
bool TextFit::isToolkitText(const QString& text)
{
    static const char* const buttons[] = {"OK", "Save", "Save All", "Open", "&Yes", "Yes to &All", "&No", "N&o to All",
                                          "Abort", "Retry", "Ignore", "Close", "Cancel", "Discard", "Help", "Apply",
                                          "Reset", "Restore Defaults"};
    // Translated at each call, so the comparison follows the catalogue now installed. With none,
    // translate() gives the source back and "Cancel" matches itself.
    for (const char* b : buttons)
        if (text == QCoreApplication::translate("QPlatformTheme", b))
            return true;
    return false;
}

void TextFit::text(const QString& where, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || isUntranslatable(t))
        return;
    // Counted in every language, but only a pseudo run can tell a text that bypasses the
    // catalogue.
    ++checked_;
    if (pseudo_ && !isPseudo(t) && !isToolkitText(t))
        add(bypassing_, where + QStringLiteral(": ") + t);
}

void TextFit::fits(const QString& where, const QString& shown, int needed, int box, const char* unit)
{
    if (shown.trimmed().isEmpty())
        return;
    ++measured_;
    // The shown text is filled in last, since a later arg() would replace a "%1" standing in it.
    // Line breaks become " / " to keep each entry on one line.
    add(measurements_, QStringLiteral("%1: %2 of %3 px %4: %5")
                           .arg(where)
                           .arg(needed)
                           .arg(box)
                           .arg(QLatin1String(unit))
                           .arg(QString(shown).replace(u'\n', QLatin1String(" / "))));
    // An exact fit is enough: 80 px needed in a box of 80 passes, and 93 px is listed as 13 px
    // short.
    if (needed > box)
        add(overflowing_, QStringLiteral("%1: needs %2 px %3, has %4 (%5 px short): %6")
                              .arg(where)
                              .arg(needed)
                              .arg(QLatin1String(unit))
                              .arg(box)
                              .arg(needed - box)
                              .arg(QString(shown).replace(u'\n', QLatin1String(" / "))));
}

// Menu items are checked for their source and not measured.
void TextFit::walkMenu(const QString& path, const QMenu* menu)
{
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        text(path, a->text());
        if (a->menu())
            walkMenu(path + QStringLiteral(" > ") + a->text(), a->menu());
    }
}

void TextFit::walkWindow(const QString& window, QWidget* top)
{
    text(window + QStringLiteral(", title"), top->windowTitle());
    walk(window, top);
    for (QTabWidget* tabs : top->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(top))
            continue;
        // Only the current page is visible to walk(), so each page is brought up in turn. The
        // index is put back afterwards, and a picture taken after the walk shows the window as it
        // opened.
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // Lets the page just brought up be laid out before its sizes are read.
            QApplication::processEvents();
            // The tab's text joins the name, so the page's entries stay apart from those of the
            // walk over the whole window.
            walk(window + QStringLiteral(" > ") + tabs->tabText(i), tabs->widget(i));
        }
        tabs->setCurrentIndex(was);
        QApplication::processEvents();
    }
}

void TextFit::walk(const QString& window, const QWidget* top)
{
    // findChildren() leaves out the widget it is called on, so that one is added first.
    QList<const QWidget*> all{top};
    for (const QWidget* w : top->findChildren<QWidget*>())
        all << w;
    for (const QWidget* w : all) {
        // isVisible() also needs the window itself to be on show; an unshown window would yield no
        // more than its title.
        if (!w->isVisibleTo(top->window()) || !w->isVisible())
            continue;
        const QString where = window + QStringLiteral(", ") + nameOf(w);
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            const QString shown = shownText(l);
            text(where, shown);
            if (l->wordWrap() && l->hasHeightForWidth()) {
                // A wrapped label grows downwards: its lines must fit its
                // height, and its longest word its width.
                const int inner = l->contentsRect().width();
                // The height is asked for at the label's present width: text that wraps to 48 px
                // in a label 40 px high is 8 px short.
                fits(where, shown, l->heightForWidth(l->width()), l->height(), "high");
                // Wrapping breaks between words, so the widest single word sets the least width.
                int longest = 0;
                for (const QString& word : shown.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    longest = std::max(longest, l->fontMetrics().horizontalAdvance(word));
                fits(where, shown, longest, inner);
            } else {
                fits(where, shown, l->sizeHint().width(), l->width());
            }
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            text(where, b->text());
            fits(where, b->text(), b->sizeHint().width(), b->width());
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            // Every choice is read in the list; the closed box shows the
            // chosen one, and is as wide as its longest.
            for (int i = 0; i < c->count(); ++i)
                text(where + QStringLiteral(", choice ") + QString::number(i), c->itemText(i));
            fits(where, c->currentText(), c->sizeHint().width(), c->width());
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            text(where, g->title());
            // The hint covers the layout inside as well as the title, so a shortfall here may come
            // from either.
            fits(where, g->title(), g->minimumSizeHint().width(), g->width());
        } else if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
            // The style's padding beside a tab's text is part of what the tab needs: 60 px of text
            // with 24 px of padding need 84.
            const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                const QString t = bar->tabText(i);
                const QString tab = where + QStringLiteral(", tab ") + QString::number(i);
                text(tab, t);
                // QRect::right() is left + width - 1, hence the + 1 below: a tab at 250, 80 px
                // wide, ends at 330, which in a bar of 300 px is 30 px short.
                const QRect place = bar->tabRect(i);
                // TextShowMnemonic keeps the "&" of a shortcut from being counted as width.
                const int needed = bar->fontMetrics().size(Qt::TextShowMnemonic, t).width() + space;
                fits(tab, t, needed, place.width());
                // A tab scrolled out of the bar is not there to be read.
                if (!bar->rect().contains(place))
                    fits(tab + QStringLiteral(" (out of the bar)"), t, place.right() + 1, bar->width());
            }
        } else if (const auto* h = qobject_cast<const QHeaderView*>(w)) {
            // Without a model there are no labels to ask for, and row headers are left out.
            if (!h->model() || h->orientation() != Qt::Horizontal)
                continue;
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i))
                    continue;
                // The index is the model's column, not the place on screen, so the number in the
                // entry holds even if columns are moved.
                const QString t = h->model()->headerData(i, Qt::Horizontal).toString();
                const QString section = where + QStringLiteral(", column ") + QString::number(i);
                text(section, t);
                // Both sides of the comparison come from HeaderFit, so the label and the room left
                // for it are reckoned by the same helper.
                fits(section, t, HeaderFit::labelWidth(h, i), HeaderFit::labelRoom(h, i, h->sectionSize(i)));
            }
        } else if (const auto* m = qobject_cast<const QMenu*>(w)) {
            walkMenu(where, m);
        }
    }
}
