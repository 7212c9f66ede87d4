/*
 * Reads libpq's service files into groups of settings and says which of them the program may
 * connect to. load() goes through searchPath() in order, gives each file's bytes to parse() and
 * merges the groups, the first of a name winning. Trouble has two levels: an error ends the whole
 * load, though groups from an earlier file stay beside it, while a problem stays with its own
 * group until refusal() reports it.
 */
#include "classroom/ServiceFile.h"

#include "files/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <libpq-fe.h>

#include <set>

namespace {

// The keywords this libpq knows; a service naming any other is refused by
// libpq when it connects, so it is refused here first, with its line.
const std::set<QByteArray>& keywords()
{
    // Built on the first call and kept, as a local static. The option array ends at an entry whose
    // keyword is null, and the array itself may be null when memory runs out.
    static const std::set<QByteArray> known = [] {
        std::set<QByteArray> out;
        PQconninfoOption* options = PQconndefaults();
        for (PQconninfoOption* o = options; o && o->keyword; ++o)
            out.insert(QByteArray(o->keyword));
        PQconninfoFree(options);
        return out;
    }();
    return known;
}

bool isSpace(char c)
{
    // A fixed ASCII list, so the locale has no say; '\r' in it lets files with CRLF line ends
    // parse.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

QByteArray ServiceFile::Service::value(const QByteArray& keyword) const
{
    // A keyword that is absent and one with an empty value both come back empty, so callers cannot
    // tell them apart by isEmpty().
    for (const auto& [key, value] : settings)
        if (key == keyword)
            return value;
    return {};
}

ServiceFile::Loaded ServiceFile::parse(const QByteArray& text, const QString& fileName)
{
    Loaded out;
    Service* current = nullptr;
    bool skipping = false;  // inside a second group of a name already seen
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        QByteArray line = lines.at(i);
        // Measured before trimming, because the raw line is what has to fit libpq's buffer: 253
        // bytes pass, 254 do not. The services are cleared so that a caller does not get half a
        // file's list with the error.
        if (line.size() > kMaxLineBytes) {
            out.error = QCoreApplication::translate("ServiceFile", "Line %1 of %2 is longer than %3 characters.").arg(lineNo).arg(fileName).arg(kMaxLineBytes);
            out.services.clear();
            return out;
        }
        qsizetype begin = 0;
        qsizetype end = line.size();
        while (end > begin && isSpace(line.at(end - 1)))
            --end;
        while (begin < end && isSpace(line.at(begin)))
            ++begin;
        line = line.mid(begin, end - begin);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            // For "[school]" the bracket closes at 7, so six bytes from 1 are taken: "school".
            // Text after the bracket is ignored.
            const QString name = QString::fromUtf8(line.mid(1, close < 0 ? -1 : close - 1));
            // Dropped before the header is judged, so that lines under a nameless or repeated
            // group are not added to the group before it. It is also set anew after each
            // push_back, which may move the vector's elements.
            current = nullptr;
            skipping = false;
            if (close < 0 || name.isEmpty())
                continue;  // libpq matches no service to such a line
            for (const Service& s : out.services)
                if (s.name == name)
                    skipping = true;
            if (skipping)
                continue;
            // Repeated names have already been passed over, so only distinct ones count towards
            // the limit.
            if (int(out.services.size()) >= kMaxServices) {
                out.error = QCoreApplication::translate("ServiceFile", "%1 names more than %2 services.").arg(fileName).arg(kMaxServices);
                out.services.clear();
                return out;
            }
            out.services.push_back({name, fileName, {}, {}});
            current = &out.services.back();
            continue;
        }
        if (!current || skipping || !current->problem.isEmpty())
            continue;  // libpq reads only the lines of the group it looks for
        // Only the first '=' splits, so a value may hold more of them. Spaces around it are kept:
        // "host = a" yields the key "host " and is reported as a problem.
        const qsizetype eq = line.indexOf('=');
        const QByteArray key = eq < 0 ? line : line.left(eq);
        // "service" needs its own test because it is among libpq's known keywords, yet a service
        // may not refer to another.
        if (eq < 0 || key == "service" || !keywords().count(key)) {
            current->problem = QCoreApplication::translate("ServiceFile", "Line %1 of %2 is not a setting libpq takes in a service: %3")
                                   .arg(lineNo)
                                   .arg(fileName, QString::fromUtf8(key.left(40)));
            continue;
        }
        bool seen = false;
        for (const auto& setting : current->settings)
            seen = seen || setting.first == key;
        if (!seen)  // libpq keeps a keyword's first value
            current->settings.emplace_back(key, line.mid(eq + 1));
    }
    return out;
}

