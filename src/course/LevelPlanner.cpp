#include "course/LevelPlanner.h"

#include "harmony/CourseRandom.h"
#include "questions/LevelTable.h"

#include <algorithm>
#include <array>
#include <string>
#include <map>
#include <stdexcept>

using Harmony::Chord;
using Harmony::ChordSet;

LevelPlanner::LevelPlanner(std::span<const LevelEntry> levels, CourseRandom& random) : random_(random)
{
    if (levels.empty())
        throw std::invalid_argument("no level to plan");
    chords_ = Harmony::chordsOfLevel(levels.front());
    newChords_ = Harmony::newChordsOfLevel(levels.front());
    for (const LevelEntry& l : levels) {
        if (!(Harmony::chordsOfLevel(l) == chords_))
            throw std::invalid_argument("levels planned together must use the same chords");
        files_ += l.lastFile - l.firstFile + 1;
    }
}

int LevelPlanner::difficulty(const Progression& p, ChordSet newChords)
{
    return ChordGrammar::changes(p) + ChordGrammar::barsWith(p, newChords) + ChordGrammar::distinct(p);
}

std::vector<LevelPlanner::Progression> LevelPlanner::pool(const std::vector<Progression>& all)
{
    // Tiers, best first: progressions with the new chords before those
    // without, fewer weak moves before more.
    std::map<std::pair<int, int>, std::vector<Progression>> tiers;
    for (const Progression& p : all) {
        // Where a level brings no chord of its own (the mixed levels), it
        // is about mixing: at least four different chords.
        const bool hasNew = newChords_.empty() ? ChordGrammar::distinct(p) >= 4
                                               : ChordGrammar::barsWith(p, newChords_) > 0;
        tiers[{hasNew ? 0 : 1, ChordGrammar::weakMoves(p)}].push_back(p);
    }
    // Twenty different progressions a file wherever the chords allow; more
    // only from good tiers, so that the files of a level can differ.
    const size_t needed = std::min(all.size(), size_t(kQuestionsPerFile));
    const size_t wanted = std::min(all.size(), size_t(kQuestionsPerFile) * size_t(files_));
    // Every chord of the level must be in the pool, even where it only
    // comes with a weak move (vi where neither ii nor IV is at hand).
    std::vector<Progression> out;
    ChordSet heard;
    for (auto& [tier, members] : tiers) {
        const bool good = tier.first == 0 && tier.second <= 1;
        if (out.size() >= needed && heard == chords_ && !(good && out.size() < wanted))
            break;
        out.insert(out.end(), members.begin(), members.end());
        for (const Progression& p : members)
            for (Chord c : p)
                heard.insert(c);
    }
    // Easiest first; equals in random order.
    random_.shuffle(out);
    std::stable_sort(out.begin(), out.end(), [this](const Progression& a, const Progression& b) {
        return difficulty(a, newChords_) < difficulty(b, newChords_);
    });
    return out;
}

std::vector<LevelPlanner::Progression> LevelPlanner::pickFile(std::span<const Progression> window,
                                                              const std::vector<Progression>& pool)
{
    std::vector<Progression> order(window.begin(), window.end());
    random_.shuffle(order);
    const size_t distinct = std::min(order.size(), size_t(kQuestionsPerFile));
    std::vector<Progression> chosen;
    ChordSet heard;
    auto take = [&](const Progression& p) {
        chosen.push_back(p);
        for (Chord c : p)
            heard.insert(c);
    };
    auto isChosen = [&](const Progression& p) { return std::find(chosen.begin(), chosen.end(), p) != chosen.end(); };
    auto contains = [](const Progression& p, Chord c) { return std::find(p.begin(), p.end(), c) != p.end(); };

    // Every chord of the level is heard in the file: first a progression
    // for each chord not yet covered, from the window if it has one, else
    // the pool's nearest in difficulty to the window.
    const int middle = difficulty(window[window.size() / 2], newChords_);
    for (int ci = 0; ci < Harmony::kChords; ++ci) {
        const Chord c = Chord(ci);
        if (!chords_.contains(c) || heard.contains(c))
            continue;
        const Progression* found = nullptr;
        for (const Progression& p : order)
            if (contains(p, c) && !isChosen(p)) {
                found = &p;
                break;
            }
        if (!found) {
            int best = 1 << 30;
            for (const Progression& p : pool) {
                const int distance = std::abs(difficulty(p, newChords_) - middle);
                if (contains(p, c) && !isChosen(p) && distance < best) {
                    best = distance;
                    found = &p;
                }
            }
        }
        if (!found)
            throw std::runtime_error(std::string("no progression of the level can use ") + Harmony::symbol(c));
        take(*found);
    }
    for (const Progression& p : order) {
        if (chosen.size() >= distinct)
            break;
        if (!isChosen(p))
            take(p);
    }
    return chosen;
}

