// Each shipped catalogue, as the program builds it in, fits the main
// window's fixed layout: no button or label caption is wider than its box,
// every menu title has its place in the menu bar, and no two items of a
// menu share an access letter. Each overflow is printed. The window at its
// design size is kept as a picture in the build folder, and in
// docs/screenshots/ with VORELLE_UPDATE_SCREENSHOTS=1.
#include "../app/WindowFixture.h"

#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "l10n/UiLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTextEdit>
#include <QTranslator>

namespace {

// The access letter of a text: the character after a single "&".
QChar accessLetter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return text.at(i + 1).toCaseFolded();
    }
    return {};
}

int accessLetterCount(const QString& text)
{
    int n = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            ++n;
        ++i;
    }
    return n;
}

// The width a caption takes as its widget draws it, and the width of the
// box it has to stay in.
struct Measure {
    QString text;
    int needed = 0;
    int box = 0;
};

// A label sized to its own text stands over a column of boxes: the column
// is its box.
int columnWidth(const QWidget* w)
{
    int width = 0;
    for (const QTextEdit* e : w->parentWidget()->findChildren<QTextEdit*>(Qt::FindDirectChildrenOnly))
        if (e->x() == w->x() && e->y() > w->y())
            width = width == 0 ? e->width() : std::min(width, e->width());
    return width;
}

// selfSized: a label whose width the window sets to its text's; scaled up,
// the font's rounded size may outgrow it by a pixel or two in any language,
// so there only the column counts.
bool measure(const QWidget* w, Measure& m, bool selfSized = false)
{
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        m.text = l->text();
        m.needed = l->sizeHint().width();
        m.box = l->width();
        if (const int column = columnWidth(w); column > 0)
            m.box = selfSized ? column : std::min(m.box, column);
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        m.text = b->text();
        m.needed = b->sizeHint().width();
        m.box = b->width();
    } else if (const auto* g = qobject_cast<const TGradButton*>(w)) {
        // Drawn on one line, inside the border and the bevel.
        m.text = g->Caption();
        m.needed = g->fontMetrics().horizontalAdvance(m.text) + 2 * (g->BorderWidth() + g->BevelWidth());
        m.box = g->width();
    } else if (const auto* q = qobject_cast<const TQuibButton1*>(w)) {
        // Drawn on one line in the pill, whose picture leaves 8 px at its
        // right; the rounded ends take a further 4 px each.
        m.text = q->Caption();
        m.needed = q->fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, m.text).width() + 8 + 8;
        m.box = q->width();
    } else {
        return false;
    }
    return !m.text.trimmed().isEmpty();
}

void checkMenuLetters(const QList<QAction*>& actions, const QString& path, QStringList& faults)
{
    QHash<QChar, QString> taken;
    for (const QAction* a : actions) {
        if (a->isSeparator())
            continue;
        const QString text = a->text();
        if (accessLetterCount(text) > 1)
            faults << QStringLiteral("%1: more than one access letter: %2").arg(path, text);
        const QChar letter = accessLetter(text);
        if (!letter.isNull()) {
            if (taken.contains(letter))
                faults << QStringLiteral("%1: \"%2\" and \"%3\" share the access letter %4")
                              .arg(path, taken.value(letter), text, letter);
            taken.insert(letter, text);
        }
        if (a->menu())
            checkMenuLetters(a->menu()->actions(), path + QStringLiteral(" > ") + text, faults);
    }
}

class CatalogueFitTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override
    {
        WindowTest::TearDown();
        UiLanguage::uninstall();
    }
};

}

