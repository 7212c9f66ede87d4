// The teacher's window alone, as the program opens it once a teacher has
// signed in, for the tests that read and drive it from outside (over the
// accessibility bus, through Orca):
//   VORELLE_TEACHER_PASSWORD=... teacher_window_app LOGIN
// The server is the libpq service vorelle_test of the environment (the
// tests' own server, scripts/start-postgres.sh). The window closes as any
// window does, and the program ends with it.
#include "teaching/TeacherWindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: teacher_window_app LOGIN (the password in VORELLE_TEACHER_PASSWORD)\n");
        return 2;
    }
    const QByteArray password = qgetenv("VORELLE_TEACHER_PASSWORD");
    TeacherWindow::open({{"service", "vorelle_test"}, {"user", args.at(1).toUtf8()}}, password);
    return app.exec();
}