std::vector<PlannedQuestion> LevelPlanner::assignKeys(const std::vector<Progression>& distinct, int count,
                                                     std::span<const ChordTables::Key> keys, CourseRandom& random)
{
    if (distinct.empty() || keys.empty())
        throw std::invalid_argument("no progression or no key to assign");
    // A fresh order of the keys breaks ties, so files differ in which keys
    // come twice.
    std::vector<ChordTables::Key> rank(keys.begin(), keys.end());
    random.shuffle(rank);

    std::vector<int> uses(ChordTables::kKeys, 0);
    std::vector<PlannedQuestion> questions;
    for (int q = 0; q < count; ++q) {
        const Progression& p = distinct[size_t(q) % distinct.size()];
        int best = -1;
        for (const ChordTables::Key key : rank) {
            const int k = int(key);
            const bool taken = std::any_of(questions.begin(), questions.end(), [&](const PlannedQuestion& other) {
                return other.progression == p && int(other.key) == k;
            });
            if (!taken && (best < 0 || uses[size_t(k)] < uses[size_t(best)]))
                best = k;
        }
        if (best < 0)
            throw std::runtime_error("too few progressions for " + std::to_string(count) + " questions");
        ++uses[size_t(best)];
        questions.push_back({p, ChordTables::Key(best)});
    }
    random.shuffle(questions);
    return questions;
}

std::vector<std::vector<PlannedQuestion>> LevelPlanner::plan()
{
    const std::vector<Progression> all = ChordGrammar::enumerate(chords_);
    if (all.empty())
        throw std::runtime_error("the chords " + chords_.list().toStdString() + " allow no progression");
    const std::vector<Progression> ranked = pool(all);

    // Overlapping windows from the easiest end of the pool to the hardest,
    // one a file, each wide enough for the file's different progressions.
    const size_t n = ranked.size();
    const size_t files = size_t(files_);
    const size_t width = std::min(n, std::max(size_t(kQuestionsPerFile), (n + files - 1) / files));
    std::array<ChordTables::Key, ChordTables::kKeys> allKeys{};
    for (int k = 0; k < ChordTables::kKeys; ++k)
        allKeys[size_t(k)] = ChordTables::Key(k);
    std::vector<std::vector<PlannedQuestion>> out;
    std::vector<int> totals;
    for (size_t f = 0; f < files; ++f) {
        const size_t start = files == 1 ? 0 : (f * (n - width)) / (files - 1);
        const auto window = std::span<const Progression>(ranked).subspan(start, width);
        std::vector<Progression> distinct = pickFile(window, ranked);
        // The file's total difficulty never falls below the previous file's.
        int total = 0;
        for (int q = 0; q < kQuestionsPerFile; ++q)
            total += difficulty(distinct[size_t(q) % distinct.size()], newChords_);
        totals.push_back(total);
        out.push_back(assignKeys(distinct, kQuestionsPerFile, allKeys, random_));
    }
    for (size_t f = 1; f < totals.size(); ++f)
        if (totals[f] < totals[f - 1])
            throw std::runtime_error("a later file of the level " + chords_.list().toStdString() + " came out easier");
    return out;
}