TEST_P(CatalogueFitTest, EveryTextOfTheMainWindowFitsItsBox)
{
    const QString language = QLatin1String(GetParam());
    const QString catalogue = QStringLiteral(":/i18n/vorelle_%1.qm").arg(language);
    ASSERT_TRUE(QFile::exists(catalogue)) << catalogue.toStdString();
    QTranslator probe;
    ASSERT_TRUE(probe.load(catalogue)) << catalogue.toStdString();
    // A catalogue with no translation yet shows the English, which fits.
    if (probe.isEmpty())
        return;

    ASSERT_EQ(UiLanguage::install(language), language);
    writeFiles();
    TfrmFilePlayer& w = start();
    // Italian keeps "&File" as it is; no language keeps both titles.
    EXPECT_TRUE(w.File1->title() != QLatin1String("&File") || w.Help1->title() != QLatin1String("&Help"))
        << "the " << language.toStdString() << " catalogue does not reach the window";
    QStringList faults;
    int measured = 0;
    QSet<const QWidget*> selfSized;
    // Hidden controls too: the figure row and others show in some levels.
    auto checkBoxes = [&](const QString& size) {
        for (const QWidget* child : w.centralWidget()->findChildren<QWidget*>()) {
            if (child->objectName().startsWith(QLatin1String("qt_")))
                continue;
            Measure m;
            if (!measure(child, m, selfSized.contains(child)))
                continue;
            ++measured;
            if (m.needed > m.box)
                faults << QStringLiteral("%1, %2: needs %3 px, has %4: %5")
                              .arg(size, child->objectName(), QString::number(m.needed), QString::number(m.box),
                                   m.text);
        }
        // The menu bar shows every title; one that does not fit is moved
        // into an extension and gets no place of its own.
        QMenuBar* bar = w.menuBar();
        for (QAction* title : bar->actions()) {
            if (!title->isVisible())
                continue;
            const QRect place = bar->actionGeometry(title);
            if (place.isEmpty() || !bar->rect().contains(place))
                faults << QStringLiteral("%1, menu bar: no room for %2").arg(size, title->text());
        }
    };
    auto designSize = [&] {
        w.showNormal();
        w.resize(TfrmFilePlayer::kDesignWidth, TfrmFilePlayer::kDesignHeight + w.menuBar()->sizeHint().height());
        processEvents();
        ASSERT_EQ(w.centralWidget()->size(), QSize(TfrmFilePlayer::kDesignWidth, TfrmFilePlayer::kDesignHeight));
    };

    // The design size, where the layout was drawn.
    designSize();
    if (HasFatalFailure())
        return;
    checkBoxes(QStringLiteral("design size"));
    for (const QLabel* l : w.centralWidget()->findChildren<QLabel*>())
        if (!l->text().isEmpty() && l->width() == l->sizeHint().width())
            selfSized.insert(l);
    // Maximized, the controls grow and their fonts take a rounded pixel
    // size, which may grow faster than the box.
    w.showMaximized();
    processEvents();
    const QSize maximized = w.centralWidget()->size();
    ASSERT_GT(maximized.width(), TfrmFilePlayer::kDesignWidth);
    checkBoxes(QStringLiteral("%1 x %2").arg(maximized.width()).arg(maximized.height()));
    designSize();
    if (HasFatalFailure())
        return;
    QMenuBar* bar = w.menuBar();
    checkMenuLetters(bar->actions(), QStringLiteral("menu bar"), faults);

    for (const QString& f : faults)
        std::printf("%s catalogue, does not fit: %s\n", language.toUtf8().constData(), f.toUtf8().constData());

    const QImage picture = w.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    const QString name = QStringLiteral("main-%1.png").arg(language);
    EXPECT_TRUE(picture.save(QStringLiteral(VORELLE_L10N_SCREENSHOT_DIR "/") + name));
    if (qEnvironmentVariable("VORELLE_UPDATE_SCREENSHOTS") == QLatin1String("1")) {
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(VORELLE_SOURCE_DIR "/docs/screenshots")));
        EXPECT_TRUE(picture.save(QStringLiteral(VORELLE_SOURCE_DIR "/docs/screenshots/") + name)) << name.toStdString();
    }

    EXPECT_GT(measured, 40);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, CatalogueFitTest, ::testing::Values("de", "es", "fr", "it"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
