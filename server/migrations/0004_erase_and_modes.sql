-- The class server, version 4: a student's erasure and their checks arriving
-- at the same time leave nothing behind, and an assignment counts only the
-- answer modes that name every chord.

SET LOCAL ROLE vorelle_owner;
SET LOCAL search_path = vorelle, pg_catalog;

-- Erasing takes the student's row first, FOR UPDATE: a check being stored
-- holds the row FOR SHARE (below) until it commits, so the erasure waits
-- for it and then deletes it too, and a check that comes after the
-- erasure took the row waits for the erasure and is refused.
CREATE OR REPLACE FUNCTION admin_erase_student(p_login name) RETURNS bigint
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE
  v_person bigint;
  v_checks bigint;
BEGIN
  SELECT id INTO v_person FROM vorelle.people
   WHERE login = p_login AND kind = 's' AND erased_at IS NULL
     FOR UPDATE;
  IF v_person IS NULL THEN
    RAISE EXCEPTION 'no student with the login "%"', p_login USING ERRCODE = '22023';
  END IF;
  DELETE FROM vorelle.checks WHERE student_id = v_person;
  GET DIAGNOSTICS v_checks = ROW_COUNT;
  DELETE FROM vorelle.class_members WHERE student_id = v_person;
  UPDATE vorelle.people SET display_name = '', erased_at = now() WHERE id = v_person;
  RETURN v_checks;
END
$$;
REVOKE EXECUTE ON FUNCTION admin_erase_student(name) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION admin_erase_student(name) TO vorelle_admins;

-- Every check stored, whoever stores it: its student is one not erased,
-- looked at again under a FOR SHARE lock on their row, held to the commit.
-- A check in the Qualities mode names one of three qualities, not the
-- chord, so it is the student's practice and no assignment's answer: it is
-- kept without its assignment.
CREATE FUNCTION check_insert() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
BEGIN
  PERFORM 1 FROM vorelle.people WHERE id = NEW.student_id AND kind = 's' AND erased_at IS NULL FOR SHARE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'only a student of the class server submits checks' USING ERRCODE = '42501';
  END IF;
  IF NEW.answer_mode = 'Q' THEN
    NEW.assignment_id := NULL;
  END IF;
  RETURN NEW;
END
$$;
REVOKE EXECUTE ON FUNCTION check_insert() FROM PUBLIC;
CREATE TRIGGER checks_insert BEFORE INSERT ON checks
  FOR EACH ROW EXECUTE FUNCTION check_insert();

-- The Qualities-mode checks stored for an assignment so far become practice.
UPDATE checks SET assignment_id = NULL WHERE answer_mode = 'Q' AND assignment_id IS NOT NULL;
