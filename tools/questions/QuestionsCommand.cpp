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
    if (options.source == SetOptions::Source::Help) {
        out << SetOptions::usage(defaultFolder);
        out.flush();
        return 0;
    }
    if (options.source == SetOptions::Source::Version) {
        out << kProgram << " " << VORELLE_VERSION << Qt::endl;
        return 0;
    }

    std::vector<PlannedQuestion> questions;
    QString chordList;
    const std::uint32_t seed = options.seed ? *options.seed : QRandomGenerator::system()->generate();
    try {
        CourseRandom random(seed);
        if (options.source == SetOptions::Source::Chords) {
            questions = SetPlanner::fromChords(options.chords, options.keys, options.count, random);
            chordList = options.chords.list();
        } else {
            questions = SetPlanner::fromProgressions(ProgressionFile::read(options.progressionFile), options.keys);
            chordList = SetPlanner::chordsOf(questions).list();
        }
    } catch (const std::invalid_argument& e) {
        return refuse(err, QString::fromStdString(e.what()), kBadArguments);
    }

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
        CourseRandom random(seed ^ 0x5E7C0DEu);
        const SetContent content =
            SetContent::build(options.name, questions, chordList, options.tempoLow, options.tempoHigh, random);
        const SetWriter writer(questionFolder, options.name,
                               [&err](const QString& warning) { err << kProgram << ": " << warning << Qt::endl; });
        const SetWriter::Result r = writer.install(content, options.force);
        out << kProgram << ": wrote " << questions.size() << (questions.size() == 1 ? " question" : " questions")
            << " (seed " << seed << ") to " << QDir(questionFolder).filePath(r.written.back()) << Qt::endl;
        out << "  MIDI files " << r.written.front();
        if (r.written.size() > 2)
            out << " to " << r.written[r.written.size() - 2];
        out << Qt::endl;
        if (!r.removed.isEmpty())
            out << "  removed from the old set: " << r.removed.join(QStringLiteral(", ")) << Qt::endl;
        for (const QString& w : r.warnings)
            err << kProgram << ": " << w << Qt::endl;
        out << "  Open it in Vorelle with File > Open." << Qt::endl;
    } catch (const std::exception& e) {
        return refuse(err, QString::fromStdString(e.what()), kFailed);
    }
    return 0;
}
