// Draws the "My Progress" window over a made-up month of practice and saves
// it as a PNG, for the README:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bin/progress_screenshot docs/screenshot-progress.png
// Another page (0 to 3; the Confusions page, 2, by default) or the window
// at the size it takes on a screen of its own:
//   xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb build/bin/progress_screenshot out.png 3 screen
#include "ProgressFixture.h"
#include "progress/ProgressLink.h"
#include "progress/ProgressWindow.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <random>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 4)
        return 2;
    const int page = args.size() > 2 ? args.at(2).toInt() : 2;
    const bool ownSize = args.size() > 3 && args.at(3) == u"screen";
    QTemporaryDir dir;
    const QDateTime now(QDate(2026, 3, 7), QTime(18, 0));
    {
        ProgressStore store(ProgressFixture::storeAt(dir.filePath(QStringLiteral("statistics.sqlite"))));
        std::mt19937 random(5);
        const QStringList progressions = {QStringLiteral("I IV V I vi ii V I"), QStringLiteral("I vi IV V I ii V I"),
                                          QStringLiteral("I iii vi IV ii V V I"), QStringLiteral("I V vi iii IV I V I")};
        std::vector<CheckRecord> checks;
        for (int day = 35; day >= 0; --day) {
            for (int q = 0; q < 12; ++q) {
                const QStringList played = progressions[int(random() % 4)].split(u' ');
                QStringList answered = played;
                for (int p = 1; p < 8; ++p) {
                    const int miss = int(random() % 100);
                    const int chance = 6 + day / 2;  // fewer slips as the weeks go by
                    if (played[p] == u"V" && miss < chance * 2)
                        answered[p] = QStringLiteral("IV");
                    else if (played[p] == u"iii" && miss < chance * 3)
                        answered[p] = QStringLiteral("vi");
                    else if (miss < chance / 2)
                        answered[p] = QStringLiteral("ii");
                    else if (miss >= 98)  // the rare slip, a few in a row of hundreds
                        answered[p] = played[p] == u"V" ? QStringLiteral("vi") : QStringLiteral("V");
                }
                CheckRecord c = ProgressFixture::check(now.addDays(-day).addSecs(-60 * q), played.join(u' '),
                                                       answered.join(u' '),
                                                       QStringLiteral("Questions%1").arg(9 + (35 - day) / 9, 2, 10, QLatin1Char('0')), q);
                c.level = 5 + (35 - day) / 18;
                checks.push_back(c);
            }
        }
        if (!store.write(checks).isEmpty())
            return 1;
    }
    ProgressLink::Options o;
    o.userFolder = dir.path();
    o.privateFolder = dir.path();
    o.now = [&] { return now; };
    ProgressLink link(o);
    link.showWindow();
    ProgressWindow* w = link.window();
    if (!ownSize)
        w->resize(760, 660);
    w->tabs->setCurrentIndex(page);
    QTimer::singleShot(500, [&] {
        const bool ok = w->grab().save(args.at(1));
        app.exit(ok ? 0 : 1);
    });
    return app.exec();
}
