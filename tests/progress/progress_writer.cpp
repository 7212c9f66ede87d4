// Records made-up checks into a progress record, for the tests that run
// several writers at once or kill one in the middle of a write.
//
//   progress_writer PATH COUNT      COUNT checks, each stored on its own
//   progress_writer PATH loop       batches of 50 checks until killed,
//                                   printing the total stored after each
//                                   batch; each check's row is its number
//                                   in the run, from 0
//
// Each check of a run has a time of its own (a second after the one before).
#include "ProgressFixture.h"
#include "progress/ProgressRecorder.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    ProgressRecorder::Options options;
    options.store.path = args[1];
    options.store.busyTimeoutMs = 60000;
    ProgressRecorder recorder(options);
    const QDateTime when(QDate(2026, 3, 7), QTime(10, 0));
    const QString played = QStringLiteral("I IV V I vi ii V I");
    if (args[2] == u"loop") {
        for (int total = 0;;) {
            for (int i = 0; i < 50; ++i)
                recorder.record(ProgressFixture::check(when.addSecs(total + i), played, played,
                                                       QStringLiteral("Questions01"), total + i));
            if (!recorder.flush())
                return 1;
            total += 50;
            std::printf("%d\n", total);
            std::fflush(stdout);
        }
    }
    const int count = args[2].toInt();
    for (int i = 0; i < count; ++i) {
        recorder.record(ProgressFixture::check(when.addSecs(i), played, played, QStringLiteral("Questions01"), i % 20));
        if (!recorder.flush()) {
            std::fprintf(stderr, "check %d not stored\n", i);
            return 1;
        }
    }
    return 0;
}
