/*
 * Turns the bytes of a student list into names in one pass and stops at the first fault. parse()
 * checks size and encoding, then calls record() for one record at a time; record() moves the
 * shared position on and returns the fields or sets an error text. Each record is then skipped as
 * blank, taken as the header or checked as a name, with a set of the names so far to find repeats.
 * A refusal inside the loop replaces the whole result, so no part of the list gets out.
 */
#include "classroom/StudentList.h"

#include <QSet>
#include <QStringDecoder>

namespace {

// The fields of one CSV record starting at `pos`; moves `pos` past its end
// of line. Empty error text when the record is well formed.
QStringList record(const QString& text, qsizetype& pos, QString* error)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    while (pos < text.size()) {
        const QChar c = text.at(pos);
        if (quoted) {
            if (c == u'"') {
                // A doubled quote stands for one: "Ann ""Bo"" Lee" gives Ann "Bo" Lee.
                if (pos + 1 < text.size() && text.at(pos + 1) == u'"') {
                    field.append(u'"');
                    pos += 2;
                    continue;
                }
                quoted = false;
            } else {
                field.append(c);
            }
            ++pos;
            continue;
        }
        if (c == u'\n' || c == u'\r') {
            pos += (c == u'\r' && pos + 1 < text.size() && text.at(pos + 1) == u'\n') ? 2 : 1;
            fields.append(field);
            return fields;
        }
        if (c == u',') {
            fields.append(field);
            field.clear();
            wasQuoted = false;
        } else if (c == u'"' && field.trimmed().isEmpty() && !wasQuoted) {
            field.clear();
            quoted = true;
            // Stays set after the closing quote until the next comma, so that only a comma or a
            // line end may follow; even a space there is an error.
            wasQuoted = true;
        } else if (c == u'"' || wasQuoted) {
            *error = QStringLiteral("a quote inside an unquoted name, or text after a closing quote");
            return {};
        } else {
            field.append(c);
        }
        ++pos;
    }
    if (quoted)
        *error = QStringLiteral("a quote is not closed");
    fields.append(field);
    return fields;
}

bool hasControl(const QString& name)
{
    // Format characters are refused as well: they are invisible, and two names that look the same
    // could otherwise both pass the check for repeats.
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

} // namespace

StudentList::Parsed StudentList::parse(const QByteArray& csv)
{
    Parsed out;
    if (csv.size() > kMaxBytes) {
        out.error = QStringLiteral("the list is larger than 1 MB");
        return out;
    }
    // Stateless makes a character cut off at the end of the data an error, instead of holding it
    // back for a next call.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(csv);
    if (decode.hasError()) {
        out.error = QStringLiteral("the list is not UTF-8 text");
        return out;
    }
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    QSet<QString> seen;
    qsizetype pos = 0;
    int line = 0;
    while (pos < text.size()) {
        ++line;
        QString problem;
        const QStringList fields = record(text, pos, &problem);
        const QString where = QStringLiteral("line %1: ").arg(line);
        if (!problem.isEmpty()) {
            out = {{}, where + problem};
            return out;
        }
        // Blank lines have already been counted in line, so later messages still point at the
        // right place.
        if (fields.size() == 1 && fields.front().trimmed().isEmpty())
            continue;
        if (fields.size() != 1) {
            out = {{}, where + QStringLiteral("one name a line, but %1 fields were found").arg(fields.size())};
            return out;
        }
        const QString name = fields.front().trimmed();
        // The empty string put in seen marks the header as used; it cannot clash, as blank names
        // never get this far. A second line "name" is therefore a student called that.
        if (out.names.isEmpty() && seen.isEmpty() && name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) {
            seen.insert(QString());  // the header, once
            continue;
        }
        if (name.size() > kMaxNameLength) {
            out = {{}, where + QStringLiteral("the name is longer than %1 characters").arg(kMaxNameLength)};
            return out;
        }
        if (hasControl(name)) {
            out = {{}, where + QStringLiteral("the name holds a control character")};
            return out;
        }
        // Compared after trimming but with case, so "Ann" and "ann" are two students.
        if (seen.contains(name)) {
            out = {{}, where + QStringLiteral("\"%1\" is named twice").arg(name)};
            return out;
        }
        seen.insert(name);
        out.names.append(name);
        if (out.names.size() > kMaxStudents) {
            out = {{}, QStringLiteral("more than %1 students in one list").arg(kMaxStudents)};
            return out;
        }
    }
    if (out.names.isEmpty())
        out.error = QStringLiteral("the list names no student");
    return out;
}
