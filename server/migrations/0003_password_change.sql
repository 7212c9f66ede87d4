-- The class server, version 3: a person's password is known to be one the
-- administrator handed out until the person sets one of their own, and the
-- person sets it without the password itself ever reaching the server.

SET LOCAL ROLE vorelle_owner;
SET LOCAL search_path = vorelle, pg_catalog;

-- True while the login still has the password vorelle-class printed. Every
-- person made so far got such a password, and none could change it through
-- the program; people made from now on are marked by vorelle-class itself.
ALTER TABLE people ADD COLUMN password_due boolean NOT NULL DEFAULT true;
ALTER TABLE people ALTER COLUMN password_due SET DEFAULT false;

-- vorelle-class marks the password it has just given.
CREATE FUNCTION admin_password_given(p_login name) RETURNS void
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$
BEGIN
  UPDATE vorelle.people SET password_due = true WHERE login = p_login AND erased_at IS NULL;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'no person with the login "%"', p_login USING ERRCODE = '22023';
  END IF;
END
$$;
REVOKE EXECUTE ON FUNCTION admin_password_given(name) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION admin_password_given(name) TO vorelle_admins;

-- A SCRAM-SHA-256 verifier as libpq's PQencryptPasswordConn makes it:
-- SCRAM-SHA-256$<iterations>:<salt>$<StoredKey>:<ServerKey>, base64 parts,
-- a salt of at least 16 bytes and keys of 32. The iterations are bounded
-- both ways: below PostgreSQL's own 4096 a stolen verifier is cheap to
-- attack, and far above it every sign-in of the login would tie up a
-- server core.
CREATE FUNCTION scram_verifier_ok(p_verifier text) RETURNS boolean
  LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE
  m text[];
BEGIN
  IF p_verifier IS NULL OR length(p_verifier) > 512 THEN
    RETURN false;
  END IF;
  m := regexp_match(p_verifier,
    '^SCRAM-SHA-256\$([0-9]{4,7}):([A-Za-z0-9+/]+={0,2})\$([A-Za-z0-9+/]{43}=):([A-Za-z0-9+/]{43}=)$');
  IF m IS NULL OR m[1]::int NOT BETWEEN 4096 AND 1000000 OR length(m[2]) % 4 <> 0 THEN
    RETURN false;
  END IF;
  RETURN length(decode(m[2], 'base64')) BETWEEN 16 AND 64
     AND length(decode(m[3], 'base64')) = 32 AND length(decode(m[4], 'base64')) = 32;
EXCEPTION WHEN invalid_parameter_value THEN
  RETURN false;  -- base64 that does not decode
END
$$;
REVOKE EXECUTE ON FUNCTION scram_verifier_ok(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION scram_verifier_ok(text) TO vorelle_students, vorelle_teachers;

-- Clears the caller's own flag; only set_my_password calls it.
CREATE FUNCTION password_set() RETURNS void
  LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $$ UPDATE vorelle.people SET password_due = false WHERE login = session_user AND erased_at IS NULL $$;
REVOKE EXECUTE ON FUNCTION password_set() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION password_set() TO vorelle_students, vorelle_teachers;

-- A person sets their own password, given as the verifier their program
-- made (so the password never travels, nor lands in a log), then the flag
-- is cleared.
--
-- Why SECURITY INVOKER, not DEFINER: in PostgreSQL 15 any role may change
-- its own password with ALTER ROLE, and changing another role's needs
-- CREATEROLE. The check is made against the current user, which inside a
-- SECURITY DEFINER function is the function's owner, so a definer function
-- altering the caller would need vorelle_owner to hold CREATEROLE, which in
-- version 15 reaches every role that is not a superuser and the predefined
-- ones such as pg_execute_server_program. Running as the caller needs no
-- privilege beyond the one every login has, and can alter no login but the
-- caller's. Only the flag is written by a definer function, and it clears
-- the caller's own flag only; a person who called it without changing the
-- password could have done as much with ALTER ROLE themselves.
CREATE FUNCTION set_my_password(p_login name, p_verifier text) RETURNS void
  LANGUAGE plpgsql VOLATILE SECURITY INVOKER SET search_path = pg_catalog, pg_temp
  AS $$
BEGIN
  IF p_login IS DISTINCT FROM session_user OR current_user <> session_user THEN
    RAISE EXCEPTION 'a person sets only their own password, signed in as themselves'
      USING ERRCODE = '42501';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM vorelle.people WHERE login = session_user AND erased_at IS NULL) THEN
    RAISE EXCEPTION 'only a person of the class server sets a password here' USING ERRCODE = '42501';
  END IF;
  IF NOT vorelle.scram_verifier_ok(p_verifier) THEN
    -- The value is not repeated: it may be a password sent by mistake.
    RAISE EXCEPTION 'a new password is taken only as a SCRAM-SHA-256 verifier' USING ERRCODE = '22023';
  END IF;
  EXECUTE format('ALTER ROLE %I PASSWORD %L', session_user, p_verifier);
  PERFORM vorelle.password_set();
END
$$;
REVOKE EXECUTE ON FUNCTION set_my_password(name, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION set_my_password(name, text) TO vorelle_students, vorelle_teachers;
