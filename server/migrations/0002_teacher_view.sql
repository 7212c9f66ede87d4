-- The class server, version 2: the teacher's view. Teachers upload whole
-- question sets and give them to their classes with an opening and a due
-- date, read their classes' results through views that run with their own
-- rights (so the policies of version 1 decide what they see), and hear of
-- new checks by LISTEN on a channel of each class.

SET LOCAL ROLE vorelle_owner;
SET LOCAL search_path = vorelle, pg_catalog;

-- Who put a set on the server; a set outlives the teacher who uploaded it.
ALTER TABLE question_sets ADD COLUMN uploaded_by bigint REFERENCES people ON DELETE SET NULL;
ALTER TABLE question_sets ADD COLUMN question_count smallint NOT NULL DEFAULT 0;
UPDATE question_sets s SET question_count = (SELECT count(*) FROM set_questions q WHERE q.set_id = s.id);

-- A teacher chooses among every set teachers have uploaded; sets hold no
-- student's data. The policies of set_questions and set_midi follow this
-- table's rows.
CREATE POLICY teachers ON question_sets FOR SELECT TO vorelle_teachers USING (true);

-- Who did what of an assignment is read by assignment and student: this
-- index takes the place of version 1's on the assignment alone, so an
-- assigned check costs a few bytes more and others nothing.
CREATE INDEX checks_by_assignment_student ON checks (assignment_id, student_id)
  WHERE assignment_id IS NOT NULL;
DROP INDEX checks_by_assignment;

-- The caller as a teacher, or none.
CREATE FUNCTION me_teacher() RETURNS bigint
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$ SELECT id FROM vorelle.people WHERE login = session_user AND kind = 't' AND erased_at IS NULL $$;

-- Whether the caller may give work to the class: one of its teachers, or
-- the school's administrator.
CREATE FUNCTION may_teach(p_class bigint) RETURNS boolean
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
    SELECT EXISTS (SELECT 1 FROM vorelle.class_teachers t
                    WHERE t.class_id = p_class AND t.teacher_id = vorelle.me_teacher())
        OR pg_has_role(session_user, 'vorelle_admins', 'MEMBER')
  $$;

-- A whole question set: the question file's text, the solution of each
-- question as eight function codes (what submit_check scores against), and
-- the MIDI files by bare name. All of it or nothing; answers the set's id.
CREATE FUNCTION upload_set(p_name text, p_question_file text, p_questions smallint[],
                           p_solutions smallint[], p_midi_names text[], p_midi_data bytea[])
  RETURNS bigint
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE
  v_teacher bigint := vorelle.me_teacher();
  v_set bigint;
  v_count int := coalesce(cardinality(p_questions), 0);
