// The real program on a real X display (Xvfb, no window manager), watched
// from outside: it must come up with its first question, lay itself out at
// the design size and at full screen, and end cleanly when its window is
// closed. Run by CTest under xvfb-run; see CMakeLists.txt beside this file.

#include "ChildProcess.h"
#include "XSession.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const QString kTitle = QStringLiteral("Zav Chord Function & Names Identification");
constexpr QSize kDesignClient{643, 419};
constexpr QRgb kSilver = 0xffc0c0c0;

// Qt on X adds " — <application name>" to a window's title when the
// application has a display name.
bool isMainTitle(const QString& t)
{
    return t == kTitle || t.startsWith(kTitle + QStringLiteral(" \u2014 "));
}

QString outputFile(const QString& name) { return QStringLiteral(VORELLE_E2E_OUT "/") + name; }

// Keeps a picture in the build folder, and in docs/ when asked to refresh
// the screenshots shown in the README.
void keepScreenshot(const QImage& image, const QString& name)
{
    image.save(outputFile(name));
    if (qEnvironmentVariable("VORELLE_UPDATE_SCREENSHOTS") == QLatin1String("1")) {
        ASSERT_TRUE(image.save(QStringLiteral(VORELLE_SOURCE_DIR "/docs/") + name)) << name.toStdString();
    }
}

int scaled(int v, int actual, int design) { return int(std::lround(double(v) * actual / design)); }

// Where a point of the design layout lands in a picture of the window whose
// client area (below the menu bar) has the given size.
struct ClientMap {
    int menuBar = 0;
    QSize client;
    QPoint at(int x, int y) const
    {
        return {scaled(x, client.width(), kDesignClient.width()),
                menuBar + scaled(y, client.height(), kDesignClient.height())};
    }
    QRect rect(int x, int y, int w, int h) const { return QRect(at(x, y), at(x + w, y + h) - QPoint(1, 1)); }
};

// The menu bar is the band above the silver client area: the first row from
// which the window's left edge column (where no control stands) is silver
// down to the bottom.
int menuBarHeight(const QImage& image)
{
    int y = image.height();
    while (y > 0 && image.pixel(2, y - 1) == kSilver)
        --y;
    return y;
}

int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

double share(const QImage& image, const QRect& r, const std::function<bool(QRgb)>& test)
{
    long n = 0, hits = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++n)
            hits += test(image.pixel(x, y)) ? 1 : 0;
    return n ? double(hits) / n : 0.0;
}

bool dark(QRgb c) { return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96; }
bool light(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }

std::string describe(QRgb c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).toStdString();
}

// A message box the program showed, as the student saw it.
struct Box {
    XSession::WindowId id = 0;
    QString title;
    QImage picture;
    QString file;
    // The error icon is a red disc; warnings and notes have none.
    bool isError() const { return share(picture, picture.rect(), strongRed) > 0.002; }
    static bool strongRed(QRgb c) { return qRed(c) > 180 && qGreen(c) < 70 && qBlue(c) < 70; }
};

// The program as the student starts it, on this test's display.
class RunningProgram {
public:
    RunningProgram(XSession& x, const QString& executable, const QString& name, const QStringList& args = {},
                   std::vector<std::pair<QString, QString>> env = {})
        : x_(x), name_(name), watching_((x.watchMaps(), true)),
          proc_(executable, args, outputFile(name + QStringLiteral(".log")), withXcb(std::move(env)))
    {
    }

    ChildProcess& process() { return proc_; }
    const std::vector<Box>& boxesSeen() const { return boxes_; }

    // What the program wrote, for failure messages.
    std::string report()
    {
        proc_.running();
        return ("program " + proc_.describeEnd() + "; its output ends:\n" + proc_.logTail()).toStdString();
    }

    // The next top-level window the program maps, in the order it maps
    // them; nothing when the program ends or the deadline passes first.
    std::optional<XSession::TopLevel> nextWindow(Clock::time_point deadline)
    {
        while (Clock::now() < deadline && proc_.running()) {
            const auto w = x_.waitForMap([](const QString&) { return true; },
                                         std::min(deadline, Clock::now() + 100ms));
            if (w)
                return XSession::TopLevel{*w, x_.title(*w), true, x_.geometry(*w)};
        }
        return std::nullopt;
    }

