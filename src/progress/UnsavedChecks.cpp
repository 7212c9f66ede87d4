/*
 * Turns a list of checks into compact JSON and back, and keeps that JSON in one file. save() goes
 * through encode() and toJson(), load() through decode() and fromJson(), so the two sides must
 * agree on each field's name and type. Reading is all or nothing: one field that does not fit
 * makes the whole list fail. Failures reach the caller as text, and an empty text means success.
 */
#include "UnsavedChecks.h"

#include "files/CheckedFile.h"
#include "files/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <exception>

namespace {

constexpr int kVersion = 1;

// Clears ok for an unknown name but does not set it otherwise, so a failure the caller noted
// earlier stands. The Practice returned with it is a filler.
CheckRecord::Session sessionNamed(const QString& name, bool* ok)
{
    for (auto s : {CheckRecord::Session::Practice, CheckRecord::Session::Quiz, CheckRecord::Session::WeakSpots}) {
        if (CheckRecord::sessionName(s) == name)
            return s;
    }
    *ok = false;
    return CheckRecord::Session::Practice;
}

QJsonObject toJson(const CheckRecord& r)
{
    QJsonArray chords;
    // The five values go by position and fromJson() reads them by index, so a change of order or
    // number here needs the same change there.
    for (const ChordAnswer& a : r.chords)
        chords.append(QJsonArray{a.played, a.playedRoman, a.answered, a.answeredRoman, a.correct});
    QJsonObject o{{QStringLiteral("when"), r.when.toUTC().toString(Qt::ISODateWithMs)},
            {QStringLiteral("localDay"), r.localDay},
            {QStringLiteral("session"), CheckRecord::sessionName(r.session)},
            {QStringLiteral("student"), r.student},
            {QStringLiteral("questionFile"), r.questionFile},
            {QStringLiteral("fileHash"), r.fileHash},
            {QStringLiteral("row"), r.row},
            {QStringLiteral("level"), r.level},
            {QStringLiteral("key"), r.key},
            {QStringLiteral("answerMode"), r.answerMode},
            {QStringLiteral("hearings"), r.hearings},
            {QStringLiteral("first"), r.first},
            {QStringLiteral("chords"), chords}};
    // A null id is left out, not written: fromJson() refuses a null id but makes one where the key
    // is absent.
    if (!r.id.isNull())
        o.insert(QStringLiteral("id"), r.id.toString(QUuid::WithoutBraces));
    if (!r.classLogin.isEmpty())
        o.insert(QStringLiteral("classLogin"), r.classLogin);
    return o;
}

bool fromJson(const QJsonObject& o, CheckRecord* r)
{
    // Gathers the outcome of all the tests below. Reading goes on after a failure, so r may be
    // half filled when this returns false, and the caller must drop it.
    bool ok = true;
    auto text = [&](const char* name) {
        const QJsonValue v = o.value(QLatin1String(name));
        ok = ok && v.isString();
        return v.toString();
    };
    auto number = [&](const char* name) {
        const QJsonValue v = o.value(QLatin1String(name));
        ok = ok && v.isDouble();
        return v.toInteger();
    };
    r->when = QDateTime::fromString(text("when"), Qt::ISODateWithMs);
    ok = ok && r->when.isValid();
    r->localDay = number("localDay");
    r->session = sessionNamed(text("session"), &ok);
    r->student = text("student");
    r->questionFile = text("questionFile");
    r->fileHash = text("fileHash");
    r->row = int(number("row"));
    r->level = int(number("level"));
    r->key = text("key");
    r->answerMode = text("answerMode");
    r->hearings = int(number("hearings"));
    // Absent: made with no one signed in to a class.
    const QJsonValue login = o.value(QLatin1String("classLogin"));
    // Undefined is an absent key, which toJson() leaves for an empty login; a JSON null or a
    // number is refused.
    ok = ok && (login.isUndefined() || login.isString());
    r->classLogin = login.toString();
    const QJsonValue first = o.value(QLatin1String("first"));
    ok = ok && first.isBool();
    r->first = first.toBool();
    const QJsonArray chords = o.value(QLatin1String("chords")).toArray();
    ok = ok && chords.size() == CheckRecord::kChords;
    // With ok in the condition, a list of the wrong length is not indexed, and a failure in an
    // earlier field skips the chords.
    for (int i = 0; ok && i < CheckRecord::kChords; ++i) {
        const QJsonArray c = chords[i].toArray();
        ok = c.size() == 5 && c[0].isString() && c[1].isString() && c[2].isString() && c[3].isString() && c[4].isBool();
        if (!ok)
            break;
        ChordAnswer& a = r->chords[size_t(i)];
        a.played = c[0].toString();
        a.playedRoman = c[1].toString();
        a.answered = c[2].toString();
        a.answeredRoman = c[3].toString();
        a.correct = c[4].toBool();
    }
    // A file of an earlier version has no ids: each check's is made from
    // the check itself, so that the same file read twice names its checks
    // the same.
    const QJsonValue id = o.value(QLatin1String("id"));
    if (id.isUndefined()) {
        // A version 5 UUID is a hash of its input, and QJsonObject keeps its keys sorted, so equal
        // checks give equal bytes and the same id.
        r->id = QUuid::createUuidV5(QUuid(), QJsonDocument(o).toJson(QJsonDocument::Compact));
    } else {
        // Text that is no UUID, or a value that is no string, comes out as the null id, so the one
        // test below refuses both.
        r->id = QUuid::fromString(id.toString());
        ok = ok && !r->id.isNull();
    }
    return ok;
}

}