BEGIN
  IF v_teacher IS NULL AND NOT pg_has_role(session_user, 'vorelle_admins', 'MEMBER') THEN
    RAISE EXCEPTION 'only a teacher or the administrator uploads question sets' USING ERRCODE = '42501';
  END IF;
  IF p_name IS NULL OR length(btrim(p_name)) = 0 OR length(p_name) > 100 THEN
    RAISE EXCEPTION 'a set''s name is 1 to 100 characters' USING ERRCODE = '22023';
  END IF;
  -- The names a student's program writes a set under (its SetName rule):
  -- letters, digits, "-" and "_", not starting with "-", and neither a
  -- course file's name (QuestionsNN, QNN) nor the program's own set's.
  IF p_name !~ '^[A-Za-z0-9_][A-Za-z0-9_-]*$' OR p_name ~* '^(questions|q)[0-9]+$'
     OR lower(p_name) = 'weakspots' THEN
    RAISE EXCEPTION 'the name "%" cannot name a set: letters A-Z and a-z, digits, "-" and "_" only, not starting with "-", and not a course file''s name (QuestionsNN, QNN) or WeakSpots', left(p_name, 100)
      USING ERRCODE = '22023';
  END IF;
  IF p_question_file IS NULL OR length(p_question_file) = 0 OR octet_length(p_question_file) > 1048576 THEN
    RAISE EXCEPTION 'the question file is empty or larger than 1 MB' USING ERRCODE = '22023';
  END IF;
  IF v_count < 1 OR v_count > 128 OR array_ndims(p_questions) <> 1 THEN
    RAISE EXCEPTION 'a set has 1 to 128 questions, % given', v_count USING ERRCODE = '22023';
  END IF;
  IF p_solutions IS NULL OR array_ndims(p_solutions) <> 2 OR array_length(p_solutions, 1) <> v_count
     OR array_length(p_solutions, 2) <> 8 OR array_lower(p_solutions, 1) <> 1 OR array_lower(p_solutions, 2) <> 1 THEN
    RAISE EXCEPTION 'the solutions are not eight chords for each question' USING ERRCODE = '22023';
  END IF;
  IF EXISTS (SELECT 1 FROM unnest(p_questions) q WHERE q IS NULL OR q < 1 OR q > 128)
     OR (SELECT count(DISTINCT q) FROM unnest(p_questions) q) <> v_count THEN
    RAISE EXCEPTION 'the question numbers are not distinct numbers from 1 to 128' USING ERRCODE = '22023';
  END IF;
  IF EXISTS (SELECT 1 FROM unnest(p_solutions) x WHERE x IS NULL OR x NOT BETWEEN 1 AND 12) THEN
    RAISE EXCEPTION 'a solution holds a chord that is not a function symbol' USING ERRCODE = '22023';
  END IF;
  IF coalesce(cardinality(p_midi_names), 0) <> coalesce(cardinality(p_midi_data), 0)
     OR coalesce(cardinality(p_midi_names), 0) > 128 THEN
    RAISE EXCEPTION 'the MIDI files'' names and contents do not pair up' USING ERRCODE = '22023';
  END IF;
  IF (SELECT coalesce(sum(length(d)), 0) FROM unnest(p_midi_data) d) > 16777216
     OR EXISTS (SELECT 1 FROM unnest(p_midi_data) d WHERE d IS NULL) THEN
    RAISE EXCEPTION 'the MIDI files are missing or larger than 16 MB in all' USING ERRCODE = '22023';
  END IF;
  -- One set a name: the same set again is the one on the server (given
  -- once more), a different one of that name is refused. The lock keeps
  -- two uploads of one name from passing this together.
  PERFORM pg_advisory_xact_lock(hashtext('vorelle.question_sets.name'), hashtext(p_name));
  SELECT s.id INTO v_set FROM vorelle.question_sets s WHERE s.name = p_name ORDER BY s.id LIMIT 1;
  IF v_set IS NOT NULL THEN
    IF (SELECT s.question_file FROM vorelle.question_sets s WHERE s.id = v_set) = p_question_file
       AND (SELECT string_agg(q.question_no || ':' || array_to_string(q.solution, ','), ';' ORDER BY q.question_no)
              FROM vorelle.set_questions q WHERE q.set_id = v_set)
           IS NOT DISTINCT FROM
           (SELECT string_agg(p_questions[i] || ':' || array_to_string(ARRAY(SELECT p_solutions[i][j]
                                                                              FROM generate_series(1, 8) j ORDER BY j), ','),
                              ';' ORDER BY p_questions[i])
              FROM generate_series(1, v_count) i)
       AND (SELECT string_agg(m.file_name || ':' || encode(sha256(m.data), 'hex'), ';' ORDER BY m.file_name)
              FROM vorelle.set_midi m WHERE m.set_id = v_set)
           IS NOT DISTINCT FROM
           (SELECT string_agg(n || ':' || encode(sha256(d), 'hex'), ';' ORDER BY n)
              FROM unnest(p_midi_names, p_midi_data) AS m(n, d)) THEN
      RETURN v_set;
    END IF;
    RAISE EXCEPTION 'a different set named "%" is on the class server already; give this one another name', p_name
      USING ERRCODE = '23505';
  END IF;
  INSERT INTO vorelle.question_sets (name, question_file, uploaded_by, question_count)
  VALUES (p_name, p_question_file, v_teacher, v_count) RETURNING id INTO v_set;
  INSERT INTO vorelle.set_questions (set_id, question_no, solution)
  SELECT v_set, p_questions[i], ARRAY(SELECT p_solutions[i][j] FROM generate_series(1, 8) j ORDER BY j)
    FROM generate_series(1, v_count) i;
  INSERT INTO vorelle.set_midi (set_id, file_name, data)
  SELECT v_set, n, d FROM unnest(p_midi_names, p_midi_data) AS m(n, d);
  RETURN v_set;
END
$$;

-- Gives a set to a class the caller teaches. Any number of assignments may
-- be open in a class at once.
CREATE FUNCTION assign_set(p_class bigint, p_set bigint, p_opens timestamptz, p_due timestamptz, p_rule text)
  RETURNS bigint
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE v bigint;
BEGIN
  IF p_class IS NULL OR NOT vorelle.may_teach(p_class) THEN
    RAISE EXCEPTION 'class % is not one you teach', p_class USING ERRCODE = '42501';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM vorelle.question_sets WHERE id = p_set) THEN
    RAISE EXCEPTION 'no question set %', p_set USING ERRCODE = '22023';
  END IF;
  IF p_opens IS NULL OR p_due IS NULL OR p_due <= p_opens THEN
    RAISE EXCEPTION 'an assignment is due after it opens' USING ERRCODE = '22023';
  END IF;
  IF p_rule IS NULL OR p_rule NOT IN ('first', 'best', 'last') THEN
    RAISE EXCEPTION 'the result rule is first, best or last, not %', coalesce(p_rule, 'none')
      USING ERRCODE = '22023';
  END IF;
  INSERT INTO vorelle.assignments (class_id, set_id, opens_at, due_at, result_rule)
  VALUES (p_class, p_set, p_opens, p_due, p_rule) RETURNING id INTO v;
  RETURN v;
