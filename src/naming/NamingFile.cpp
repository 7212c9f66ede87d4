/*
 * Reads a table of "key = value" lines into a map and throws std::runtime_error at the first thing
 * that breaks the schema, so a caller gets a whole table or none. read() fetches the bytes, from a
 * resource or from disk, and hands them to parse(), which checks encoding, key and value line by
 * line and looks for missing keys once the text is used up. Refusal words the failures that
 * parsing finds. Afterwards value() and note() look the entries up by key.
 */
#include "naming/NamingFile.h"

#include "files/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <QStringDecoder>
#include <stdexcept>

namespace {

class Refusal {
public:
    explicit Refusal(const QString& name) : name_(name) {}

    [[noreturn]] void at(int line, const QString& key, const QString& why) const
    {
        // Each piece gets its own arg() before it is joined, so a "%1" inside the name or key is
        // not taken for a placeholder.
        QString text = QCoreApplication::translate("NamingFile", "The music names \"%1\"").arg(name_);
        if (line > 0)
            text += QCoreApplication::translate("NamingFile", ", line %1").arg(line);
        if (!key.isEmpty())
            text += QCoreApplication::translate("NamingFile", ", key \"%1\"").arg(key);
        throw std::runtime_error((text + QStringLiteral(": ") + why).toStdString());
    }

private:
    QString name_;
};

// Compares with ASCII ranges rather than isLetter(), so an accented letter or a blank inside a key
// is refused.
bool isKeyCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.'
           || c == u'#' || c == u'_';
}

// Marks are let in so that an accent typed as a letter plus a combining mark passes; digits and
// signs such as "°" do not.
bool isWordCharacter(QChar c)
{
    return c.isLetter() || c.isMark() || c == u' ' || c == u'-' || c == u',' || c == u'\'' || c == u'\u2019';
}

// Why a value is not of its kind, or empty when it is.
QString misfit(const QString& value, NamingSchema::Value kind)
{
    using V = NamingSchema::Value;
    const bool pattern = kind == V::Pattern || kind == V::SpokenPattern;
    if (pattern && value.count(QStringLiteral("%1")) != 1)
        return QCoreApplication::translate("NamingFile", "the value must hold %1 exactly once, where the root goes");
    if (kind == V::Spoken || kind == V::SpokenPattern) {
        // The placeholder is taken out first because "%" and "1" are not word characters: "%1
        // moll" is checked as " moll".
        const QString words = pattern ? QString(value).remove(QStringLiteral("%1")) : value;
        for (const QChar c : words)
            if (!isWordCharacter(c))
                return QCoreApplication::translate("NamingFile", "a spoken form is words only, without \"%1\"").arg(c);
    }
    // split() keeps empty parts, so "a,,b" and the trailing comma in "a," are both refused.
    if (kind == V::Alternatives)
        for (const QString& item : value.split(QLatin1Char(',')))
            if (item.trimmed().isEmpty())
                return QCoreApplication::translate("NamingFile", "an alternative is empty");
    if (kind == V::CaseRule && value != QLatin1String("ignored") && value != QLatin1String("significant"))
        return QCoreApplication::translate("NamingFile", "the value must be \"ignored\" or \"significant\"");
    return {};
}

}

