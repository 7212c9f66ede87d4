/*
 * Sorts the program's arguments into one action, with a file name or an error text where it
 * applies. The result starts as a plain run without a file, and a single pass over the arguments
 * changes it. The first argument that does not fit ends the pass with a refusal.
 */
#include "app/CommandLine.h"

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    // Clears a file name already taken, so a refused line carries only its error.
    auto refuse = [&line](const QString& error) {
        line.action = Action::Refuse;
        line.file.clear();
        line.error = error;
        return line;
    };
    // Once set, even "--help" or a second "--" is taken as a file name.
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            // The whole list is counted, so "--help" is refused with a file before it as well as
            // after it.
            if (arguments.size() != 1)
                return refuse(QStringLiteral("--help stands alone"));
            line.action = Action::Help;
        } else if (!optionsEnded && argument == QLatin1String("--version")) {
            if (arguments.size() != 1)
                return refuse(QStringLiteral("--version stands alone"));
            // A lone "-" is let past the option test that follows and ends up as a file name.
            line.action = Action::Version;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            return refuse(QStringLiteral("unknown option %1").arg(argument));
        } else if (argument.isEmpty()) {
            // An empty file field means that no file was given, so an empty name could not be told
            // from none and would let a second file through.
            return refuse(QStringLiteral("an empty file name"));
        } else if (!line.file.isEmpty()) {
            return refuse(QStringLiteral("one question file at a time"));
        } else {
            line.file = argument;
        }
    }
    return line;
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage: vorelle [FILE.zav]\n"
        "       vorelle --help | --version\n"
        "\n"
        "Ear training for harmony: listen to a progression of eight chords and name\n"
        "them. With FILE, the question set FILE is opened once the course has\n"
        "started, as File > Open would; its MIDI files are looked for beside it\n"
        "first, then in your own sets, then in the course.\n"
        "\n"
        "Keys: 1-7 and Shift+1-7 chords, Backspace take back, P play, Enter check,\n"
        "Page Down/Up next/previous question, Delete erase, Ctrl+Right next file,\n"
        "Ctrl+Tab/Ctrl+Shift+Tab leave the answer row, F1 help, Ctrl+O open,\n"
        "Ctrl+Q exit.\n"
        "\n"
        "Exit status: 0 when the program ends normally, 2 for a bad command line.\n"
        "See vorelle(1) and vorelle-questions(1).\n");
}

// VORELLE_VERSION must expand to a string literal, as QStringLiteral builds its data at compile
// time.
QString CommandLine::version() { return QStringLiteral("vorelle %1\n").arg(QStringLiteral(VORELLE_VERSION)); }