    std::vector<XSession::TopLevel> openBoxes()
    {
        std::vector<XSession::TopLevel> result;
        for (const XSession::TopLevel& t : x_.topLevels())
            if (t.viewable && !isMainTitle(t.title))
                result.push_back(t);
        return result;
    }

    // Takes the picture of every open box, keeps it and closes the box as a
    // window manager would (a box's only button is also its escape button).
    // The topmost goes first: a box opened while another was up stands in
    // front of it and blocks it. Returns how many were closed.
    int dismissBoxes(Clock::time_point deadline)
    {
        int n = 0;
        while (Clock::now() < deadline) {
            const std::vector<XSession::TopLevel> open = openBoxes();
            if (open.empty())
                break;
            const XSession::TopLevel top = open.back();  // listed bottom to top
            const QImage picture = settledPicture(top.id, top.geometry.size(), deadline);
            const std::vector<XSession::TopLevel> now = openBoxes();
            if (now.empty() || now.back().id != top.id)
                continue;  // another box came up in front meanwhile: that one first
            auto known = std::find_if(boxes_.begin(), boxes_.end(), [&](const Box& b) { return b.id == top.id; });
            if (known == boxes_.end()) {
                Box box;
                box.id = top.id;
                box.title = top.title;
                box.file = outputFile(QStringLiteral("%1-box%2.png").arg(name_).arg(boxes_.size() + 1));
                known = boxes_.insert(boxes_.end(), box);
            }
            known->picture = picture;
            known->picture.save(known->file);
            x_.requestClose(top.id);
            const auto closeBy = std::min(deadline, Clock::now() + 5s);
            while (Clock::now() < closeBy && isViewable(top.id))
                std::this_thread::sleep_for(20ms);
            ++n;
        }
        return n;
    }

