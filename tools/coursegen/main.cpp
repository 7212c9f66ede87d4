// Writes the course data into the installation folder: the question files,
// the MIDI file of every question and the help document. Run by the build.

#include "course/CourseGenerator.h"
#include "HelpDocument.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QHashSeed>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // The PDF writer lists its fonts in hash order; a fixed seed keeps the
    // document's bytes the same from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    // Printing the help document needs fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vorelle_coursegen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Generates Vorelle's question files, MIDI files and help document."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The installation folder to write (Zav_Music)."),
                                 QStringLiteral("folder"));
    const QCommandLineOption help(QStringLiteral("help-source"),
                                  QStringLiteral("The help document's HTML source, NAME.html for English or "
                                                 "NAME.LANGUAGE.html (NAME.de.html) for a translation; may be given "
                                                 "once for each language. Without it no PDF is written."),
                                  QStringLiteral("file"));
    parser.addOption(out);
    parser.addOption(help);
    parser.process(app);

    if (!parser.isSet(out) || parser.value(out).isEmpty() || !parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "vorelle_coursegen: give the installation folder with --out\n");
        return 2;
    }
    try {
        const QString folder = parser.value(out);
        if (!QDir().mkpath(folder))
            throw std::runtime_error(("Cannot create folder " + folder).toStdString());
        // Every source's language is known before anything is written, so a
        // misnamed source leaves no half-built set of documents.
        QStringList languages, pdfs;
        for (const QString& source : parser.values(help)) {
            const QString language = HelpDocument::languageOfSource(source);
            if (languages.contains(language))
                throw std::runtime_error(("Two help sources for the language " + language).toStdString());
            languages << language;
            pdfs << HelpDocument::pdfName(language);
        }
        const auto summary = CourseGenerator().writeQuestions(folder);
        for (qsizetype k = 0; k < languages.size(); ++k)
            HelpDocument::build(parser.values(help).at(k), QDir(folder).filePath(pdfs.at(k)), languages.at(k));
        std::printf("vorelle_coursegen: %d question files, %d MIDI files%s in %s\n", summary.questionFiles,
                    summary.midiFiles, pdfs.isEmpty() ? "" : qPrintable(QStringLiteral(", ") + pdfs.join(QStringLiteral(", "))),
                    qPrintable(folder));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorelle_coursegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
