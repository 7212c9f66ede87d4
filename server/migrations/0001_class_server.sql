-- The class server, version 1: roles, tables, row-level security, and the
-- functions every write goes through. Run once, in one transaction, by the
-- school's administrator (a superuser, or a role with CREATEROLE that is a
-- member of vorelle_owner); vorelle-class setup does that.

-- The roles. vorelle_owner owns every table and function and cannot log
-- in; students and teachers are group roles that each person's own login
-- role is a member of. Login roles get opaque names (any user can list all
-- role names), so the people's names live only in vorelle.people.
DO $roles$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vorelle_owner') THEN
    CREATE ROLE vorelle_owner NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vorelle_students') THEN
    CREATE ROLE vorelle_students NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vorelle_teachers') THEN
    CREATE ROLE vorelle_teachers NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vorelle_admins') THEN
    CREATE ROLE vorelle_admins NOLOGIN;
  END IF;
END
$roles$;

-- Only the program's roles connect to this database, and nobody makes
-- temporary objects in it.
DO $db$
BEGIN
  EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
  EXECUTE format('GRANT CONNECT ON DATABASE %I TO vorelle_students, vorelle_teachers, vorelle_admins',
                 current_database());
END
$db$;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

-- The administrator who sets the server up runs vorelle-class from then on,
-- and acts as the owner to make the schema.
DO $admin$
BEGIN
  EXECUTE format('GRANT vorelle_admins, vorelle_owner TO %I', session_user);
END
$admin$;

CREATE SCHEMA vorelle AUTHORIZATION vorelle_owner;
SET LOCAL ROLE vorelle_owner;
SET LOCAL search_path = vorelle, pg_catalog;
ALTER DEFAULT PRIVILEGES FOR ROLE vorelle_owner REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC;

-- The migrations applied, one row each; vorelle-class setup reads it.
CREATE TABLE schema_version (
  version int PRIMARY KEY,
  applied_at timestamptz NOT NULL DEFAULT now()
);

-- The chords as the checks store them: 0 a blank cell, 1 to 12 the
-- function symbols, 13 to 15 the qualities (answers in the Qualities mode).
CREATE TABLE chords (
  code smallint PRIMARY KEY CHECK (code BETWEEN 0 AND 15),
  symbol text NOT NULL UNIQUE,
  quality smallint          -- the code of the chord's quality; none for a blank or a quality
);
INSERT INTO chords (code, symbol, quality) VALUES
  (0, '', NULL),
  (1, 'I', 13), (2, 'ii', 14), (3, 'iii', 14), (4, 'IV', 13), (5, 'V', 13), (6, 'vi', 14),
  (7, 'viio', 15), (8, 'i', 14), (9, 'iio', 15), (10, 'III', 13), (11, 'iv', 14), (12, 'VI', 13),
  (13, 'Maj', NULL), (14, 'min', NULL), (15, 'dim', NULL);

CREATE TABLE people (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  login name NOT NULL UNIQUE,
  display_name text NOT NULL CHECK (length(display_name) <= 200),
  kind "char" NOT NULL CHECK (kind IN ('s', 't')),   -- student, teacher
  created_at timestamptz NOT NULL DEFAULT now(),
  -- Set when the person was erased: the row keeps only the opaque login,
  -- so that it is never given to someone else.
  erased_at timestamptz,
  CHECK (erased_at IS NULL OR display_name = '')
);