    // Closes boxes until the main window stands; nothing when it does not
    // come by the deadline.
    std::optional<XSession::WindowId> mainWindowPastBoxes(Clock::time_point deadline)
    {
        while (Clock::now() < deadline && proc_.running()) {
            dismissBoxes(deadline);
            for (const XSession::TopLevel& t : x_.topLevels())
                if (t.viewable && isMainTitle(t.title))
                    return t.id;
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

    // Resizes the main window and returns its picture once the program has
    // painted it at that size, with no box in front of it.
    QImage pictureAt(XSession::WindowId w, QSize size, Clock::time_point deadline)
    {
        x_.resize(w, size);
        for (;;) {
            QImage picture = settledPicture(w, size, deadline);
            if (dismissBoxes(deadline) == 0 || picture.isNull())
                return picture;
        }
    }

    // The window's picture once two grabs in a row are alike.
    QImage settledPicture(XSession::WindowId w, QSize size, Clock::time_point deadline)
    {
        QImage last;
        while (Clock::now() < deadline) {
            std::this_thread::sleep_for(50ms);
            if (x_.geometry(w).size() != size)
                continue;
            QImage now = x_.grab(w);
            if (!last.isNull() && now == last)
                return now;
            last = now;
        }
        return {};
    }

    // Closes the main window as a window manager would and waits for the
    // program to end; a box that comes up meanwhile is closed too, and the
    // window asked again.
    bool closeAndWait(XSession::WindowId w, Clock::time_point deadline)
    {
        x_.requestClose(w);
        while (proc_.running() && Clock::now() < deadline) {
            if (dismissBoxes(deadline) > 0 && isViewable(w))
                x_.requestClose(w);
            std::this_thread::sleep_for(20ms);
        }
        return !proc_.running();
    }

private:
    static std::vector<std::pair<QString, QString>> withXcb(std::vector<std::pair<QString, QString>> env)
    {
        env.emplace_back(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    bool isViewable(XSession::WindowId w)
    {
        for (const XSession::TopLevel& t : x_.topLevels())
            if (t.id == w)
                return t.viewable;
        return false;
    }

    XSession& x_;
    QString name_;
    bool watching_;
    ChildProcess proc_;
    std::vector<Box> boxes_;
};

// What a picture of the main window must show wherever its size: the silver
// form, the gradient chord buttons and the maroon Reset Scoring button at
// their scaled places, and the first question's title in its box.
void checkMainWindowPicture(const QImage& image, const ClientMap& m)
{
    const QRect client(0, m.menuBar, m.client.width(), m.client.height());
    EXPECT_GE(distinctColours(image), 100) << "the picture looks blank";
    EXPECT_GE(share(image, client, [](QRgb c) { return c == kSilver; }), 0.25)
        << "the silver background is missing";

    // Free background beside the controls.
    for (const QPoint p : {m.at(20, 100), m.at(636, 60), m.at(30, 230)})
        EXPECT_EQ(image.pixel(p), kSilver) << "at " << p.x() << "," << p.y();

    // GradButton0 (88, 248, 52 x 75) runs from white at the top to black at
    // the bottom; probes left of its caption.
    const QPoint top = m.at(98, 255), bottom = m.at(98, 316);
    EXPECT_TRUE(light(image.pixel(top))) << describe(image.pixel(top)) << " near the top of chord button I";
    EXPECT_TRUE(dark(image.pixel(bottom))) << describe(image.pixel(bottom)) << " near the bottom of chord button I";

    // Reset Scoring (528, 8, 100 x 30) has a maroon face.
    const QPoint reset = m.at(533, 23);
    EXPECT_EQ(image.pixel(reset), qRgb(128, 0, 0)) << describe(image.pixel(reset)) << " on Reset Scoring";

    // The title box (64, 8, 436 x 26) holds the first question's title:
    // dark letters on its white ground.
    const QRect title = m.rect(68, 12, 428, 18);
    EXPECT_GT(share(image, title, dark), 0.01) << "no question title is shown";
}

}  // namespace

TEST(EndToEnd, StartsWithTheFirstQuestionScalesAndClosesCleanly)
{
    const QString program = QStringLiteral(VORELLE_BIN_DIR "/vorelle");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the program first: " << program.toStdString();
    XSession x;
    ASSERT_GE(x.screenRect().width(), 1280);
    ASSERT_GE(x.screenRect().height(), 1024);

    // Scaling settings, which the program must not take up: the window is
    // not enlarged. (Toolkit options such as -reverse are refused by the
    // command line, see CommandLineTest.)
    RunningProgram run(x, program, QStringLiteral("vorelle"), {},
                       {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5")},
                        {QStringLiteral("QT_FONT_DPI"), QStringLiteral("144")}});
    const auto first = run.nextWindow(Clock::now() + 60s);
    ASSERT_TRUE(first) << "no window came up\n" << run.report();
    if (!isMainTitle(first->title)) {
        // Start-up failed: the box stands before the window.
        run.dismissBoxes(Clock::now() + 10s);
        FAIL() << "a box titled \"" << first->title.toStdString() << "\" came up before the main window (picture: "
               << (run.boxesSeen().empty() ? std::string("none") : run.boxesSeen().front().file.toStdString())
               << ")\n" << run.report();
    }
    const XSession::WindowId w = first->id;
    EXPECT_EQ(first->geometry.width(), kDesignClient.width()) << "the window opened scaled";

    // Without a window manager nobody maximizes the window, but it must
    // have asked for it.
    const QStringList state = x.netWmState(w);
    EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"))
                && state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")))
        << "window state: " << state.join(QLatin1Char(' ')).toStdString();

    // Nor can it be made larger than 1280 x 1024.
    const auto maxSize = x.maximumSizeHint(w);
    ASSERT_TRUE(maxSize) << "the window sets no maximum size";
    EXPECT_EQ(*maxSize, QSize(1280, 1024));

    // Its own first picture tells the height of the menu bar.
    const QImage shown = run.pictureAt(w, first->geometry.size(), Clock::now() + 20s);
    ASSERT_FALSE(shown.isNull()) << "the window never settled\n" << run.report();
    const int menuBar = menuBarHeight(shown);
    ASSERT_GT(menuBar, 5) << "no menu bar above the silver form";
    ASSERT_LT(menuBar, 80) << "no silver form below the menu bar";

    // The design size: a 643 x 419 client area.
    const QSize designWindow(kDesignClient.width(), kDesignClient.height() + menuBar);
    const QImage design = run.pictureAt(w, designWindow, Clock::now() + 20s);
    ASSERT_FALSE(design.isNull()) << "the window never settled at the design size\n" << run.report();
    EXPECT_EQ(menuBarHeight(design), menuBar);
    {
        SCOPED_TRACE("design size");
        checkMainWindowPicture(design, {menuBar, kDesignClient});
    }
    keepScreenshot(design, QStringLiteral("screenshot-design.png"));

    // Maximized on this 1280 x 1024 screen, which is also the largest size
    // the window takes.
    const QSize full = x.screenRect().size().boundedTo({1280, 1024});
    const QImage maximized = run.pictureAt(w, full, Clock::now() + 20s);
    ASSERT_FALSE(maximized.isNull()) << "the window never settled at full size\n" << run.report();
    {
        SCOPED_TRACE("maximized");
        checkMainWindowPicture(maximized, {menuBar, QSize(full.width(), full.height() - menuBar)});
    }
    keepScreenshot(maximized, QStringLiteral("screenshot-maximized.png"));

    // Closed as a window manager closes it, the program ends by itself.
    EXPECT_TRUE(run.closeAndWait(w, Clock::now() + 20s)) << "the program did not end after its window was closed";
    run.process().kill();
    EXPECT_TRUE(run.process().exitedNormallyWithZero()) << run.report();

    // Notes (the sound device missing on this machine) may come up once the
    // window stands; an error box may not.
    for (const Box& box : run.boxesSeen()) {
        EXPECT_FALSE(box.isError()) << "an error box came up: " << box.file.toStdString();
        std::cout << "note: the program showed a box titled \"" << box.title.toStdString()
                  << "\" after its window came up: " << box.file.toStdString() << "\n";
    }
}

TEST(EndToEnd, MissingCourseDataIsReportedOnceThenTheWindowComesUpEmpty)
{
    // The program alone in a folder without the installation folder beside it.
    TestFolder folder;
    const QString program = folder.path(QStringLiteral("vorelle"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORELLE_BIN_DIR "/vorelle"), program));
    XSession x;

    RunningProgram run(x, program, QStringLiteral("vorelle-no-data"));
    const auto first = run.nextWindow(Clock::now() + 60s);
    ASSERT_TRUE(first) << "no window came up\n" << run.report();
    EXPECT_FALSE(isMainTitle(first->title)) << "the window came up before the error was shown";

    // One box at a time: while the error box waits for the student, the
    // program looks for its sound device, and a note on a missing one waits
    // for the window.
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(run.openBoxes().size(), 1u) << "another box came up on top of the error box";

    const std::optional<XSession::WindowId> main = run.mainWindowPastBoxes(Clock::now() + 60s);
    ASSERT_TRUE(main) << "the main window did not come up after the error\n" << run.report();
    const QImage shown = run.pictureAt(*main, x.geometry(*main).size(), Clock::now() + 20s);
    ASSERT_FALSE(shown.isNull());

    // Exactly one error box, the first thing shown, titled with the
    // program's name. (A note on the missing sound device may come too.)
    const auto& boxes = run.boxesSeen();
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [](const Box& b) { return b.isError(); }), 1);
    const auto error = std::find_if(boxes.begin(), boxes.end(), [&](const Box& b) { return b.id == first->id; });
    ASSERT_NE(error, boxes.end());
    EXPECT_TRUE(error->isError()) << "the first box has no error icon: " << error->file.toStdString();
    EXPECT_EQ(error->title, QStringLiteral("Vorelle"));

