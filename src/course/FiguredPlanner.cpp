#include "course/FiguredPlanner.h"

#include "course/FiguredLevelTable.h"
#include "harmony/CourseRandom.h"

#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace {

// Random walks drawn for each progression a level needs: enough to find
// every progression a small level allows, few enough to stay quick.
constexpr int kDrawsPerQuestion = 60;
// Three times the progressions the files need, so that a progression
// that cannot be voiced has others to stand in for it.
constexpr int kPoolFactor = 3;
constexpr int kMixedDistinct = 5;

std::string text(const QString& s) { return s.toStdString(); }

}

FiguredPlanner::FiguredPlanner(const FiguredLevel& level, CourseRandom& random)
    : level_(level),
      random_(random),
      mode_(level.minor ? Tonality::Mode::Minor : Tonality::Mode::Major),
      chords_(FiguredLevelTable::chords(level)),
      newChords_(FiguredLevelTable::newChords(level)),
      files_(level.lastFile - level.firstFile + 1)
{
}

int FiguredPlanner::difficulty(const FiguredGrammar::Progression& p, const QStringList& newChords)
{
    int n = 0;
    for (const QString& s : p) {
        n += newChords.contains(s);
        const FiguredSymbol symbol = FiguredSymbol::parse(s);
        n += symbol.inversion() > 0 || symbol.hasSeventh() || symbol.target();
    }
    return n + int(QSet<QString>(p.begin(), p.end()).size());
}

std::vector<FiguredChord> FiguredPlanner::chordsOf(const FiguredGrammar::Progression& p, const Tonality& key)
{
    std::vector<FiguredChord> out;
    for (const QString& s : p)
        out.emplace_back(FiguredSymbol::parse(s), key);
    return out;
}

std::vector<VoiceLeadingRules::Fault> FiguredPlanner::faults(const std::vector<FiguredChord>& chords,
                                                            const std::vector<Voicing>& voicing)
{
    std::vector<VoicedChord> heard;
    for (size_t n = 0; n < chords.size() && n < voicing.size(); ++n)
        heard.push_back({chords[n], voicing[n]});
    return VoiceLeadingRules::checkProgression(heard);
}

bool FiguredPlanner::belongs(const FiguredGrammar::Progression& p) const
{
    if (newChords_.isEmpty())
        return QSet<QString>(p.begin(), p.end()).size() >= kMixedDistinct;
    return std::any_of(p.begin(), p.end(), [&](const QString& s) { return newChords_.contains(s); });
}

std::vector<FiguredGrammar::Progression> FiguredPlanner::pool()
{
    const FiguredGrammar grammar(mode_, chords_);
    const int wanted = kQuestionsPerFile * files_ * kPoolFactor;
    std::vector<FiguredGrammar::Progression> out;
    QSet<QString> seen;
    for (int draw = 0; draw < wanted * kDrawsPerQuestion && int(out.size()) < wanted; ++draw) {
        const auto p = grammar.draw(random_);
        if (!p || !belongs(*p))
            continue;
        const QString key = p->join(QLatin1Char(' '));
        if (seen.contains(key))
            continue;
        seen.insert(key);
        out.push_back(*p);
    }
    // Easiest first; equals in the order drawn.
    std::stable_sort(out.begin(), out.end(), [this](const auto& a, const auto& b) {
        return difficulty(a, newChords_) < difficulty(b, newChords_);
    });
    return out;
}

std::vector<std::vector<FiguredQuestion>> FiguredPlanner::plan()
{
    const std::string where = std::string(level_.item) + " (" + level_.caption + ")";
    const std::vector<FiguredGrammar::Progression> ranked = pool();
    if (ranked.size() < size_t(kQuestionsPerFile * files_))
        throw std::runtime_error(where + ": its chords allow only " + std::to_string(ranked.size())
                                 + " progressions, and its files need " + std::to_string(kQuestionsPerFile * files_));

    const Voicer voicer;
    std::vector<std::vector<FiguredQuestion>> out;
    std::vector<bool> used(ranked.size(), false);
    // Each file starts in its own band of the ranked pool.
    const size_t band = ranked.size() / size_t(files_);
    int previousTotal = 0;
    for (int f = 0; f < files_; ++f) {
        // Every key once, then nine of them again, in a fresh order.
        std::vector<int> keys;
        for (int round = 0; round < 2; ++round) {
            std::vector<int> all;
            for (int k = 0; k < ChordTables::kKeys; ++k)
                all.push_back(k);
            random_.shuffle(all);
            keys.insert(keys.end(), all.begin(), all.end());
        }
        keys.resize(kQuestionsPerFile);

        std::vector<FiguredQuestion> file;
        QString firstFault;
        // Takes the progression when its voicing in the next key keeps
        // every rule; else it is refused and stays for another file.
        auto take = [&](size_t index) {
            const FiguredGrammar::Progression& p = ranked[index];
            const ChordTables::Key key = ChordTables::Key(keys[file.size()]);
            const auto chords = chordsOf(p, Tonality::ofProgramKey(key, mode_));
            auto voicing = voicer.voice(chords, random_.uniform(67, 76));
            const auto broken = faults(chords, voicing);
            if (!broken.empty()) {
                if (firstFault.isEmpty())
                    firstFault = p.join(QLatin1Char(' ')) + QStringLiteral(": ") + broken.front().text;
                return false;
            }
            used[index] = true;
            file.push_back({p, key, std::move(voicing)});
            return true;
        };
        const size_t start = size_t(f) * band;
        // First a progression for each new chord the file has not yet heard,
        // from the band on or, failing that, from before it.
        for (const QString& chord : newChords_) {
            const bool heard = std::any_of(file.begin(), file.end(),
                                           [&](const FiguredQuestion& q) { return q.progression.contains(chord); });
            for (size_t n = 0; !heard && n < ranked.size(); ++n) {
                const size_t index = (start + n) % ranked.size();
                if (!used[index] && ranked[index].contains(chord) && take(index))
                    break;
            }
        }
        // Then the band in order; where its progressions are refused or
        // taken, the next harder ones stand in.
        for (size_t next = start; file.size() < size_t(kQuestionsPerFile) && next < ranked.size(); ++next)
            if (!used[next])
                take(next);
        if (file.size() < size_t(kQuestionsPerFile))
            throw std::runtime_error(where + ": only " + std::to_string(file.size()) + " of the "
                                     + std::to_string(kQuestionsPerFile) + " questions of file "
                                     + std::to_string(level_.firstFile + f)
                                     + " can be voiced without a fault; the first refused: " + text(firstFault));
        int total = 0;
        for (const FiguredQuestion& q : file)
            total += difficulty(q.progression, newChords_);
        if (total < previousTotal)
            throw std::runtime_error(where + ": file " + std::to_string(level_.firstFile + f)
                                     + " came out easier than the one before");
        previousTotal = total;
        // Heard in no particular order of difficulty within the file.
        random_.shuffle(file);
        out.push_back(std::move(file));
    }
    return out;
}
