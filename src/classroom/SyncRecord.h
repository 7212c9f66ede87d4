#pragma once

#include "classroom/ClassAssignment.h"
#include "classroom/ServerCheck.h"
#include "classroom/SyncStatus.h"
#include "progress/ProgressStore.h"

#include <QList>
#include <QString>

#include <vector>

// The sync's view of the progress record: the checks waiting to be sent,
// what became of them, and the assignments last fetched. A connection of
// its own, opened (and upgraded like every opening of the record) on the
// thread that uses it. Every method returns an empty text, or the reason.
class SyncRecord {
public:
    explicit SyncRecord(const QString& path);

    QString open();
    // The oldest `limit` checks waiting to be sent as `login` (made while
    // it was signed in), with their chords.
    QString pending(const QString& login, int limit, std::vector<ServerCheck::Local>* checks);
    // Sets the checks' state, in one transaction; sentAt (UTC) for Sent.
    QString mark(const QList<qint64>& localIds, int state, const QDateTime& sentAt = {});
    // The checks the server refused wait again: a clock put right or a
    // class joined again since lets them through.
    QString retryRefused();
    // What is waiting to be sent as `login`, how much of it for more than 7
    // days before `now`, and when a result of it was last sent.
    QString counts(const QString& login, const QDateTime& now, SyncStatus::State* state);
    QString assignments(QList<ClassAssignment>* out);
    // The list as fetched replaces the one kept; the checks keep their ids.
    QString replaceAssignments(const QList<ClassAssignment>& list);

private:
    QString failed(const class QSqlQuery& q);

    ProgressStore store_;
};
