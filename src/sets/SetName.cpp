#include "sets/SetName.h"

#include <QRegularExpression>

QString SetName::problem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("the set needs a name (--name)");
    // Anchored at the true end: "$" would also match before a final line end.
    static const QRegularExpression allowed(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    if (!allowed.match(name).hasMatch())
        return QStringLiteral("the name \"%1\" may hold only the letters A-Z and a-z, digits, \"-\" and \"_\"")
            .arg(name.left(64));
    // A file whose name starts with "-" is taken for an option by most
    // commands a teacher would run on it.
    if (name.startsWith(QLatin1Char('-')))
        return QStringLiteral("the name \"%1\" may not start with \"-\"").arg(name.left(64));
    if (name.size() > kMaxLength)
        return QStringLiteral("the name is %1 characters long; at most %2 leave room for its MIDI files' names "
                              "and the new files written beside them")
            .arg(name.size())
            .arg(kMaxLength);
    // The course's question files are QuestionsNN.zav and their MIDI files
    // QNN_MM.mid; a set of such a name would overwrite them.
    static const QRegularExpression course(QRegularExpression::anchoredPattern(QStringLiteral("(questions|q)[0-9]+")),
                                           QRegularExpression::CaseInsensitiveOption);
    if (course.match(name).hasMatch())
        return QStringLiteral("the name \"%1\" is kept for the course's own files; choose another").arg(name);
    return {};
}

QString SetName::teachersProblem(const QString& name)
{
    if (const QString p = problem(name); !p.isEmpty())
        return p;
    for (const char* own : kProgramsOwn)
        if (name.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
            return QStringLiteral("the name \"%1\" is kept for the set Vorelle writes itself (Practise Weak Spots); "
                                  "choose another")
                .arg(name);
    return {};
}

QString SetName::questionFile(const QString& name) { return name + QStringLiteral(".zav"); }

QString SetName::midiFile(const QString& name, int question)
{
    return QStringLiteral("%1_%2.mid").arg(name).arg(question, 2, 10, QLatin1Char('0'));
}

bool SetName::owns(const QString& name, const QString& fileName)
{
    if (fileName == questionFile(name))
        return true;
    if (!fileName.startsWith(name + QLatin1Char('_')) || !fileName.endsWith(QStringLiteral(".mid")))
        return false;
    const QString number = fileName.mid(name.size() + 1, fileName.size() - name.size() - 5);
    bool ok = false;
    const int n = number.toInt(&ok);
    // Exactly as midiFile() writes it: two digits at least, no sign.
    return ok && n >= 1 && number.size() >= 2 && number == QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