END
$$;

-- The class of this name, when the caller may give it work.
CREATE FUNCTION taught_class(p_name text) RETURNS bigint
  LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE v bigint;
BEGIN
  SELECT id INTO v FROM vorelle.classes WHERE name = p_name;
  IF v IS NULL OR NOT vorelle.may_teach(v) THEN
    RAISE EXCEPTION 'no class named "%" that you teach', p_name USING ERRCODE = '42501';
  END IF;
  RETURN v;
END
$$;

REVOKE EXECUTE ON FUNCTION me_teacher(), may_teach(bigint),
  upload_set(text, text, smallint[], smallint[], text[], bytea[]),
  assign_set(bigint, bigint, timestamptz, timestamptz, text), taught_class(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION me_teacher(), may_teach(bigint),
  upload_set(text, text, smallint[], smallint[], text[], bytea[]),
  assign_set(bigint, bigint, timestamptz, timestamptz, text), taught_class(text)
  TO vorelle_teachers, vorelle_admins;
-- The administrator's command reads the sets it names, and the classes.
CREATE POLICY administered ON question_sets FOR SELECT TO vorelle_admins USING (true);
GRANT SELECT ON question_sets TO vorelle_admins;

-- A new check wakes the teachers listening on its student's classes: the
-- channel vorelle_class_ID, the payload the class's id and nothing else.
-- Once a statement, so that a batch notifies each class once.
CREATE FUNCTION notify_classes() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE v bigint;
BEGIN
  FOR v IN SELECT DISTINCT m.class_id FROM new_checks n JOIN vorelle.class_members m ON m.student_id = n.student_id
  LOOP
    PERFORM pg_notify('vorelle_class_' || v, v::text);
  END LOOP;
  RETURN NULL;
END
$$;
REVOKE EXECUTE ON FUNCTION notify_classes() FROM PUBLIC;
CREATE TRIGGER checks_notify AFTER INSERT ON checks REFERENCING NEW TABLE AS new_checks
  FOR EACH STATEMENT EXECUTE FUNCTION notify_classes();

-- The views below run with the caller's rights: a teacher sees their
-- classes' students, a student their own rows.

-- Each scored chord of a check (the second to the eighth) as the chord
-- played and the chord the answer names: in the Qualities mode an answer
-- names the chord played when it names its quality, and none otherwise;
-- a blank names none (0).
CREATE VIEW chord_answers WITH (security_invoker = true) AS
  SELECT c.id AS check_id, c.student_id, c.assignment_id, c.answered_at, i AS position,
         c.expected[i] AS played,
         CASE WHEN c.answer_mode = 'Q' THEN CASE WHEN c.given[i] = ch.quality THEN c.expected[i] ELSE 0 END
              ELSE c.given[i] END::smallint AS answered,
         (c.given[i] = CASE WHEN c.answer_mode = 'Q' THEN ch.quality ELSE c.expected[i] END) AS is_right
    FROM vorelle.checks c
   CROSS JOIN generate_series(2, 8) AS i
    LEFT JOIN vorelle.chords ch ON ch.code = c.expected[i];

-- Every answer a student gave to each chord, counted: what the all-time
-- confusions of a student or a class read, so that they cost the same
-- after years of checks. Kept by the triggers below as checks come and go;
-- answered is 0 where the answer names no chord, and is the chord played
-- where it was right.
CREATE TABLE chord_counts (
  student_id bigint NOT NULL REFERENCES people ON DELETE CASCADE,
  played smallint NOT NULL,
  answered smallint NOT NULL,
  answers bigint NOT NULL CHECK (answers >= 0),
  PRIMARY KEY (student_id, played, answered)
);
ALTER TABLE chord_counts ENABLE ROW LEVEL SECURITY;
ALTER TABLE chord_counts FORCE ROW LEVEL SECURITY;
CREATE POLICY owner_all ON chord_counts TO vorelle_owner USING (true) WITH CHECK (true);
CREATE POLICY own_rows ON chord_counts FOR SELECT TO vorelle_students
  USING (student_id = (SELECT vorelle.me()));
CREATE POLICY taught ON chord_counts FOR SELECT TO vorelle_teachers
  USING (student_id = ANY ((SELECT vorelle.my_students())::bigint[]));
GRANT SELECT ON chord_counts TO vorelle_students, vorelle_teachers;
INSERT INTO chord_counts (student_id, played, answered, answers)
  SELECT student_id, played, answered, count(*) FROM chord_answers GROUP BY 1, 2, 3;

CREATE FUNCTION count_chords() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    INSERT INTO vorelle.chord_counts AS k (student_id, played, answered, answers)
    SELECT c.student_id, c.expected[i],
           CASE WHEN c.answer_mode = 'Q' THEN CASE WHEN c.given[i] = ch.quality THEN c.expected[i] ELSE 0 END
                ELSE c.given[i] END,
           count(*)
      FROM new_checks c CROSS JOIN generate_series(2, 8) AS i
      LEFT JOIN vorelle.chords ch ON ch.code = c.expected[i]
     GROUP BY 1, 2, 3
     ORDER BY 1, 2, 3
    ON CONFLICT (student_id, played, answered) DO UPDATE SET answers = k.answers + excluded.answers;
  ELSE
    UPDATE vorelle.chord_counts k SET answers = k.answers - d.n
      FROM (SELECT c.student_id, c.expected[i] AS played,
                   CASE WHEN c.answer_mode = 'Q' THEN CASE WHEN c.given[i] = ch.quality THEN c.expected[i] ELSE 0 END
                        ELSE c.given[i] END AS answered,
                   count(*) AS n
              FROM old_checks c CROSS JOIN generate_series(2, 8) AS i
              LEFT JOIN vorelle.chords ch ON ch.code = c.expected[i]
             GROUP BY 1, 2, 3) d
     WHERE k.student_id = d.student_id AND k.played = d.played AND k.answered = d.answered;
    DELETE FROM vorelle.chord_counts k
     WHERE k.answers = 0 AND k.student_id IN (SELECT DISTINCT student_id FROM old_checks);
  END IF;
  RETURN NULL;
END
$$;
REVOKE EXECUTE ON FUNCTION count_chords() FROM PUBLIC;
CREATE TRIGGER checks_count_insert AFTER INSERT ON checks REFERENCING NEW TABLE AS new_checks
  FOR EACH STATEMENT EXECUTE FUNCTION count_chords();
CREATE TRIGGER checks_count_delete AFTER DELETE ON checks REFERENCING OLD TABLE AS old_checks
  FOR EACH STATEMENT EXECUTE FUNCTION count_chords();

-- Each student of an assignment's class with the checks that count by its
-- rule, one a question (of the checks answered by the due time when there
-- are any, else of the late ones: the first answered, the best scored and the
-- earliest of equals, or the last answered): how many questions, their
-- score, when the last of them was answered, and whether any was answered
-- after the due time (late) or answered in time but received after it
-- (uploaded late, sent from offline). One index range a student.
CREATE VIEW assignment_grades WITH (security_invoker = true) AS
  SELECT a.id AS assignment_id, a.class_id, m.student_id, s.question_count AS questions,
         k.questions_done, k.score, k.finished_at, k.late, k.uploaded_late
    FROM vorelle.assignments a
    JOIN vorelle.question_sets s ON s.id = a.set_id
    JOIN vorelle.class_members m ON m.class_id = a.class_id
   CROSS JOIN LATERAL (
     SELECT count(*) AS questions_done, coalesce(sum(x.score), 0) AS score, max(x.answered_at) AS finished_at,
            coalesce(bool_or(x.answered_at > a.due_at), false) AS late,
            coalesce(bool_or(x.answered_at <= a.due_at AND x.received_at > a.due_at), false) AS uploaded_late
       FROM (SELECT DISTINCT ON (c.question_no) c.score, c.answered_at, c.received_at
               FROM vorelle.checks c
              WHERE c.assignment_id = a.id AND c.student_id = m.student_id
              ORDER BY c.question_no,
                       -- The checks answered by the due time count when
                       -- there are any; later practice does not replace them.
                       (c.answered_at > a.due_at),
                       (CASE WHEN a.result_rule = 'best' THEN c.score END) DESC NULLS LAST,
                       (CASE WHEN a.result_rule = 'last' THEN c.answered_at END) DESC NULLS LAST,
                       (CASE WHEN a.result_rule = 'last' THEN c.received_at END) DESC NULLS LAST,
                       c.answered_at, c.received_at, c.id) AS x) AS k;

GRANT SELECT ON chord_answers, assignment_grades TO vorelle_students, vorelle_teachers;