NamingFile NamingFile::parse(const QByteArray& bytes, const QString& name, const NamingSchema& schema)
{
    const Refusal refuse(name);
    if (bytes.size() > kMaxBytes)
        refuse.at(0, {}, QCoreApplication::translate("NamingFile", "the file is larger than %1 bytes").arg(kMaxBytes));
    NamingFile file;
    file.name_ = name;
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    QStringList note;
    int lineNumber = 0;
    while (!rest.isEmpty()) {
        ++lineNumber;
        const qsizetype end = rest.indexOf('\n');
        // A last line with no newline is taken whole. Cutting at the newline byte before decoding
        // cannot split a character, since UTF-8 never uses that byte inside a longer sequence.
        QByteArrayView raw = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.size() > kMaxLineBytes)
            refuse.at(lineNumber, {}, QCoreApplication::translate("NamingFile", "the line is longer than %1 bytes").arg(kMaxLineBytes));
        // Stateless makes a sequence cut off at the end of the line an error at once, instead of
        // being held back for more input, so the message names the right line.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decode(raw);
        if (decode.hasError())
            refuse.at(lineNumber, {}, QCoreApplication::translate("NamingFile", "the line is not UTF-8 text"));
        for (const QChar c : line)
            if (c.category() == QChar::Other_Control && c != u'\t')
                refuse.at(lineNumber, {}, QCoreApplication::translate("NamingFile", "the line holds a control character"));
        const QString text = line.trimmed();
        if (text.isEmpty()) {
            note.clear();
            continue;
        }
        if (text.startsWith(QLatin1Char('#'))) {
            note << text.mid(1).trimmed();
            continue;
        }
        // Only the first "=" splits, so a value may hold others: "a = b=c" gives the key "a" and
        // the value "b=c".
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals < 0)
            refuse.at(lineNumber, {}, QCoreApplication::translate("NamingFile", "the line is neither a comment nor \"key = value\""));
        const QString key = text.left(equals).trimmed();
        const QString value = text.mid(equals + 1).trimmed();
        if (key.isEmpty() || !std::all_of(key.begin(), key.end(), isKeyCharacter))
            refuse.at(lineNumber, key, QCoreApplication::translate("NamingFile", "not a key name"));
        const NamingSchema::Field* field = schema.field(key);
        if (!field)
            refuse.at(lineNumber, key, QCoreApplication::translate("NamingFile", "unknown key"));
        if (const auto it = file.entries_.find(key); it != file.entries_.end())
            refuse.at(lineNumber, key, QCoreApplication::translate("NamingFile", "given twice (first on line %1)").arg(it->second.line));
        // misfit() finds nothing wrong with an empty spoken form, as it has no characters to test,
        // so emptiness has to be refused before it is called.
        if (value.isEmpty())
            refuse.at(lineNumber, key, QCoreApplication::translate("NamingFile", "the value is empty"));
        if (value.size() > kMaxValueChars)
            refuse.at(lineNumber, key, QCoreApplication::translate("NamingFile", "the value is longer than %1 characters").arg(kMaxValueChars));
        if (const QString why = misfit(value, field->value); !why.isEmpty())
            refuse.at(lineNumber, key, why);
        // The line number serves the "given twice" message. The note is cleared next, or it would
        // also be attached to the following entry.
        file.entries_[key] = Entry{value, lineNumber, note.join(QLatin1Char(' '))};
        note.clear();
    }
    // A table either has every key of the group (a tradition's own
    // symbols) or none of them.
    bool anyOfGroup = false;
    // Whether group keys are needed is known only after all of them have been looked up, hence a
    // pass of its own before the one that refuses.
    for (const auto& [key, field] : schema.fields())
        if (field.need == NamingSchema::Need::Group && file.contains(key))
            anyOfGroup = true;
    for (const auto& [key, field] : schema.fields()) {
        const bool needed = field.need == NamingSchema::Need::Required
                            || (field.need == NamingSchema::Need::Group && anyOfGroup);
        if (needed && !file.contains(key))
            refuse.at(0, key, anyOfGroup && field.need == NamingSchema::Need::Group
                                  ? QCoreApplication::translate("NamingFile", "missing (the table has others of its group)")
                                  : QCoreApplication::translate("NamingFile", "missing"));
    }
    return file;
}

NamingFile NamingFile::read(const QString& path, const NamingSchema& schema)
{
    // A translator's own table on disk is read as a regular file only, so
    // that a pipe named in its place cannot hold the reader; the tables
    // built in are resources.
    if (!path.startsWith(QLatin1Char(':'))) {
        const RegularFile::ReadResult file = RegularFile::read(path, kMaxBytes);
        if (!file.ok())
            throw std::runtime_error(RegularFile::errorText(file, path).toStdString());
        return parse(file.bytes, path, schema);
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        Refusal(path).at(0, {}, QStringLiteral("cannot be read: %1").arg(f.errorString()));
    // One byte over the bound is enough to tell that the table is too large.
    const QByteArray bytes = f.read(kMaxBytes + 1);
    // A failed read can still return bytes, or none, so the error is checked before they are
    // parsed as if they were the whole table.
    if (f.error() != QFileDevice::NoError)
        Refusal(path).at(0, {}, QStringLiteral("cannot be read: %1").arg(f.errorString()));
    return parse(bytes, path, schema);
}

QString NamingFile::value(const QString& key) const
{
    // Since parse() refuses empty values, an empty result here means that the key is absent.
    const auto it = entries_.find(key);
    return it == entries_.end() ? QString() : it->second.value;
}

QString NamingFile::note(const QString& key) const
{
    const auto it = entries_.find(key);
    return it == entries_.end() ? QString() : it->second.note;
}