CREATE TABLE classes (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  name text NOT NULL UNIQUE CHECK (length(name) BETWEEN 1 AND 100),
  created_at timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE class_teachers (
  class_id bigint NOT NULL REFERENCES classes ON DELETE CASCADE,
  teacher_id bigint NOT NULL REFERENCES people ON DELETE CASCADE,
  PRIMARY KEY (class_id, teacher_id)
);
CREATE INDEX class_teachers_by_teacher ON class_teachers (teacher_id);

CREATE TABLE class_members (
  class_id bigint NOT NULL REFERENCES classes ON DELETE CASCADE,
  student_id bigint NOT NULL REFERENCES people ON DELETE CASCADE,
  PRIMARY KEY (class_id, student_id)
);
CREATE INDEX class_members_by_student ON class_members (student_id);

-- A question set whole: its question file as written, each question's
-- eight solution chords (as codes, for scoring), and its MIDI files.
CREATE TABLE question_sets (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  name text NOT NULL CHECK (length(name) BETWEEN 1 AND 100),
  question_file text NOT NULL,
  created_at timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE set_questions (
  set_id bigint NOT NULL REFERENCES question_sets ON DELETE CASCADE,
  question_no smallint NOT NULL CHECK (question_no >= 1),
  solution smallint[] NOT NULL CHECK (cardinality(solution) = 8),
  PRIMARY KEY (set_id, question_no)
);

CREATE TABLE set_midi (
  set_id bigint NOT NULL REFERENCES question_sets ON DELETE CASCADE,
  file_name text NOT NULL CHECK (file_name ~ '^[A-Za-z0-9_. -]{1,100}$' AND file_name NOT LIKE '.%'),
  data bytea NOT NULL CHECK (length(data) <= 1048576),
  PRIMARY KEY (set_id, file_name)
);

CREATE TABLE assignments (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  class_id bigint NOT NULL REFERENCES classes ON DELETE CASCADE,
  set_id bigint NOT NULL REFERENCES question_sets,
  opens_at timestamptz NOT NULL,
  due_at timestamptz NOT NULL CHECK (due_at > opens_at),
  result_rule text NOT NULL CHECK (result_rule IN ('first', 'best', 'last'))
);
CREATE INDEX assignments_by_class ON assignments (class_id);

-- One Check Answer. The id is made by the client, so that sending it again
-- stores nothing twice. The eight chords are arrays of codes in one row.
CREATE TABLE checks (
  id uuid PRIMARY KEY,
  student_id bigint NOT NULL REFERENCES people ON DELETE CASCADE,
  assignment_id bigint REFERENCES assignments ON DELETE SET NULL,
  question_no smallint NOT NULL,
  answered_at timestamptz NOT NULL,
  received_at timestamptz NOT NULL DEFAULT now(),
  answer_mode "char" NOT NULL CHECK (answer_mode IN ('F', 'C', 'Q')),
  expected smallint[] NOT NULL,
  given smallint[] NOT NULL,
  score smallint NOT NULL CHECK (score BETWEEN 0 AND 7),
  program_version text NOT NULL CHECK (length(program_version) <= 32)
);
CREATE INDEX checks_by_student ON checks (student_id);
CREATE INDEX checks_by_assignment ON checks (assignment_id) WHERE assignment_id IS NOT NULL;

-- The caller's scope, computed once a statement by the policies. SECURITY
-- DEFINER so that a policy can read the tables it guards; session_user is
-- the login that connected, whatever role it set.
CREATE FUNCTION me() RETURNS bigint
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$ SELECT id FROM vorelle.people WHERE login = session_user AND erased_at IS NULL $$;

CREATE FUNCTION my_classes() RETURNS bigint[]
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
    SELECT coalesce(array_agg(c), '{}') FROM (
      SELECT m.class_id FROM vorelle.class_members m WHERE m.student_id = vorelle.me()
      UNION
      SELECT t.class_id FROM vorelle.class_teachers t WHERE t.teacher_id = vorelle.me()) AS s(c)
  $$;

CREATE FUNCTION my_taught_classes() RETURNS bigint[]
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$ SELECT coalesce(array_agg(class_id), '{}') FROM vorelle.class_teachers WHERE teacher_id = vorelle.me() $$;

CREATE FUNCTION my_students() RETURNS bigint[]
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
    SELECT coalesce(array_agg(DISTINCT m.student_id), '{}')
      FROM vorelle.class_members m JOIN vorelle.class_teachers t ON t.class_id = m.class_id
     WHERE t.teacher_id = vorelle.me()
  $$;

-- Row-level security, forced, on every table with people's data. The
-- owner's functions see every row; a student their own; a teacher their
-- classes' and their students'.
ALTER TABLE people ENABLE ROW LEVEL SECURITY;
ALTER TABLE people FORCE ROW LEVEL SECURITY;
ALTER TABLE classes ENABLE ROW LEVEL SECURITY;
ALTER TABLE classes FORCE ROW LEVEL SECURITY;
ALTER TABLE class_teachers ENABLE ROW LEVEL SECURITY;
ALTER TABLE class_teachers FORCE ROW LEVEL SECURITY;
ALTER TABLE class_members ENABLE ROW LEVEL SECURITY;
ALTER TABLE class_members FORCE ROW LEVEL SECURITY;
ALTER TABLE question_sets ENABLE ROW LEVEL SECURITY;
ALTER TABLE question_sets FORCE ROW LEVEL SECURITY;
ALTER TABLE set_questions ENABLE ROW LEVEL SECURITY;
ALTER TABLE set_questions FORCE ROW LEVEL SECURITY;
ALTER TABLE set_midi ENABLE ROW LEVEL SECURITY;
ALTER TABLE set_midi FORCE ROW LEVEL SECURITY;
ALTER TABLE assignments ENABLE ROW LEVEL SECURITY;
ALTER TABLE assignments FORCE ROW LEVEL SECURITY;
ALTER TABLE checks ENABLE ROW LEVEL SECURITY;
ALTER TABLE checks FORCE ROW LEVEL SECURITY;

CREATE POLICY owner_all ON people TO vorelle_owner USING (true) WITH CHECK (true);
CREATE POLICY owner_all ON classes TO vorelle_owner USING (true) WITH CHECK (true);
CREATE POLICY owner_all ON class_teachers TO vorelle_owner USING (true) WITH CHECK (true);
CREATE POLICY owner_all ON class_members TO vorelle_owner USING (true) WITH CHECK (true);
CREATE POLICY owner_all ON question_sets TO vorelle_owner USING (true) WITH CHECK (true);
CREATE POLICY owner_all ON set_questions TO vorelle_owner USING (true) WITH CHECK (true);
CREATE POLICY owner_all ON set_midi TO vorelle_owner USING (true) WITH CHECK (true);
CREATE POLICY owner_all ON assignments TO vorelle_owner USING (true) WITH CHECK (true);
CREATE POLICY owner_all ON checks TO vorelle_owner USING (true) WITH CHECK (true);

CREATE POLICY own_row ON people FOR SELECT TO vorelle_students, vorelle_teachers
  USING (id = (SELECT vorelle.me()));
CREATE POLICY taught ON people FOR SELECT TO vorelle_teachers
  USING (id = ANY ((SELECT vorelle.my_students())::bigint[]));
CREATE POLICY own_classes ON classes FOR SELECT TO vorelle_students, vorelle_teachers
  USING (id = ANY ((SELECT vorelle.my_classes())::bigint[]));
CREATE POLICY own_classes ON class_teachers FOR SELECT TO vorelle_teachers
  USING (class_id = ANY ((SELECT vorelle.my_taught_classes())::bigint[]));
CREATE POLICY own_row ON class_members FOR SELECT TO vorelle_students
  USING (student_id = (SELECT vorelle.me()));
CREATE POLICY taught ON class_members FOR SELECT TO vorelle_teachers
  USING (class_id = ANY ((SELECT vorelle.my_taught_classes())::bigint[]));
CREATE POLICY own_classes ON assignments FOR SELECT TO vorelle_students, vorelle_teachers
  USING (class_id = ANY ((SELECT vorelle.my_classes())::bigint[]));
CREATE POLICY assigned ON question_sets FOR SELECT TO vorelle_students, vorelle_teachers
  USING (EXISTS (SELECT 1 FROM vorelle.assignments a WHERE a.set_id = question_sets.id));
CREATE POLICY assigned ON set_questions FOR SELECT TO vorelle_students, vorelle_teachers
  USING (EXISTS (SELECT 1 FROM vorelle.question_sets s WHERE s.id = set_questions.set_id));
CREATE POLICY assigned ON set_midi FOR SELECT TO vorelle_students, vorelle_teachers
  USING (EXISTS (SELECT 1 FROM vorelle.question_sets s WHERE s.id = set_midi.set_id));
CREATE POLICY own_rows ON checks FOR SELECT TO vorelle_students
  USING (student_id = (SELECT vorelle.me()));
CREATE POLICY taught ON checks FOR SELECT TO vorelle_teachers
  USING (student_id = ANY ((SELECT vorelle.my_students())::bigint[]));

-- Reading only; every write goes through the functions below.
GRANT USAGE ON SCHEMA vorelle TO vorelle_students, vorelle_teachers, vorelle_admins;
GRANT SELECT ON chords, people, classes, class_members, assignments, question_sets, set_questions,
  set_midi, checks TO vorelle_students, vorelle_teachers;
GRANT SELECT ON class_teachers TO vorelle_teachers;
GRANT EXECUTE ON FUNCTION me(), my_classes(), my_taught_classes(), my_students()
  TO vorelle_students, vorelle_teachers;

-- Views run with the caller's rights, so the policies above apply to them.
CREATE VIEW check_results WITH (security_invoker = true) AS
  SELECT c.id, p.login, p.display_name, c.assignment_id, c.question_no, c.answered_at, c.received_at,
         c.answer_mode, c.score, c.program_version,
         ARRAY(SELECT ch.symbol FROM unnest(c.expected) WITH ORDINALITY AS e(code, n)
                 JOIN vorelle.chords ch ON ch.code = e.code ORDER BY e.n) AS expected,
         ARRAY(SELECT ch.symbol FROM unnest(c.given) WITH ORDINALITY AS g(code, n)
                 JOIN vorelle.chords ch ON ch.code = g.code ORDER BY g.n) AS given
    FROM vorelle.checks c JOIN vorelle.people p ON p.id = c.student_id;
GRANT SELECT ON check_results TO vorelle_students, vorelle_teachers;

-- The right chords of a check, the second to the eighth: in the Qualities
-- mode an answer is right when it names the solution's quality.
CREATE FUNCTION check_score(mode "char", expected smallint[], given smallint[]) RETURNS smallint
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
    SELECT count(*)::smallint FROM generate_series(2, 8) AS i
      JOIN vorelle.chords ch ON ch.code = expected[i]
     WHERE given[i] = CASE WHEN mode = 'Q' THEN ch.quality ELSE ch.code END
  $$;

-- Eight codes in a one-dimensional array counted from 1, none missing,
-- each between `low` and `high` (or 0, a blank, where `blank` allows it).
CREATE FUNCTION chord_array_ok(a smallint[], low int, high int, blank boolean) RETURNS boolean
  LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp
  AS $$
    SELECT a IS NOT NULL AND array_ndims(a) = 1 AND array_lower(a, 1) = 1 AND cardinality(a) = 8
       AND NOT EXISTS (SELECT 1 FROM unnest(a) AS x
                        WHERE x IS NULL OR NOT (x BETWEEN low AND high OR (blank AND x = 0)))
  $$;

-- A student's Check Answer. The caller is the login that connected; the
-- score is worked out here (from the set's solution for an assigned
-- question); sending the same id again stores nothing and answers
-- 'duplicate'.
CREATE FUNCTION submit_check(p_id uuid, p_assignment bigint, p_question smallint,
                             p_answered_at timestamptz, p_mode "char", p_expected smallint[],
                             p_given smallint[], p_version text)
  RETURNS text
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE
  v_student bigint;
  v_set bigint;
  v_opens timestamptz;
  v_expected smallint[] := p_expected;
  v_rows int;
BEGIN
  SELECT id INTO v_student FROM vorelle.people
   WHERE login = session_user AND kind = 's' AND erased_at IS NULL;
  IF v_student IS NULL THEN
    RAISE EXCEPTION 'only a student of the class server submits checks' USING ERRCODE = '42501';
  END IF;
  IF p_id IS NULL OR p_question IS NULL OR p_answered_at IS NULL OR p_mode IS NULL OR p_version IS NULL THEN
    RAISE EXCEPTION 'a check needs its id, question, time, answer mode and program version'
      USING ERRCODE = '22004';
  END IF;
  IF p_mode NOT IN ('F', 'C', 'Q') THEN
    RAISE EXCEPTION 'unknown answer mode %', p_mode USING ERRCODE = '22023';
  END IF;
  IF p_answered_at > now() + interval '5 minutes' THEN
    RAISE EXCEPTION 'a check answered in the future (%)', p_answered_at USING ERRCODE = '22023';
  END IF;
  IF p_question < 1 OR length(p_version) > 32 THEN
    RAISE EXCEPTION 'question number or program version out of range' USING ERRCODE = '22023';
  END IF;
  IF NOT vorelle.chord_array_ok(p_given, CASE WHEN p_mode = 'Q' THEN 13 ELSE 1 END,
                                CASE WHEN p_mode = 'Q' THEN 15 ELSE 12 END, true) THEN
    RAISE EXCEPTION 'the given chords are not eight chords of the answer mode' USING ERRCODE = '22023';
  END IF;
  IF p_assignment IS NOT NULL THEN
    SELECT a.set_id, a.opens_at INTO v_set, v_opens
      FROM vorelle.assignments a
      JOIN vorelle.class_members m ON m.class_id = a.class_id AND m.student_id = v_student
     WHERE a.id = p_assignment;
    IF v_set IS NULL THEN
      RAISE EXCEPTION 'assignment % is not one of your classes', p_assignment USING ERRCODE = '42501';
    END IF;
    IF p_answered_at < v_opens THEN
      RAISE EXCEPTION 'a check answered before its assignment opened' USING ERRCODE = '22023';
    END IF;
    SELECT solution INTO v_expected FROM vorelle.set_questions
     WHERE set_id = v_set AND question_no = p_question;
    IF v_expected IS NULL THEN
      RAISE EXCEPTION 'the assignment''s set has no question %', p_question USING ERRCODE = '22023';
    END IF;
  ELSIF NOT vorelle.chord_array_ok(p_expected, 1, 12, false) THEN
    RAISE EXCEPTION 'the expected chords are not eight function symbols' USING ERRCODE = '22023';
  END IF;
  INSERT INTO vorelle.checks (id, student_id, assignment_id, question_no, answered_at, answer_mode,
                              expected, given, score, program_version)
  VALUES (p_id, v_student, p_assignment, p_question, p_answered_at, p_mode, v_expected, p_given,
          vorelle.check_score(p_mode, v_expected, p_given), p_version)
  ON CONFLICT (id) DO NOTHING;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  RETURN CASE WHEN v_rows = 1 THEN 'inserted' ELSE 'duplicate' END;
END
$$;
GRANT EXECUTE ON FUNCTION submit_check(uuid, bigint, smallint, timestamptz, "char", smallint[], smallint[], text)
  TO vorelle_students;

-- The administrator's writes. Login roles themselves are made and dropped
-- by vorelle-class, which holds CREATEROLE; these functions keep the rows.
CREATE FUNCTION admin_make_class(p_name text) RETURNS bigint
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE v bigint;
BEGIN
  INSERT INTO vorelle.classes (name) VALUES (p_name) ON CONFLICT (name) DO NOTHING RETURNING id INTO v;
  IF v IS NULL THEN
    RAISE EXCEPTION 'a class named "%" already exists', p_name USING ERRCODE = '23505';
  END IF;
  RETURN v;
END
$$;

CREATE FUNCTION admin_class(p_name text) RETURNS bigint
  LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE v bigint;
BEGIN
  SELECT id INTO v FROM vorelle.classes WHERE name = p_name;
  IF v IS NULL THEN
    RAISE EXCEPTION 'no class named "%"', p_name USING ERRCODE = '22023';
  END IF;
  RETURN v;
END
$$;

-- The login role must exist already, a member of the group of its kind.
CREATE FUNCTION admin_add_person(p_login name, p_display text, p_kind "char", p_class text) RETURNS bigint
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE
  v_person bigint;
  v_class bigint := vorelle.admin_class(p_class);
BEGIN
  IF NOT pg_has_role(p_login, CASE WHEN p_kind = 's' THEN 'vorelle_students' ELSE 'vorelle_teachers' END,
                     'MEMBER') THEN
    RAISE EXCEPTION 'role % is not in the group of its kind', p_login USING ERRCODE = '42501';
  END IF;
  INSERT INTO vorelle.people (login, display_name, kind) VALUES (p_login, p_display, p_kind)
    RETURNING id INTO v_person;
  IF p_kind = 's' THEN
    INSERT INTO vorelle.class_members (class_id, student_id) VALUES (v_class, v_person);
  ELSE
    INSERT INTO vorelle.class_teachers (class_id, teacher_id) VALUES (v_class, v_person);
  END IF;
  RETURN v_person;
END
$$;

CREATE FUNCTION admin_person(p_login name, p_kind "char") RETURNS bigint
  LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE v bigint;
BEGIN
  SELECT id INTO v FROM vorelle.people WHERE login = p_login AND kind = p_kind AND erased_at IS NULL;
  IF v IS NULL THEN
    RAISE EXCEPTION 'no % with the login "%"', CASE WHEN p_kind = 's' THEN 'student' ELSE 'teacher' END,
      p_login USING ERRCODE = '22023';
  END IF;
  RETURN v;
END
$$;

-- Takes a student out of a class; their checks stay theirs.
CREATE FUNCTION admin_remove_student(p_login name, p_class text) RETURNS void
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
BEGIN
  DELETE FROM vorelle.class_members
   WHERE class_id = vorelle.admin_class(p_class) AND student_id = vorelle.admin_person(p_login, 's');
  IF NOT FOUND THEN
    RAISE EXCEPTION 'student "%" is not in class "%"', p_login, p_class USING ERRCODE = '22023';
  END IF;
END
$$;

-- Erases a student: every check and membership, and the name. What stays
-- is the opaque login, marked erased, so that it is never reused.
CREATE FUNCTION admin_erase_student(p_login name) RETURNS bigint
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE
  v_person bigint := vorelle.admin_person(p_login, 's');
  v_checks bigint;
BEGIN
  DELETE FROM vorelle.checks WHERE student_id = v_person;
  GET DIAGNOSTICS v_checks = ROW_COUNT;
  DELETE FROM vorelle.class_members WHERE student_id = v_person;
  UPDATE vorelle.people SET display_name = '', erased_at = now() WHERE id = v_person;
  RETURN v_checks;
END
$$;

-- Everything the server holds about one student, as one JSON document.
CREATE FUNCTION admin_export_student(p_login name) RETURNS jsonb
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
    SELECT jsonb_build_object(
      'login', p.login, 'display_name', p.display_name, 'created_at', p.created_at,
      'classes', (SELECT coalesce(jsonb_agg(c.name ORDER BY c.name), '[]') FROM vorelle.class_members m
                    JOIN vorelle.classes c ON c.id = m.class_id WHERE m.student_id = p.id),
      'checks', (SELECT coalesce(jsonb_agg(jsonb_build_object(
                     'id', k.id, 'assignment', k.assignment_id, 'question', k.question_no,
                     'answered_at', k.answered_at, 'received_at', k.received_at, 'answer_mode', k.answer_mode,
                     'expected', (SELECT jsonb_agg(ch.symbol ORDER BY e.n) FROM unnest(k.expected) WITH ORDINALITY e(code, n)
                                    JOIN vorelle.chords ch ON ch.code = e.code),
                     'given', (SELECT jsonb_agg(ch.symbol ORDER BY g.n) FROM unnest(k.given) WITH ORDINALITY g(code, n)
                                 JOIN vorelle.chords ch ON ch.code = g.code),
                     'score', k.score, 'program_version', k.program_version) ORDER BY k.answered_at, k.id), '[]')
                   FROM vorelle.checks k WHERE k.student_id = p.id))
      FROM vorelle.people p WHERE p.id = vorelle.admin_person(p_login, 's')
  $$;

GRANT EXECUTE ON FUNCTION admin_make_class(text), admin_class(text), admin_add_person(name, text, "char", text),
  admin_person(name, "char"), admin_remove_student(name, text), admin_erase_student(name),
  admin_export_student(name) TO vorelle_admins;
GRANT SELECT ON people, classes TO vorelle_admins;
CREATE POLICY administered ON people FOR SELECT TO vorelle_admins USING (true);
CREATE POLICY administered ON classes FOR SELECT TO vorelle_admins USING (true);
