#pragma once

#include "ProgressQueries.h"

#include <QSet>
#include <QStringList>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

// Chooses the questions of a weak-spot set. A progression weighs more the
// weaker its chords are (accuracy over the last 20 answers to each; a chord
// answered right 3 times running is no longer weak) and the more its chords
// were confused with each other, since hearing both side by side is what
// teaches the difference. About a quarter of the set is drawn evenly from
// the lighter half of the questions, so that strong material comes back
// too; the questions checked last are left out. The random numbers come from the seed, so a seed gives one set.
class WeakSpotPicker {
public:
    static constexpr int kSetSize = 16;
    static constexpr int kFloor = 4;       // drawn from strong material
    static constexpr int kRecent = 20;     // answers per chord that count
    static constexpr int kClearRun = 3;    // right answers in a row that clear a weakness
    static constexpr int kAvoidLast = 5;   // the questions last checked, never picked
    static constexpr int kScan = 4000;     // latest chord answers read for the figures

    struct Candidate {
        QString file;                     // "Questions07"
        int row = 0;
        std::array<QString, 8> chords;    // function symbols
        QString title;                    // names the key
    };
    struct Pick {
        Candidate question;
        double weight = 0;
        QString reason;  // "has V and IV, which you confused 7 times in your last 20 answers to each"
    };

    explicit WeakSpotPicker(std::map<QString, std::vector<ProgressQueries::RecentAnswer>> recent);

    // 0 (strong, cleared or never answered) to 1.
    double weakness(const QString& chord) const;
    // Times either chord was answered as the other, among answers that
    // still count (not cleared).
    int confused(const QString& a, const QString& b) const;
    double weight(const Candidate& c, QString* reason = nullptr) const;

    // avoid: "file/row" of the questions last checked.
    std::vector<Pick> pick(const std::vector<Candidate>& candidates, const QSet<QString>& avoid,
                           std::uint32_t seed) const;

    static QString questionKey(const QString& file, int row) { return file + u'/' + QString::number(row); }
    // Every question of the course files Questions01 .. QuestionsNN (those
    // reached) in the folder; files that cannot be read are passed over.
    static std::vector<Candidate> courseQuestions(const QString& questionFolder, int reached);
    // The same for the second course's files "Figured 01" .. "Figured NN";
    // none before one of them is practised.
    static std::vector<Candidate> secondCourseQuestions(const QString& questionFolder, int reached);

    // The last file of each course reached, from the files practised: the
    // first course's first file at least, none of the second's until one
    // of its files is practised.
    struct Reached {
        int firstCourse = 1;
        int secondCourse = 0;
    };
    static Reached reached(const QStringList& practised);

private:
    bool cleared(const QString& chord) const;
    static void addQuestionsOf(const QString& questionFolder, const QString& file, std::vector<Candidate>& out);

    std::map<QString, std::vector<ProgressQueries::RecentAnswer>> recent_;
};
