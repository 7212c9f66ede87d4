// The windows besides the main one (Scores, My Progress and its CSV export,
// the music, the Assignments box, the teacher's window, its student record
// and its New Assignment box), each shown at the size it opens with, in English, under
// the pseudo catalogue and under each shipped catalogue: every text must fit its box,
// and under the pseudo catalogue every text must come from the catalogue.
// Each overflow and each text that bypasses the catalogue is printed, and
// every measure is kept in window-fit-LANGUAGE.txt in the build folder,
// beside a picture of each window.
#include "../app/WindowFixture.h"
#include "TextFit.h"

#include "classroom/AssignmentsDialog.h"
#include "l10n/UiLanguage.h"
#include "notation/ScoreWindow.h"
#include "progress/CsvExportDialog.h"
#include "progress/ProgressLink.h"
#include "progress/ProgressWindow.h"
#include "quiz/TScoreRecord.h"
#include "teaching/NewAssignmentDialog.h"
#include "teaching/StudentRecord.h"
#include "teaching/TeacherWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <future>

namespace {

class CatalogueWindowsFitTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override
    {
        WindowTest::TearDown();
        UiLanguage::uninstall();
    }

    // Shows a window at the size it opens with, laid out, and measures it.
    void measure(const QString& name, QWidget* w)
    {
        w->show();
        processEvents();
        fit->walkWindow(name, w);
        ++windows;
        // Kept to be looked at: window-NAME-LANGUAGE.png in the build folder.
        QString file = name.toLower();
        file.replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"));
        EXPECT_TRUE(w->grab().save(QStringLiteral(VORELLE_L10N_SCREENSHOT_DIR "/window-%1-%2.png")
                                       .arg(file, QLatin1String(GetParam()))));
    }

    std::unique_ptr<TextFit> fit;
    int windows = 0;
};

}

TEST_P(CatalogueWindowsFitTest, EveryTextOfTheOtherWindowsFitsItsBox)
{
    const QString language = QLatin1String(GetParam());
    const bool pseudo = language == QLatin1String("pseudo");
    if (language == QLatin1String("en")) {
        // The program's own English, which every other language is held to.
    } else if (pseudo) {
        ASSERT_EQ(UiLanguage::install(QStringLiteral("de"), {}, QStringLiteral(VORELLE_L10N_PSEUDO_DIR)),
                  QLatin1String("de"));
    } else {
        QTranslator probe;
        ASSERT_TRUE(probe.load(QStringLiteral(":/i18n/vorelle_%1.qm").arg(language)));
        // A catalogue with no translation yet shows the English.
        if (probe.isEmpty())
            return;
        ASSERT_EQ(UiLanguage::install(language), language);
    }
    fit = std::make_unique<TextFit>(pseudo);
    writeFiles();
    TfrmFilePlayer& w = start();

    measure(QStringLiteral("Scores"), &w.ScoreRecord());
    w.ScoreRecord().hide();

    w.MyProgress->trigger();
    processEvents();
    ProgressWindow* progress = w.progress().window();
    ASSERT_NE(progress, nullptr);
    // The weak spots' explanation stands over the buttons once they ran.
    progress->showReasons({});
    measure(QStringLiteral("My Progress"), progress);

    {
        // The export's thread held at its start, so that the box stays up.
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        auto* csv = new CsvExportDialog(progress, folder(QStringLiteral("statistics.sqlite")),
                                        folder(QStringLiteral("answers.csv")), {}, [released] { released.wait(); });
        measure(QStringLiteral("Export CSV"), csv);
        csv->cancel();
        release.set_value();
        csv->finish();
        processEvents();
    }
    progress->hide();

    {
        ScoreWindow music(&w);
        music.showScore(QStringLiteral("Questions01 1"), {});
        measure(QStringLiteral("The Music"), &music);
    }

    {
        AssignmentsDialog assignments(&w, [this] { return clock.toUTC(); });
        assignments.show({}, false);
        measure(QStringLiteral("Assignments, signed out"), &assignments);
        // The made-up data in brackets, as the pseudo catalogue's texts.
        ClassAssignment a;
        a.className = QStringLiteral("[4B]");
        a.setName = QStringLiteral("[Cadences]");
        a.questionFile = QStringLiteral("Cadences");
        a.opens = clock.toUTC().addDays(-1);
        a.due = clock.toUTC().addDays(-1).addSecs(3600);
        a.questions = 8;
        ClassAssignment b = a;
        b.due = clock.toUTC().addDays(6);
        b.answered = 3;
        assignments.show({a, b}, true);
        measure(QStringLiteral("Assignments"), &assignments);
    }

    {
        // No server: a socket folder that does not exist fails at once,
        // and the window shows itself with the reason, every control made.
        TeacherClocks clocks;
        clocks.ms = [] { return qint64(0); };
        clocks.timer = false;
        clocks.now = [this] { return clock; };
        TeacherWindow teacher(PgConnection::Settings{{"host", "/nonexistent/vorelle-fit"}}, QByteArray(), nullptr,
                              clocks);
        measure(QStringLiteral("My Classes"), &teacher);
        measure(QStringLiteral("Student record"), teacher.record);
        teacher.record->hide();
        NewAssignmentDialog give({{1, QStringLiteral("[4B]")}}, {{2, QStringLiteral("[Cadences]"), 8, clock}}, {}, 1, clock,
                                 &teacher);
        measure(QStringLiteral("New Assignment"), &give);
    }

    QFile out(QStringLiteral(VORELLE_L10N_SCREENSHOT_DIR "/window-fit-%1.txt").arg(language));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    out.write((fit->measurements().join(u'\n') + u'\n').toUtf8());
    out.close();
    for (const QString& t : fit->bypassing())
        std::printf("bypassing the catalogue: %s\n", t.toUtf8().constData());
    for (const QString& t : fit->overflowing())
        std::printf("%s catalogue, does not fit: %s\n", language.toUtf8().constData(), t.toUtf8().constData());

    EXPECT_EQ(windows, 9);
    EXPECT_GT(fit->measured(), 60);
    EXPECT_TRUE(fit->overflowing().isEmpty()) << fit->overflowing().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fit->bypassing().isEmpty()) << fit->bypassing().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, CatalogueWindowsFitTest, ::testing::Values("en", "pseudo", "de", "es", "fr", "it"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
