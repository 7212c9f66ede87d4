#include "ServerFixture.h"

// Every forbidden act refused by the database itself: SQLSTATE 42501
// (insufficient privilege) for a write, a role or a function that is not
// the caller's, 22023 for a malformed check, and rows of others simply not
// there for a read.
namespace {

constexpr const char* kCadence = "{1,4,5,1,2,5,1,1}";

class DenialTest : public TwoClassesTest {
protected:
    void SetUp() override
    {
        TwoClassesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto db = as(ben_);
        const PgResult r = submit(*db, newId(), std::nullopt, kCadence, kCadence);
        ASSERT_TRUE(r.ok()) << r.message().toStdString();
    }
};

TEST_F(DenialTest, AStudentSeesNoOtherStudentsRows)
{
    auto ann = as(ann_);
    for (const char* sql : {"SELECT count(*) FROM vorelle.checks", "SELECT count(*) FROM vorelle.check_results",
                            "SELECT count(*) FROM vorelle.checks WHERE student_id <> vorelle.me()"}) {
        const PgResult r = ann->exec(sql);
        ASSERT_TRUE(r.ok()) << r.message().toStdString();
        EXPECT_EQ(r.text(0, 0), QStringLiteral("0")) << sql;
    }
    // Of the people, only herself; of the classes, only her own.
    const PgResult people = ann->exec("SELECT login FROM vorelle.people");
    ASSERT_EQ(people.rows(), 1);
    EXPECT_EQ(people.text(0, 0).toUtf8(), ann_.login);
    const PgResult classes = ann->exec("SELECT name FROM vorelle.classes");
    ASSERT_EQ(classes.rows(), 1);
    EXPECT_EQ(classes.text(0, 0), classA_);
    // Ben's check is there all the same.
    EXPECT_EQ(adminValue("SELECT count(*) FROM vorelle.checks c JOIN vorelle.people p ON p.id = c.student_id"
                         " WHERE p.login = $1",
                         {ben_.login}),
              QStringLiteral("1"));
}

TEST_F(DenialTest, NobodyButTheOwnerWritesATable)
{
    const char* writes[] = {
        "UPDATE vorelle.checks SET score = 7",
        "DELETE FROM vorelle.checks",
        "INSERT INTO vorelle.checks (id, student_id, question_no, answered_at, answer_mode, expected, given,"
        " score, program_version) SELECT gen_random_uuid(), id, 1, now(), 'F', '{1,1,1,1,1,1,1,1}',"
        " '{1,1,1,1,1,1,1,1}', 7, 'x' FROM vorelle.people",
        "UPDATE vorelle.people SET display_name = 'x'",
        "DELETE FROM vorelle.class_members",
        "INSERT INTO vorelle.class_members SELECT id, vorelle.me() FROM vorelle.classes",
        "TRUNCATE vorelle.checks",
        "UPDATE vorelle.chords SET quality = 13",
    };
    for (const Person* who : {&ann_, &teacherA_}) {
        auto db = as(*who);
        for (const char* sql : writes) {
            const PgResult r = db->exec(sql);
            EXPECT_FALSE(r.ok()) << sql;
            EXPECT_EQ(r.sqlState(), QStringLiteral("42501")) << sql << ": " << r.message().toStdString();
        }
    }
    EXPECT_EQ(adminValue("SELECT count(*) FROM vorelle.checks c JOIN vorelle.people p ON p.id = c.student_id"
                         " WHERE p.login = $1 AND c.score = 7",
                         {ben_.login}),
              QStringLiteral("1"));  // the check as Ben sent it: all seven right, no more, no less
}

TEST_F(DenialTest, NoRoleButOnesOwn)
{
    const QByteArray targets[] = {"vorelle_teachers", "vorelle_owner", "vorelle_admins", teacherA_.login,
                                  ben_.login, "vorelle_admin"};
    auto ann = as(ann_);
    for (const QByteArray& role : targets) {
        const PgResult r = ann->exec(("SET ROLE " + ann->identifier(role)).constData());
        EXPECT_EQ(r.sqlState(), QStringLiteral("42501")) << role.constData() << ": " << r.message().toStdString();
        const PgResult s = ann->exec(("SET SESSION AUTHORIZATION " + ann->identifier(role)).constData());
        EXPECT_EQ(s.sqlState(), QStringLiteral("42501")) << role.constData();
    }
    // Her own group she may take, but a check still goes in as her login's.
    ASSERT_TRUE(ann->exec("SET ROLE vorelle_students").ok());
    ASSERT_EQ(submit(*ann, newId(), std::nullopt, kCadence, kCadence).text(0, 0), QStringLiteral("inserted"));
    EXPECT_EQ(adminValue("SELECT p.login FROM vorelle.checks c JOIN vorelle.people p ON p.id = c.student_id"
                         " ORDER BY c.received_at DESC LIMIT 1"),
              QString::fromUtf8(ann_.login));
}

TEST_F(DenialTest, NoCheckForAnotherClasssAssignment)
{
    const qint64 assignmentB = assign(classB_, kCadence);
    auto ann = as(ann_);
    const PgResult r = submit(*ann, newId(), assignmentB, kCadence, kCadence);
    EXPECT_EQ(r.sqlState(), QStringLiteral("42501")) << r.message().toStdString();
    // Nor one that does not exist.
    EXPECT_EQ(submit(*ann, newId(), 987654321, kCadence, kCadence).sqlState(), QStringLiteral("42501"));
    // Cy, in class B, may.
    auto cy = as(cy_);
    EXPECT_EQ(submit(*cy, newId(), assignmentB, kCadence, kCadence).text(0, 0), QStringLiteral("inserted"));
}

TEST_F(DenialTest, OnlyStudentsSubmitAndOnlyAdministratorsAdminister)
{
    auto teacher = as(teacherA_);
    EXPECT_EQ(submit(*teacher, newId(), std::nullopt, kCadence, kCadence).sqlState(), QStringLiteral("42501"));
    auto ann = as(ann_);
    for (const char* sql : {"SELECT vorelle.admin_make_class('mine')", "SELECT vorelle.admin_export_student('x')",
                            "SELECT vorelle.admin_erase_student(current_user)",
                            "SELECT vorelle.admin_add_person(current_user, 'x', 't', 'y')"}) {
        const PgResult r = ann->exec(sql);
        EXPECT_EQ(r.sqlState(), QStringLiteral("42501")) << sql << ": " << r.message().toStdString();
    }
}

TEST_F(DenialTest, ATeacherReadsOnlyTheirClasses)
{
    auto cy = as(cy_);
    ASSERT_TRUE(submit(*cy, newId(), std::nullopt, kCadence, kCadence).ok());
    auto teacherA = as(teacherA_);
    const PgResult seen = teacherA->exec("SELECT DISTINCT login FROM vorelle.check_results ORDER BY 1");
    ASSERT_EQ(seen.rows(), 1);
    EXPECT_EQ(seen.text(0, 0).toUtf8(), ben_.login);
    const PgResult people = teacherA->exec("SELECT count(*) FROM vorelle.people WHERE login = $1", {cy_.login});
    EXPECT_EQ(people.text(0, 0), QStringLiteral("0"));
    const PgResult classes = teacherA->exec("SELECT count(*) FROM vorelle.classes WHERE name = $1", {classB_.toUtf8()});
    EXPECT_EQ(classes.text(0, 0), QStringLiteral("0"));
    auto teacherB = as(teacherB_);
    const PgResult other = teacherB->exec("SELECT DISTINCT login FROM vorelle.checks c JOIN vorelle.people p"
                                          " ON p.id = c.student_id");
    ASSERT_EQ(other.rows(), 1);
    EXPECT_EQ(other.text(0, 0).toUtf8(), cy_.login);
}

TEST_F(DenialTest, NothingNewInTheDatabase)
{
    auto ann = as(ann_);
    const char* makes[] = {
        "CREATE VIEW vorelle.all_checks AS SELECT * FROM vorelle.checks",
        "CREATE VIEW public.all_checks AS SELECT * FROM vorelle.checks",
        "CREATE TEMP VIEW all_checks AS SELECT * FROM vorelle.checks",
        "CREATE FUNCTION public.f() RETURNS int LANGUAGE sql AS 'SELECT 1'",
        "CREATE SCHEMA mine",
    };
    for (const char* sql : makes) {
        const PgResult r = ann->exec(sql);
        EXPECT_EQ(r.sqlState(), QStringLiteral("42501")) << sql << ": " << r.message().toStdString();
    }
}

// The catalogue as the schema must keep it: no view that runs with its
// owner's rights, no function anyone may call by default, every SECURITY
// DEFINER function with its search_path pinned, and every table with
// people's data under forced row-level security.
TEST_F(DenialTest, TheSchemaKeepsItsRules)
{
    EXPECT_EQ(adminValue("SELECT string_agg(c.relname, ',') FROM pg_class c"
                         " WHERE c.relnamespace = 'vorelle'::regnamespace AND c.relkind = 'v'"
                         " AND NOT coalesce('security_invoker=true' = ANY(c.reloptions), false)"),
              QString());
    EXPECT_EQ(adminValue("SELECT string_agg(p.proname, ',') FROM pg_proc p"
                         " WHERE p.pronamespace = 'vorelle'::regnamespace"
                         " AND (p.proacl IS NULL OR EXISTS (SELECT 1 FROM aclexplode(p.proacl) a"
                         "      WHERE a.grantee = 0 AND a.privilege_type = 'EXECUTE'))"),
              QString());
    EXPECT_EQ(adminValue("SELECT string_agg(p.proname, ',') FROM pg_proc p"
                         " WHERE p.pronamespace = 'vorelle'::regnamespace AND p.prosecdef"
                         " AND NOT coalesce('search_path=pg_catalog, pg_temp' = ANY(p.proconfig), false)"),
              QString());
    EXPECT_EQ(adminValue("SELECT string_agg(c.relname, ',') FROM pg_class c"
                         " WHERE c.relnamespace = 'vorelle'::regnamespace AND c.relkind = 'r'"
                         " AND c.relname NOT IN ('chords', 'schema_version')"
                         " AND NOT (c.relrowsecurity AND c.relforcerowsecurity)"),
              QString());
    EXPECT_EQ(adminValue("SELECT string_agg(relname, ',') FROM pg_class"
                         " WHERE relnamespace = 'vorelle'::regnamespace AND relkind IN ('r', 'v', 'f')"
                         " AND relowner <> 'vorelle_owner'::regrole"),
              QString());
    EXPECT_EQ(adminValue("SELECT string_agg(rolname, ',') FROM pg_roles WHERE rolname LIKE 'vorelle\\_%'"
                         " AND rolname <> 'vorelle_admin' AND rolcanlogin"),
              QString());
}

// Malformed checks, each refused with invalid_parameter_value and nothing stored.
TEST_F(DenialTest, MalformedChecksAreRefused)
{
    struct Case {
        const char* what;
        QByteArray expected;
        QByteArray given;
        char mode;
        QByteArray when;
    };
    const Case cases[] = {
        {"seven chords", "{1,4,5,1,2,5,1}", "{1,4,5,1,2,5,1,1}", 'F', "now"},
        {"nine given", kCadence, "{1,4,5,1,2,5,1,1,1}", 'F', "now"},
        {"a missing chord", kCadence, "{1,4,NULL,1,2,5,1,1}", 'F', "now"},
        {"two dimensions", kCadence, "{{1,4,5,1},{2,5,1,1}}", 'F', "now"},
        {"counted from 0", kCadence, "[0:7]={1,4,5,1,2,5,1,1}", 'F', "now"},
        {"a code out of range", kCadence, "{1,4,5,1,2,5,1,16}", 'F', "now"},
        {"a quality in the Functions mode", kCadence, "{1,4,5,1,2,5,1,13}", 'F', "now"},
        {"a function in the Qualities mode", kCadence, "{13,13,13,13,14,13,13,5}", 'Q', "now"},
        {"a blank expected chord", "{1,4,5,0,2,5,1,1}", kCadence, 'F', "now"},
        {"an unknown mode", kCadence, kCadence, 'X', "now"},
        {"an hour ahead", kCadence, kCadence, 'F', "now() + interval '1 hour'"},
        {"an hour ahead, written in another zone", kCadence, kCadence, 'F',
         "to_char((now() + interval '1 hour') AT TIME ZONE 'Pacific/Honolulu', 'YYYY-MM-DD HH24:MI:SS') || '-10'"},
    };
    auto ann = as(ann_);
    for (const Case& c : cases) {
        QByteArray when = c.when;
        if (when.contains('(')) {
            const PgResult t = ann->exec(("SELECT (" + when + ")::text").constData());
            when = t.text(0, 0).toUtf8();
        }
        const PgResult r = submit(*ann, newId(), std::nullopt, c.expected, c.given, c.mode, when);
        EXPECT_EQ(r.sqlState(), QStringLiteral("22023")) << c.what << ": " << r.message().toStdString();
    }
    EXPECT_EQ(ann->exec("SELECT count(*) FROM vorelle.checks").text(0, 0), QStringLiteral("0"));
}

TEST_F(DenialTest, NoConnectionWithoutTlsOrWithAnotherCa)
{
    const PgConnection plain({{"service", "vorelle_test"}, {"user", ann_.login}, {"password", ann_.password},
                              {"sslmode", "disable"}});
    EXPECT_FALSE(plain.ok());
    EXPECT_TRUE(plain.error().contains(QLatin1String("no encryption"))) << plain.error().toStdString();
    const QByteArray otherCa = (ServerEnvironment::folder() + QStringLiteral("/other-ca.crt")).toUtf8();
    const PgConnection wrongCa({{"service", "vorelle_test"}, {"user", ann_.login}, {"password", ann_.password},
                                {"sslrootcert", otherCa}});
    EXPECT_FALSE(wrongCa.ok());
    EXPECT_TRUE(wrongCa.error().contains(QLatin1String("certificate verify failed"))) << wrongCa.error().toStdString();
    // With the school's CA the same login is in, encrypted.
    const auto good = as(ann_);
    EXPECT_TRUE(good->encrypted());
}

} // namespace
