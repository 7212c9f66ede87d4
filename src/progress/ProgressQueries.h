#pragma once

#include "ConfusionTable.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <map>
#include <vector>

// The figures of the "My Progress" window, read from an open record. Every
// query is bounded: all-time figures come from the summaries, a day range
// or a session from a range of the chord table's key; only the first
// check of a question counts.
class ProgressQueries {
public:
    explicit ProgressQueries(QSqlDatabase db) : db_(std::move(db)) {}

    struct FileProgress {
        QString file;
        int level = 0;
        double lastScore = 0;  // percent, over the file's latest session
        double bestScore = 0;  // percent, over its best session
        QDate lastDate;        // the student's calendar day
        int checked = 0;       // questions checked, all time
    };
    // Each question file practised, the one practised last first.
    std::vector<FileProgress> whereIAm() const;

    enum class Period { Session, Today, Week, AllTime };
    static QString periodName(Period p);  // "this session", "today", "the last 7 days", "all time"
    // today: the student's calendar day (CheckRecord::dayNumber); sessions:
    // those of this run.
    ConfusionTable confusions(Period period, qint64 today, const QList<qint64>& sessions) const;

    struct WeekPoint {
        QDate monday;
        int right = 0;
        int scored = 0;
        int level = 0;  // the highest level practised that week
    };
    // Accuracy per week, oldest first, for one level (0: every level, one
    // point a week).
    std::vector<WeekPoint> overTime(int level) const;
    // The levels that have checks.
    QList<int> levels() const;

    // The last answers to each chord played, newest first, at most
    // perChord of each, from the latest `scan` chord answers.
    struct RecentAnswer {
        QString answeredRoman;
        bool correct = false;
    };
    std::map<QString, std::vector<RecentAnswer>> recentAnswers(int perChord, int scan) const;
    // The questions last checked, newest first: file and row.
    std::vector<std::pair<QString, int>> lastQuestions(int n) const;

    QString lastError() const { return error_; }

private:
    bool fill(ConfusionTable& table, const QString& sql, const QVariantList& values) const;

    QSqlDatabase db_;
    mutable QString error_;
};