QByteArray UnsavedChecks::encode(const std::vector<CheckRecord>& checks)
{
    QJsonArray list;
    for (const CheckRecord& r : checks)
        list.append(toJson(r));
    const QJsonObject root{{QStringLiteral("version"), kVersion}, {QStringLiteral("checks"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::vector<CheckRecord> UnsavedChecks::decode(const QByteArray& bytes, QString* error)
{
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QCoreApplication::translate("UnsavedChecks", "it is no list of answers (%1)").arg(parse.errorString());
        return {};
    }
    const QJsonObject root = doc.object();
    // toInt() gives 0 for a version that is missing or no number, which differs from kVersion, so
    // that file is refused too.
    if (root.value(QLatin1String("version")).toInt() != kVersion || !root.value(QLatin1String("checks")).isArray()) {
        *error = QCoreApplication::translate("UnsavedChecks", "it is of a version this program does not read");
        return {};
    }
    std::vector<CheckRecord> checks;
    const QJsonArray list = root.value(QLatin1String("checks")).toArray();
    checks.reserve(size_t(list.size()));
    for (const QJsonValue& v : list) {
        CheckRecord r;
        // With two checks already read, the message names answer 3. Those two are not returned.
        if (!v.isObject() || !fromJson(v.toObject(), &r)) {
            *error = QCoreApplication::translate("UnsavedChecks", "answer %1 of it cannot be read").arg(checks.size() + 1);
            return {};
        }
        checks.push_back(std::move(r));
    }
    return checks;
}

QString UnsavedChecks::save(const QString& path, const std::vector<CheckRecord>& checks)
{
    try {
        // An exception from the writer ends here and becomes the returned reason.
        CheckedFile::replace(path, encode(checks));
        return {};
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
}

std::vector<CheckRecord> UnsavedChecks::load(const QString& path, QString* error)
{
    // Only a regular file of a sane size is read: a FIFO would never end.
    const RegularFile::ReadResult file = RegularFile::read(path, kMaxBytes, RegularFile::Links::Refuse);
    if (file.failure == RegularFile::ReadResult::Missing)
        return {};
    if (!file.ok()) {
        *error = RegularFile::errorText(file, path);
        return {};
    }
    // decode() writes to why only on failure, so an empty why marks success even when the list is
    // empty. The path is added here because decode() sees only bytes.
    QString why;
    std::vector<CheckRecord> checks = decode(file.bytes, &why);
    if (!why.isEmpty())
        *error = QStringLiteral("%1: %2").arg(path, why);
    return checks;
}

QString UnsavedChecks::remove(const QString& path)
{
    QFile file(path);
    // A file already gone counts as removed, so calling this twice is no error.
    if (!file.exists() || file.remove())
        return {};
    return file.errorString();
}