    // No question: the title box stays empty.
    const int menuBar = menuBarHeight(shown);
    const ClientMap m{menuBar, QSize(shown.width(), shown.height() - menuBar)};
    EXPECT_EQ(share(shown, m.rect(68, 12, 428, 18), dark), 0.0) << "a title is shown without course data";

    EXPECT_TRUE(run.closeAndWait(*main, Clock::now() + 20s));
    run.process().kill();
    EXPECT_TRUE(run.process().exitedNormallyWithZero()) << run.report();
}

namespace {

// The controls that can hold the focus, at their places in the design layout.
struct FocusStop {
    const char* name;
    QRect design;
};
const FocusStop kFocusStops[] = {
    {"ShowRes", {64, 168, 441, 30}},  {"mmPlayer", {136, 120, 85, 30}}, {"Score", {528, 168, 100, 30}},
    {"FileName", {528, 232, 100, 30}}, {"Button1", {528, 48, 100, 30}},  {"Items", {528, 280, 100, 30}},
    {"ShowAns", {528, 128, 100, 41}},  {"AvRepeats", {528, 328, 100, 30}}, {"quesRepeats", {528, 376, 100, 30}},
};

constexpr std::uint32_t kTabKeysym = 0xff09;

int changedPixels(const QImage& a, const QImage& b, const QRect& r)
{
    const QRect in = r.intersected(a.rect()).intersected(b.rect());
    int n = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

// Which control shows the focus, told from the window's picture as a person
// sees it: against a picture taken while the answer grid had the focus, the
// focused control is the one whose look changed most (a focus frame, a
// caret). The pictures span more than a caret's blink. The grid, whose
// current cell moves with its own Tab keys, is told by no other control
// having changed.
QString focusedControl(XSession& x, XSession::WindowId w, const QImage& reference, const ClientMap& m,
                       std::string* detail)
{
    std::map<QString, int> changed;
    for (int i = 0; i < 12; ++i) {
        std::this_thread::sleep_for(100ms);
        const QImage now = x.grab(w);
        for (const FocusStop& stop : kFocusStops) {
            const QRect r = m.rect(stop.design.x(), stop.design.y(), stop.design.width(), stop.design.height());
            int& most = changed[QLatin1String(stop.name)];
            most = std::max(most, changedPixels(reference, now, r));
        }
    }
    QString best = QStringLiteral("ShowRes");
    int bestCount = 0;
    detail->clear();
    for (const auto& [name, count] : changed) {
        *detail += name.toStdString() + " " + std::to_string(count) + "; ";
        if (name != QLatin1String("ShowRes") && count > bestCount) {
            best = name;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace

TEST(EndToEnd, TabAndShiftTabWalkTheFocusSequenceWithThePlayerAsOneStop)
{
    const QString program = QStringLiteral(VORELLE_BIN_DIR "/vorelle");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the program first: " << program.toStdString();
    XSession x;
    RunningProgram run(x, program, QStringLiteral("vorelle-focus"));
    const std::optional<XSession::WindowId> main = run.mainWindowPastBoxes(Clock::now() + 60s);
    ASSERT_TRUE(main) << "the main window did not come up\n" << run.report();
    const XSession::WindowId w = *main;

    // At the design size, with the keyboard's focus; a note on a missing
    // sound device comes soon after the window and is closed first.
    const QImage shown = run.pictureAt(w, x.geometry(w).size(), Clock::now() + 20s);
    ASSERT_FALSE(shown.isNull()) << run.report();
    const int menuBar = menuBarHeight(shown);
    const ClientMap m{menuBar, kDesignClient};
    std::this_thread::sleep_for(2s);
    run.dismissBoxes(Clock::now() + 10s);
    x.focus(w);
    const QImage reference = run.pictureAt(w, QSize(kDesignClient.width(), kDesignClient.height() + menuBar),
                                           Clock::now() + 20s);
    ASSERT_FALSE(reference.isNull()) << run.report();
    keepScreenshot(reference, QStringLiteral("focus-reference.png"));

    std::vector<std::string> details;
    auto step = [&](bool shift) {
        x.typeKey(kTabKeysym, shift);
        std::string detail;
        const QString name = focusedControl(x, w, reference, m, &detail);
        details.push_back((shift ? "Shift+Tab -> " : "Tab -> ") + name.toStdString() + " (" + detail + ")");
        return name;
    };
    auto clickScore = [&] {
        x.click(w, m.at(600, 183));
        std::this_thread::sleep_for(300ms);
        x.focus(w);
    };
    auto trail = [&] {
        std::string all;
        for (const std::string& d : details)
            all += d + "\n";
        return all;
    };

    // Backwards from the score box: the player once, then the answer grid,
    // which keeps Shift+Tab for its cells.
    clickScore();
    QStringList backwards;
    for (int i = 0; i < 3; ++i)
        backwards << step(true);
    EXPECT_EQ(backwards, (QStringList{"mmPlayer", "ShowRes", "ShowRes"})) << trail();

    // Forwards from the player through the right-hand column, round to the grid.
    clickScore();
    ASSERT_EQ(step(true), QStringLiteral("mmPlayer")) << trail();
    QStringList forwards;
    for (int i = 0; i < 8; ++i)
        forwards << step(false);
    EXPECT_EQ(forwards, (QStringList{"Score", "FileName", "Button1", "Items", "ShowAns", "AvRepeats", "quesRepeats",
                                     "ShowRes"}))
        << trail();

    EXPECT_TRUE(run.openBoxes().empty()) << "a box came up during the walk";
    EXPECT_TRUE(run.closeAndWait(w, Clock::now() + 20s));
    run.process().kill();
    EXPECT_TRUE(run.process().exitedNormallyWithZero()) << run.report();
}
