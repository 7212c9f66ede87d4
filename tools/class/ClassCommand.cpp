/*
 * Carries out one administration command on the class server. The command line, any local file and
 * the times are read and checked before the connection opens; the server work then runs in a
 * lambda given to inTransaction. Errors travel as text, an empty one meaning success, and the
 * first non-empty text ends the command. Result lines, new passwords among them, gather in a list
 * that reaches the output only when everything has succeeded. The setup command differs: its
 * lambda does nothing, and the migrations run after it.
 */
#include "ClassCommand.h"

#include "classroom/Migrations.h"
#include "classroom/PgConnection.h"
#include "classroom/Secrets.h"
#include "classroom/StudentList.h"
#include "files/RegularFile.h"
#include "progress/CsvExport.h"
#include "teaching/SetUpload.h"
#include "teaching/TeacherQueries.h"

#include <QProcessEnvironment>

#include <optional>

namespace {

// A person's login role: opaque name, a few connections at most, and a
// password sent as the verifier made here.
struct NewLogin {
    QByteArray login;
    // In clear text, because it goes into the printed list; the server is sent only the verifier.
    QByteArray password;
};

// A field of the new logins' list, written as the progress export writes
// its fields: quoted where needed, and kept from running as a formula in
// the spreadsheet the administrator opens the list in.
QString csvField(const QString& text)
{
    QByteArray field;
    CsvExport::appendField(field, text);
    return QString::fromUtf8(field);
}

// The login role of a new person of `kind` ('s' or 't') with `display`
// as their name, in class `className`. Returns the error text, or empty.
QString addPerson(PgConnection& db, char kind, const QString& display, const QString& className, NewLogin* made)
{
    const auto login = Secrets::login(kind);
    const auto password = Secrets::password();
    if (!login || !password)
        return QStringLiteral("the system's random source failed");
    // CREATE ROLE stores a SCRAM verifier as it is given, so the clear password stays out of the
    // statement and out of a server log that records statements.
    const auto verifier = db.scramVerifier(*password, *login);
    if (!verifier)
        return QStringLiteral("cannot make a password verifier: %1").arg(db.error());
    // CREATE ROLE takes no $1 parameters in PostgreSQL, so the name and the verifier have to be
    // quoted into the statement text. An empty result means the quoting failed and must not reach
    // the concatenation below.
    const QByteArray role = db.identifier(*login);
    const QByteArray secret = db.literal(*verifier);
    if (role.isEmpty() || secret.isEmpty())
        return db.error();
    // Kind 's' gives a limit of 4 connections and the role vorelle_students; any other kind gives
    // 10 and vorelle_teachers. The group is granted in the same statement, so the login does not
    // exist without its membership.
    const QByteArray create = "CREATE ROLE " + role + " LOGIN CONNECTION LIMIT " + (kind == 's' ? "4" : "10")
                              + " PASSWORD " + secret + " IN ROLE "
                              + (kind == 's' ? "vorelle_students" : "vorelle_teachers");
    // PostgreSQL allows CREATE ROLE inside a transaction block, so when a later step or a later
    // name fails, the rollback takes this role away too.
    const PgResult made1 = db.exec(create.constData());
    if (!made1.ok())
        return made1.message();
    const PgResult made2 = db.exec("SELECT vorelle.admin_add_person($1, $2, $3, $4)",
                                   {*login, display.toUtf8(), QByteArray(1, kind), className.toUtf8()});
    if (!made2.ok())
        return made2.message();
    // The password printed below is the administrator's, not the person's:
    // the program asks for a new one at the first sign-in.
    const PgResult marked = db.exec("SELECT vorelle.admin_password_given($1)", {*login});
    if (!marked.ok())
        return marked.message();
    *made = {*login, *password};
    return {};
}

QString serviceName()
{
    // A PGSERVICE that is set but empty counts as unset, and the name vorelle is used.
    const QString fromEnvironment = QProcessEnvironment::systemEnvironment().value(QStringLiteral("PGSERVICE"));
    return fromEnvironment.isEmpty() ? QStringLiteral("vorelle") : fromEnvironment;
}

struct Invocation {
    QString service;
    QString command;
    QStringList operands;
};

// Splits the command line into service, command and operands and checks the operand count, so that
// run can use at(n) without testing the size. On the first problem it fills error and returns no
// value; what the operands mean is left to run.
std::optional<Invocation> parse(const QStringList& arguments, QString* error)
{
    Invocation inv;
    inv.service = serviceName();
    QStringList rest = arguments;
    // Options are taken only in front of the command; a later word starting with dashes is an
    // operand. A repeated --service replaces the earlier one, and --service as the last word ends
    // as an unknown option because no name follows it.
    while (!rest.isEmpty() && rest.front().startsWith(QLatin1String("--"))) {
        const QString option = rest.takeFirst();
        if (option == QLatin1String("--service") && !rest.isEmpty()) {
            inv.service = rest.takeFirst();
        } else {
            *error = QStringLiteral("unknown option %1").arg(option);
            return std::nullopt;
        }
    }
    if (rest.isEmpty()) {
        *error = QStringLiteral("no command given");
        return std::nullopt;
    }
    inv.command = rest.takeFirst();
    inv.operands = rest;
    struct Shape {
        const char* name;
        int operands;
    };
    // Each command with its exact number of operands. The words make-class A B are refused with
    // "make-class takes 1 operand(s), 2 given", so a class name with a space has to be quoted in
    // the shell.
    static constexpr Shape kShapes[] = {
        {"setup", 0},          {"make-class", 1},     {"add-students", 2},   {"add-teacher", 2},
        {"remove-student", 2}, {"erase-student", 1}, {"export-student", 1}, {"upload-set", 2},
        {"assign", 5},
    };
    for (const Shape& s : kShapes) {
        if (inv.command == QLatin1String(s.name)) {
            if (inv.operands.size() != s.operands) {
                *error = QStringLiteral("%1 takes %2 operand(s), %3 given").arg(inv.command).arg(s.operands)
                             .arg(inv.operands.size());
                return std::nullopt;
            }
            for (const QString& operand : inv.operands) {
                if (operand.trimmed().isEmpty()) {
                    *error = QStringLiteral("%1: an operand is empty").arg(inv.command);
                    return std::nullopt;
                }
            }
            return inv;
        }
    }
    *error = QStringLiteral("unknown command %1").arg(inv.command);
    return std::nullopt;
}

// One statement calling one of the server's functions, its first value.
QString callOne(PgConnection& db, const char* sql, const PgParams& params, QString* value)
{
    const PgResult r = db.exec(sql, params);
    if (!r.ok())
        return r.message();
    // Left untouched on an error; callers that need no result pass null.
    if (value)
        *value = r.text(0, 0);
    return {};
}

// A time on the command line: ISO 8601, with or without its offset (the
// machine's time zone then); a date alone is the start of that day, or its
// end for a due time.
std::optional<QDateTime> timeOperand(const QString& text, bool endOfDay)
{
    // The pattern has to match the whole text, so only a bare date takes this branch: 2027-03-01
    // becomes 00:00:00 as an opening time and 23:59:59 as a due time, in local time.
    // 2027-03-01T08:00 fails here and goes on to the ISO parser.
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (day.isValid())
        return endOfDay ? QDateTime(day, QTime(23, 59, 59)) : QDateTime(day, QTime(0, 0));
    const QDateTime t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    return t;
}

// A set by its number, or by its name when no other set has it.
QString setOperand(PgConnection& db, const QString& operand, qint64* id)
{
    bool number = false;
    // Text that reads wholly as an integer is looked up by id alone: "12" asks for set 12 even
    // when some set is named "12". Text such as "12b" leaves number false and is looked up by
    // name.
    const qint64 n = operand.toLongLong(&number);
    // For a name at most two rows are fetched, enough to tell a single match from an ambiguous
    // one; id is written only when exactly one row came back.
    const PgResult r = number ? db.exec("SELECT id FROM vorelle.question_sets WHERE id = $1::bigint",
                                        {QByteArray::number(n)})
                              : db.exec("SELECT id FROM vorelle.question_sets WHERE name = $1 ORDER BY id LIMIT 2",
                                        {operand.toUtf8()});
    if (!r.ok())
        return r.message();
    if (r.rows() == 0)
        return number ? QStringLiteral("no question set %1").arg(n) : QStringLiteral("no question set named \"%1\"").arg(operand);
    if (r.rows() > 1)
        return QStringLiteral("several question sets are named \"%1\"; give the set's number").arg(operand);
    *id = r.text(0, 0).toLongLong();
    return {};
}

} // namespace

