#include "classroom/ClassSync.h"

#include <QThread>

#ifndef VORELLE_VERSION
#define VORELLE_VERSION "0"
#endif

ClassSync::ClassSync(QString recordPath, QString setsFolder, QObject* parent)
    : QObject(parent), recordPath_(std::move(recordPath)), setsFolder_(std::move(setsFolder))
{
    qRegisterMetaType<QList<ClassAssignment>>();
}

ClassSync::~ClassSync() { stop(); }

void ClassSync::start(PgConnection::Settings settings, QByteArray password)
{
    stop();
    stopping_ = std::make_shared<std::atomic<bool>>(false);
    SyncWorker::Options o;
    o.recordPath = recordPath_;
    o.setsFolder = setsFolder_;
    // The login the server knows the student by, as the sign-in gives it.
    for (const auto& [key, value] : settings)
        if (key == "user")
            o.login = QString::fromUtf8(value);
    login_ = o.login;
    o.settings = std::move(settings);
    o.password = password;
    password.fill('\0');
    o.programVersion = QByteArrayLiteral(VORELLE_VERSION).left(32);
    o.tuning = tuning;
    auto* worker = new SyncWorker(std::move(o), stopping_);
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("class sync"));
    worker->moveToThread(thread_);
    worker_ = worker;
    connect(thread_, &QThread::started, worker, &SyncWorker::begin);
    // The worker goes on its own thread; the thread once it has ended.
    connect(thread_, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &SyncWorker::status, this, [this](const QString& text) {
        status_ = text;
        emit statusChanged(text);
    });
    connect(worker, &SyncWorker::assignmentsFetched, this, [this](const QList<ClassAssignment>& list) {
        assignments_ = list;
        emit assignmentsChanged();
    });
    connect(worker, &SyncWorker::sent, this, &ClassSync::sent);
    thread_->start();
}

void ClassSync::stop()
{
    if (!thread_)
        return;
    stopping_->store(true);
    if (worker_)
        QMetaObject::invokeMethod(worker_.data(), &SyncWorker::finish, Qt::QueuedConnection);
    thread_->quit();
    if (thread_->wait(QDeadlineTimer(stopWaitMs))) {
        delete thread_;
    } else {
        // Still in a call that does not hear the stop (a name look-up): it
        // ends by itself, and takes its thread object with it.
        QThread* left = thread_;
        connect(left, &QThread::finished, left, &QObject::deleteLater);
    }
    thread_ = nullptr;
    worker_ = nullptr;
    login_.clear();
}

void ClassSync::checkRecorded()
{
    if (worker_)
        QMetaObject::invokeMethod(worker_.data(), &SyncWorker::nudge, Qt::QueuedConnection);
}
