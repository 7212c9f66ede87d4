/*
 * Runs the question-set command from argument list to exit code. The arguments are parsed, the
 * questions planned by either the plain or the figured planner and the target folder settled
 * before the set is built and written. The planner that ran leaves its questions in one of two
 * vectors, and whether the figured one is empty steers the later steps. Faults in the input return
 * kBadArguments, failures while building or writing return kFailed.
 */
#include "QuestionsCommand.h"

#include "harmony/CourseRandom.h"
#include "ProgressionFile.h"
#include "sets/SetContent.h"
#include "sets/SetOptions.h"
#include "sets/SetPlanner.h"
#include "sets/SetWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <exception>
#include <stdexcept>

namespace {

const QString kProgram = QStringLiteral("vorelle-questions");

int refuse(QTextStream& err, const QString& message, int code)
{
    err << kProgram << ": " << message << Qt::endl;
    return code;
}

}

int QuestionsCommand::run(const QStringList& arguments, const QString& defaultFolder, QTextStream& out,
                          QTextStream& err)
{
    SetOptions options;
    try {
        options = SetOptions::parse(arguments);
    } catch (const std::invalid_argument& e) {
        err << kProgram << ": " << QString::fromStdString(e.what()) << Qt::endl;
        err << "Try '" << kProgram << " --help'." << Qt::endl;
        return kBadArguments;
    }
    // Help and version end here, before a seed is drawn or a folder is needed, so they work even
    // where no default folder is known.
    if (options.source == SetOptions::Source::Help) {
        out << SetOptions::usage(defaultFolder);
        out.flush();
        return 0;
    }
    if (options.source == SetOptions::Source::Version) {
        out << kProgram << " " << VORELLE_VERSION << Qt::endl;
        return 0;
    }

    // A set of plain triads in major keys is planned and voiced as it
    // always was; figures or a minor key take the figured grammar.
    std::vector<PlannedQuestion> questions;
    std::vector<FiguredSetQuestion> figured;
    QStringList voicingWarnings;
    QString chordList;
    // The test is whether a seed was given, not its value, so a given 0 counts. The seed is
    // printed with the result, so that a run with a random one can be repeated.
    const std::uint32_t seed = options.seed ? *options.seed : QRandomGenerator::system()->generate();
    try {
        CourseRandom random(seed);
        if (options.source == SetOptions::Source::Chords && options.figuredChords.isEmpty()) {
            questions = SetPlanner::fromChords(options.chords, options.keys, options.count, random);
            chordList = options.chords.list();
        } else if (options.source == SetOptions::Source::Chords) {
            figured = FiguredSetPlanner::fromChords(options.figuredChords, options.mode, options.keys, options.count,
                                                    random);
            chordList = FiguredSetPlanner::chordList(figured);
        } else {
            const std::vector<GivenProgression> given = ProgressionFile::read(options.progressionFile);
            const auto plain = ProgressionFile::plain(given);
            // Both conditions are needed: a file of plain triads in a minor key still takes the
            // figured planner, and so does a major one with a single figured chord.
            if (plain && options.mode == Tonality::Mode::Major) {
                questions = SetPlanner::fromProgressions(*plain, options.keys);
                chordList = SetPlanner::chordsOf(questions).list();
            } else {
                figured = FiguredSetPlanner::fromProgressions(given, options.mode, options.keys, random,
                                                              voicingWarnings);
                chordList = FiguredSetPlanner::chordList(figured);
            }
        }
    } catch (const std::invalid_argument& e) {
        return refuse(err, QString::fromStdString(e.what()), kBadArguments);
    }
    const size_t questionCount = figured.empty() ? questions.size() : figured.size();

    // A folder named by the teacher must already exist, so a mistyped path is refused instead of
    // created. The default folder is not checked, because the writer creates the question folder
    // when it is missing.
    QString folder = options.folder;
    if (folder.isEmpty()) {
        folder = defaultFolder;
        if (folder.isEmpty())
            return refuse(err, QStringLiteral("no folder for question sets is known; give one with --folder"),
                          kFailed);
    } else if (!QFileInfo(folder).isDir()) {
        return refuse(err,
                      QFileInfo::exists(folder) ? QStringLiteral("%1 is not a folder").arg(folder)
                                                : QStringLiteral("the folder %1 does not exist").arg(folder),
                      kBadArguments);
    }
    const QString questionFolder = QDir(folder).filePath(QStringLiteral("ChordQuests"));

    try {
        // Building the content gets a generator of its own, derived from the same seed, so the
        // numbers drawn here do not depend on how many the planning used up.
        CourseRandom random(seed ^ 0x5E7C0DEu);
        const SetContent content =
            figured.empty()
                ? SetContent::build(options.name, questions, chordList, options.tempoLow, options.tempoHigh, random)
                : SetContent::build(options.name, figured, chordList, options.tempoLow, options.tempoHigh, random);
        const SetWriter writer(questionFolder, options.name,
                               [&err](const QString& warning) { err << kProgram << ": " << warning << Qt::endl; });
        const SetWriter::Result r = writer.install(content, options.force);
        out << kProgram << ": wrote " << questionCount << (questionCount == 1 ? " question" : " questions")
            << " (seed " << seed << ") to " << QDir(questionFolder).filePath(r.written.back()) << Qt::endl;
        // The writer lists the MIDI files first and the question file last. With eight MIDI files
        // there are nine names: front() is the first MIDI file and index 7 the last; with only two
        // names there is no range to print.
        out << "  MIDI files " << r.written.front();
        if (r.written.size() > 2)
            out << " to " << r.written[r.written.size() - 2];
        out << Qt::endl;
        if (!r.removed.isEmpty())
            out << "  removed from the old set: " << r.removed.join(QStringLiteral(", ")) << Qt::endl;
        for (const QString& w : r.warnings)
            err << kProgram << ": " << w << Qt::endl;
        // Held back until the set is in, so a failed write reports only its own error; these
        // warnings leave the result at 0.
        for (const QString& w : voicingWarnings)
            err << kProgram << ": " << w << Qt::endl;
        out << "  Open it in Vorelle with File > Open." << Qt::endl;
    } catch (const std::exception& e) {
        return refuse(err, QString::fromStdString(e.what()), kFailed);
    }
    return 0;
}