QString ClassCommand::usage()
{
    return QStringLiteral(
        "usage: vorelle-class [--service NAME] COMMAND ...\n"
        "       vorelle-class --help\n"
        "  setup                          set up or upgrade the schema\n"
        "  make-class CLASS               make a class\n"
        "  add-students CLASS FILE.csv    add students, one name a line; prints login,password,name\n"
        "  add-teacher CLASS NAME         add a teacher; prints login,password,name\n"
        "  remove-student LOGIN CLASS     take a student out of a class\n"
        "  erase-student LOGIN            erase a student's every check, membership and name\n"
        "  export-student LOGIN           print everything held about a student (JSON)\n"
        "  upload-set FOLDER|FILE NAME    put a question set (NAME.zav in FOLDER, or FILE) and\n"
        "                                 its MIDI files on the server as NAME; prints its number\n"
        "  assign CLASS SET OPENS DUE RULE  give a set (number or name) to a class you teach;\n"
        "                                 OPENS, DUE: 2027-03-01T08:00 or 2027-03-01 (a due\n"
        "                                 date alone ends that day); RULE: first, best or last\n"
        "The connection is the libpq service NAME (default: PGSERVICE, else \"vorelle\"),\n"
        "always with sslmode=verify-full; the password from ~/.pgpass or a prompt.\n");
}

int ClassCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err,
                      const std::function<QByteArray()>& askPassword)
{
    // Help is given only when this is the sole argument; in front of other words parse refuses it
    // as an unknown option.
    if (arguments == QStringList{QStringLiteral("--help")}) {
        out << usage();
        out.flush();
        return 0;
    }
    QString problem;
    const auto inv = parse(arguments, &problem);
    if (!inv) {
        err << "vorelle-class: " << problem << "\n" << usage();
        err.flush();
        return kBadArguments;
    }
    // The list is read and checked before anything is sent.
    QStringList names;
    if (inv->command == QLatin1String("add-students")) {
        const QString path = inv->operands.at(1);
        const RegularFile::ReadResult read = RegularFile::read(path, StudentList::kMaxBytes);
        if (!read.ok()) {
            err << "vorelle-class: " << RegularFile::errorText(read, path) << "\n";
            err.flush();
            return kFailed;
        }
        const StudentList::Parsed list = StudentList::parse(read.bytes);
        if (!list.error.isEmpty()) {
            err << "vorelle-class: " << path << ": " << list.error << "; nothing was added\n";
            err.flush();
            return kFailed;
        }
        names = list.names;
    }
    // The set, whole, before anything is sent.
    SetUpload set;
    if (inv->command == QLatin1String("upload-set")) {
        // SetUpload::read reports by exception, so the error is turned into a message and exit
        // code here instead of leaving run.
        try {
            set = SetUpload::read(inv->operands.at(0), inv->operands.at(1));
        } catch (const std::exception& e) {
            err << "vorelle-class: upload-set: " << QString::fromStdString(e.what()) << "; nothing was changed\n";
            err.flush();
            return kFailed;
        }
    }
    // Filled only for assign. Past the check below all three hold a value, and the assign branch
    // of the transaction dereferences them on that ground.
    std::optional<QDateTime> opens;
    std::optional<QDateTime> due;
    std::optional<TeacherQueries::Rule> rule;
    if (inv->command == QLatin1String("assign")) {
        opens = timeOperand(inv->operands.at(2), false);
        due = timeOperand(inv->operands.at(3), true);
        rule = TeacherQueries::ruleNamed(inv->operands.at(4));
        QString bad;
        if (!opens)
            bad = QStringLiteral("the opening time \"%1\" is not a date or time such as 2027-03-01T08:00")
                      .arg(inv->operands.at(2));
        else if (!due)
            bad = QStringLiteral("the due time \"%1\" is not a date or time such as 2027-03-08T23:59")
                      .arg(inv->operands.at(3));
        else if (!rule)
            bad = QStringLiteral("the result rule \"%1\" is not first, best or last").arg(inv->operands.at(4));
        if (!bad.isEmpty()) {
            err << "vorelle-class: assign: " << bad << "\n";
            err.flush();
            return kBadArguments;
        }
    }

    // In libpq a parameter given here wins over the same one in the service file, so a service
    // entry with another sslmode does not replace verify-full.
    PgConnection db({{"service", inv->service.toUtf8()},
                     {"sslmode", "verify-full"},
                     {"application_name", "vorelle-class"}},
                    askPassword);
    if (!db.ok()) {
        err << "vorelle-class: cannot connect to the service " << inv->service << ": " << db.error() << "\n";
        err.flush();
        return kFailed;
    }

    // Held back until the transaction and, for setup, the migrations are through. A branch may
    // therefore add its line before the call that can still fail, as make-class and remove-student
    // do; on an error the list is dropped unseen.
    QStringList printed;
    const QString& cmd = inv->command;
    const QStringList& ops = inv->operands;
    problem = inTransaction(db, [&]() -> QString {
        if (cmd == QLatin1String("setup")) {
            return {};  // Migrations run their own transaction, below.
        }
        if (cmd == QLatin1String("make-class")) {
            if (ops.at(0).size() > 100)
                return QStringLiteral("a class name is at most 100 characters");
            const QString e = callOne(db, "SELECT vorelle.admin_make_class($1)", {ops.at(0).toUtf8()}, nullptr);
            printed << QStringLiteral("class %1 made").arg(ops.at(0));
            return e;
        }
        if (cmd == QLatin1String("add-students") || cmd == QLatin1String("add-teacher")) {
            const bool students = cmd == QLatin1String("add-students");
            // Asked before the loop, so an error about the class is reported once and before any
            // role is created.
            if (const QString e = callOne(db, "SELECT vorelle.admin_class($1)", {ops.at(0).toUtf8()}, nullptr);
                !e.isEmpty())
                return e;
            // A teacher is a list of one name, so both commands share the loop below; for students
            // the names came from the file.
            if (!students)
                names = {ops.at(1).trimmed()};
            printed << QStringLiteral("login,password,name");
            // The whole list shares one transaction: if the third of thirty names fails, the error
            // names that person, and the two logins made before it are neither kept nor printed.
            for (const QString& name : names) {
                NewLogin made;
                if (const QString e = addPerson(db, students ? 's' : 't', name, ops.at(0), &made); !e.isEmpty())
                    return QStringLiteral("%1: %2").arg(name, e);
                // The three-argument arg replaces all markers in one pass, so a name containing %1
                // is printed as it stands.
                printed << QStringLiteral("%1,%2,%3")
                               .arg(QString::fromLatin1(made.login), QString::fromLatin1(made.password), csvField(name));
            }
            return {};
        }
        if (cmd == QLatin1String("remove-student")) {
            printed << QStringLiteral("%1 is out of class %2").arg(ops.at(0), ops.at(1));
            return callOne(db, "SELECT vorelle.admin_remove_student($1, $2)", {ops.at(0).toUtf8(), ops.at(1).toUtf8()},
                           nullptr);
        }
        if (cmd == QLatin1String("erase-student")) {
            QString checks;
            if (const QString e = callOne(db, "SELECT vorelle.admin_erase_student($1)", {ops.at(0).toUtf8()}, &checks);
                !e.isEmpty())
                return e;
            // DROP ROLE takes no parameters either, so the login is quoted as an identifier. It
            // shares the transaction with the erasure above, so a refused drop fails the whole
            // command instead of leaving a student half erased.
            const QByteArray role = db.identifier(ops.at(0).toUtf8());
            if (role.isEmpty())
                return db.error();
            const PgResult drop = db.exec(("DROP ROLE " + role).constData());
            if (!drop.ok())
                return drop.message();
            printed << QStringLiteral("%1 erased: %2 checks, the name and the login role").arg(ops.at(0), checks);
            return {};
        }
        if (cmd == QLatin1String("upload-set")) {
            const TeacherQueries teacher(db);
            const auto id = teacher.uploadSet(set);
            if (!id)
                return teacher.lastError();
            printed << QStringLiteral("set %1 uploaded as number %2: %3 questions, %4 MIDI files")
                           .arg(set.name).arg(*id).arg(set.questions.size()).arg(set.midiFiles.size());
            return {};
        }
        if (cmd == QLatin1String("assign")) {
            QString classId;
            if (const QString e = callOne(db, "SELECT vorelle.taught_class($1)", {ops.at(0).toUtf8()}, &classId);
                !e.isEmpty())
                return e;
            qint64 setId = 0;
            if (const QString e = setOperand(db, ops.at(1), &setId); !e.isEmpty())
                return e;
            const TeacherQueries teacher(db);
            const auto id = teacher.assign(classId.toLongLong(), setId, *opens, *due, *rule);
            if (!id)
                return teacher.lastError();
            // The two numbers go in first, which leaves %3 to %6 for one combined call. That call
            // replaces them in a single pass, so a percent sign in the class name is not read as a
            // marker.
            printed << QStringLiteral("assignment %1: set %2 to %3, opens %4, due %5, counting the %6 check")
                           .arg(*id).arg(setId).arg(ops.at(0), opens->toString(Qt::ISODate), due->toString(Qt::ISODate),
                                TeacherQueries::ruleKeyword(*rule));
            return {};
        }
        // Only export-student gets here, since parse admits no name that is not handled above. A
        // command added to kShapes without a branch of its own would run as an export of its first
        // operand.
        QString json;
        const QString e = callOne(db, "SELECT jsonb_pretty(vorelle.admin_export_student($1))", {ops.at(0).toUtf8()},
                                  &json);
        printed << json;
        return e;
    });
    // The empty transaction is over by now, so the migrations can open their own. The version
    // counts only when problem stays empty; otherwise the line added here is not shown.
    if (problem.isEmpty() && cmd == QLatin1String("setup")) {
        int version = 0;
        problem = Migrations::apply(db, &version);
        printed << QStringLiteral("schema at version %1").arg(version);
    }
    if (!problem.isEmpty()) {
        err << "vorelle-class: " << cmd << ": " << problem << "; nothing was changed\n";
        err.flush();
        return kFailed;
    }
    for (const QString& line : printed)
        out << line << "\n";
    out.flush();
    return 0;
}