QStringList ServiceFile::searchPath(const QProcessEnvironment& env)
{
    QStringList out;
    // PGSERVICEFILE replaces the file in the home directory, it does not add to it; an empty value
    // counts as unset.
    const QString user = env.value(QStringLiteral("PGSERVICEFILE"));
    if (!user.isEmpty()) {
        out << user;
    } else {
        const QString home = env.value(QStringLiteral("HOME"), QDir::homePath());
        if (!home.isEmpty())
            out << home + QStringLiteral("/.pg_service.conf");
    }
    const QString sysconf = env.value(QStringLiteral("PGSYSCONFDIR"), QStringLiteral("/etc/postgresql-common"));
    out << sysconf + QStringLiteral("/pg_service.conf");
    return out;
}

ServiceFile::Loaded ServiceFile::load(const QProcessEnvironment& env)
{
    Loaded out;
    for (const QString& path : searchPath(env)) {
        const RegularFile::ReadResult read = RegularFile::read(path, kMaxBytes);
        if (read.failure == RegularFile::ReadResult::Missing)
            continue;
        // A file that exists but cannot be read ends the search: going on could offer the system's
        // group under a name the user's file defines differently.
        if (!read.ok()) {
            out.error = RegularFile::errorText(read, path);
            return out;
        }
        Loaded file = parse(read.bytes, path);
        if (!file.error.isEmpty()) {
            out.error = file.error;
            return out;
        }
        // parse() has already made names unique within a file, so this test only matters between
        // the user's file and the system's.
        for (Service& s : file.services) {
            bool known = false;
            for (const Service& earlier : out.services)
                known = known || earlier.name == s.name;
            if (!known)
                out.services.push_back(std::move(s));
        }
    }
    return out;
}

QString ServiceFile::refusal(const Service& service)
{
    // Comes first because parse() stops collecting at the bad line, so the settings tested below
    // may be incomplete.
    if (!service.problem.isEmpty())
        return service.problem;
    for (const QByteArray& key : {QByteArrayLiteral("password"), QByteArrayLiteral("sslpassword")}) {
        for (const auto& setting : service.settings) {
            if (setting.first == key)
                return QCoreApplication::translate("ServiceFile", "The service \"%1\" in %2 holds a password (%3=). A password never belongs in a "
                          "service file: ask whoever set it up to remove that line. Vorelle asks for your "
                          "password and can keep it in the desktop's keyring.")
                    .arg(service.name, service.file, QString::fromLatin1(key));
        }
    }
    // The entry itself must say verify-full, in exactly that spelling; "verify-ca" or a missing
    // line is refused even though the environment might supply a mode.
    const QByteArray mode = service.value("sslmode");
    if (mode != "verify-full") {
        const QString said = mode.isEmpty() ? QCoreApplication::translate("ServiceFile", "no sslmode") : QStringLiteral("sslmode=") + QString::fromUtf8(mode);
        return QCoreApplication::translate("ServiceFile", "The service \"%1\" in %2 has %3. Vorelle connects to a class server only with "
                  "sslmode=verify-full, which checks the server's certificate and name against the school's "
                  "certificate authority: ask the school for a service entry with it.")
            .arg(service.name, service.file, said);
    }
    return {};
}
