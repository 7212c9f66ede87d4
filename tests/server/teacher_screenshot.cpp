// Draws the teacher's window over a made-up class on a server of its own
// and saves it as a PNG, for the README:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bin/teacher_screenshot docs/screenshot-teacher.png
// Another page (0 students, 1 class confusions, 2 assignments; 0 by default):
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bin/teacher_screenshot out.png 2
#include "ClassCommand.h"
#include "PgTestServer.h"
#include "classroom/PgConnection.h"
#include "teaching/TeacherWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Runs one class command inside this process and returns what it printed. A failure goes to stderr
// and the output so far is still returned, so a caller that needs the result has to check its
// shape, as main does with the teacher's line.
QString command(const QStringList& args)
{
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    if (ClassCommand::run(args, o, e) != 0)
        std::fprintf(stderr, "teacher_screenshot: %s", qPrintable(err));
    return out;
}

} // namespace

// Starts the server, fills it by commands and then by SQL, opens the window as the new teacher and
// saves a picture of it. Returns 2 for a wrong number of arguments, 1 when a step it checks fails
// and 0 once the picture is saved.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3)
        return 2;
    // toInt() gives 0 for text that is not a number, which is the students page.
    const int page = args.size() > 2 ? args.at(2).toInt() : 0;
    // A port already set in the environment is kept. The default has to be in place before the
    // server starts.
    if (qEnvironmentVariableIsEmpty("VORELLE_PG_PORT"))
        qputenv("VORELLE_PG_PORT", "54343");
    // Declared before the server, so it is destroyed after it: the folder holding the database
    // goes last.
    QTemporaryDir scratch;
    PgTestServer server(scratch.filePath(QStringLiteral("pg")));
    if (const QString why = server.start(); !why.isEmpty()) {
        std::fprintf(stderr, "teacher_screenshot: no server: %s\n", qPrintable(why));
        return 1;
    }
    command({QStringLiteral("setup")});
    command({QStringLiteral("make-class"), QStringLiteral("4B music")});
    const QString list = scratch.filePath(QStringLiteral("students.csv"));
    {
        // The inner block closes the file, and so writes it out, before add-students reads it.
        QFile f(list);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write("Ann Example\nBen Okafor\nChloe Martin\nDara Nowak\nEli Haddad\nFatima Rossi\nGus Lindqvist\n"
                "Hana Sato\nIvo Petrov\nJo Smith\n");
    }
    command({QStringLiteral("add-students"), QStringLiteral("4B music"), list});
    // Takes the second non-empty line and splits it into login and password. If that line is
    // missing, value(1) is an empty string, which splits into a single field and is caught by the
    // size test.
    const QStringList teacher =
        command({QStringLiteral("add-teacher"), QStringLiteral("4B music"), QStringLiteral("Ms Teacher")})
            .split(u'\n', Qt::SkipEmptyParts)
            .value(1)
            .split(u',');
    if (teacher.size() < 2)
        return 1;
    // Five weeks of practice, V taken for IV now and then, and two
    // assignments: one due last week, one open.
    PgConnection admin(PgConnection::Settings{{"service", "vorelle_test"}});
    // The first statement tells its two sets apart by question count, and its subquery for the
    // class works only while there is a single class. The second spreads 120 checks per student
    // over up to 35 days: with p.id % 3 = 0 they span a third of that, with 2 the whole. Students
    // whose id divides by 4 get only the 19 with n < 20. The third answers the assignment marked
    // 'best', skipping ids that divide by 6. Id 5 answers 19 hours before the due time, but its
    // checks are received 29 hours after it.
    const char* fill[] = {
        "WITH s AS (INSERT INTO vorelle.question_sets (name, question_file, question_count)"
        "           VALUES ('Cadences', 'q', 10), ('Week 5 drill', 'q', 12) RETURNING id, question_count),"
        " q AS (INSERT INTO vorelle.set_questions (set_id, question_no, solution)"
        "       SELECT s.id, n, '{1,4,5,1,2,5,1,1}' FROM s, generate_series(1, s.question_count) n)"
        " INSERT INTO vorelle.assignments (class_id, set_id, opens_at, due_at, result_rule)"
        " SELECT (SELECT id FROM vorelle.classes), s.id,"
        "        CASE WHEN s.question_count = 10 THEN now() - interval '14 days' ELSE now() - interval '2 days' END,"
        "        CASE WHEN s.question_count = 10 THEN now() - interval '7 days' ELSE now() + interval '5 days' END,"
        "        CASE WHEN s.question_count = 10 THEN 'best' ELSE 'last' END FROM s",
        "INSERT INTO vorelle.checks (id, student_id, assignment_id, question_no, answered_at, received_at, answer_mode,"
        "                            expected, given, score, program_version)"
        " SELECT gen_random_uuid(), p.id, NULL, 1 + n % 10, t, t, 'F', '{1,4,5,1,2,5,1,1}', g.given,"
        "        vorelle.check_score('F', '{1,4,5,1,2,5,1,1}', g.given), '1.0.0'"
        "   FROM vorelle.people p CROSS JOIN generate_series(1, 120) n"
        "  CROSS JOIN LATERAL (SELECT now() - interval '35 days' * (n::float8 / 120) * (1 + p.id % 3) / 3 AS t) tt"
        "  CROSS JOIN LATERAL (SELECT CASE WHEN (n * p.id) % 5 = 0 THEN '{1,4,4,1,2,5,1,1}'"
        "                                  WHEN (n * p.id) % 7 = 0 THEN '{1,4,5,1,4,5,1,1}'"
        "                                  WHEN (n + p.id) % 11 = 0 THEN '{1,4,5,6,2,4,1,1}'"
        "                                  ELSE '{1,4,5,1,2,5,1,1}' END::smallint[] AS given) g"
        "  WHERE p.kind = 's' AND p.id % 4 <> 0 OR (p.kind = 's' AND n < 20)",
        "INSERT INTO vorelle.checks (id, student_id, assignment_id, question_no, answered_at, received_at, answer_mode,"
        "                            expected, given, score, program_version)"
        " SELECT gen_random_uuid(), p.id, a.id, n, a.due_at - interval '1 day' + interval '1 hour' * (p.id % 40),"
        "        a.due_at - interval '1 day' + interval '1 hour' * (p.id % 40) + CASE WHEN p.id % 5 = 0"
        "        THEN interval '2 days' ELSE interval '1 second' END,"
        "        'F', '{1,4,5,1,2,5,1,1}', '{1,4,5,1,2,5,1,1}', 7, '1.0.0'"
        "   FROM vorelle.people p CROSS JOIN vorelle.assignments a CROSS JOIN generate_series(1, 10) n"
        "  WHERE p.kind = 's' AND a.result_rule = 'best' AND p.id % 6 <> 0",
    };
    // The order matters: the third statement reads the assignments the first one made. The first
    // failure ends the program with the server's message.
    for (const char* sql : fill) {
        const PgResult r = admin.exec(sql);
        if (!r.ok()) {
            std::fprintf(stderr, "teacher_screenshot: %s\n", qPrintable(r.message()));
            return 1;
        }
    }
    TeacherClocks clocks;
    // Without the timer no timed refresh comes between filling the window and taking the picture.
    clocks.timer = false;
    TeacherWindow window({{"service", "vorelle_test"}, {"user", teacher.at(0).toUtf8()}}, teacher.at(1).toUtf8(),
                         nullptr, clocks);
    window.resize(900, 560);
    window.tabs->setCurrentIndex(page);
    // The tables are filled by the constructor, so rows can be chosen before the window is shown.
    window.students->setCurrentIndex(window.students->model()->index(0, 0));
    window.assignments->setCurrentIndex(window.assignments->model()->index(1, 0));
    window.show();
    const QString target = args.at(1);
    // Stays 1 unless the picture is really saved.
    int code = 1;
    // Half a second in the event loop lets the window be laid out and painted before it is
    // grabbed. The lambda may hold references to locals because app.exec() below returns only
    // after quit(), while they still exist.
    QTimer::singleShot(500, &app, [&] {
        code = window.grab().save(target) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return code;
}
