-- SPDX-FileCopyrightText: 2026 Radiksa developers
-- SPDX-License-Identifier: GPL-3.0-or-later

-- Radiksa's tables in a school's PostgreSQL database: every test a pupil finished or left,
-- sent by the program on each lab machine. An administrator runs this file once, as the
-- database's owner or a superuser:
--
--   createdb radiksa
--   psql -d radiksa -f /usr/share/radiksa/postgresql/schema.sql
--
-- It is safe to run again on a database that has it, and a later version of this file
-- upgrades the schema in place: each version adds its steps below the earlier ones, every
-- step safe to run twice, and raises the number in radiksa.schema_version, which the program
-- checks before it sends anything. It refuses to run on a schema newer than itself.
--
-- It makes two roles without login, which the administrator gives to login roles:
--
--   radiksa_pupil    may add results and read the schema's version, nothing else: it cannot
--                    read anybody's results, nor change or delete them;
--   radiksa_teacher  may read the views radiksa.test_results and radiksa.problem_results, and
--                    keep the classes (radiksa.classes, radiksa.class_members).
--
--   CREATE ROLE lab LOGIN PASSWORD '...' IN ROLE radiksa_pupil;
--   CREATE ROLE mokytoja LOGIN PASSWORD '...' IN ROLE radiksa_teacher;

\set ON_ERROR_STOP on
BEGIN;

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'radiksa_pupil') THEN
        CREATE ROLE radiksa_pupil NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'radiksa_teacher') THEN
        CREATE ROLE radiksa_teacher NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS radiksa;

-- One row: the version of this schema. The program sends only to the version it was made for.
CREATE TABLE IF NOT EXISTS radiksa.schema_version (
    single boolean PRIMARY KEY DEFAULT true CHECK (single),
    version integer NOT NULL
);

DO $$
DECLARE
    found integer;
BEGIN
    SELECT version INTO found FROM radiksa.schema_version;
    IF found > 2 THEN
        RAISE EXCEPTION 'the radiksa schema of this database is version %, newer than this file (version 2)', found
            USING HINT = 'Run the schema.sql of the newer Radiksa instead.';
    END IF;
END
$$;

-- Version 1 ---------------------------------------------------------------------------------

-- One row per test, finished (completed, with a grade) or left by closing the window.
-- host, login and full_name are what the program on the lab machine says; received_by is the
-- database login that delivered the row, as the server knows it.
CREATE TABLE IF NOT EXISTS radiksa.tests (
    test_id uuid PRIMARY KEY,
    host text NOT NULL,
    login text NOT NULL,
    full_name text NOT NULL,
    test smallint NOT NULL CHECK (test BETWEEN 1 AND 3),
    mode text NOT NULL CHECK (mode IN ('Mokomės', 'Kontrolinis')),
    started_at timestamptz NOT NULL,
    finished_at timestamptz NOT NULL,
    completed boolean NOT NULL,
    reached_position smallint NOT NULL CHECK (reached_position BETWEEN 0 AND 10),
    right_answers smallint NOT NULL CHECK (right_answers BETWEEN 0 AND reached_position),
    grade smallint CHECK (grade BETWEEN 1 AND 10),
    received_at timestamptz NOT NULL DEFAULT now(),
    received_by name NOT NULL DEFAULT session_user,
    CHECK (completed = (grade IS NOT NULL)),
    CHECK (NOT completed OR reached_position = 10)
);

-- One row per position presented in a test, as the pupil's journal has them.
CREATE TABLE IF NOT EXISTS radiksa.problems (
    test_id uuid NOT NULL REFERENCES radiksa.tests ON DELETE CASCADE,
    position smallint NOT NULL CHECK (position BETWEEN 1 AND 10),
    problem text NOT NULL,
    expected_answer text NOT NULL,
    checked boolean NOT NULL,
    given_answer text,
    "right" boolean NOT NULL,
    attempts smallint NOT NULL CHECK (attempts >= 0),
    PRIMARY KEY (test_id, position),
    CHECK (checked OR (given_answer IS NULL AND NOT "right"))
);

CREATE INDEX IF NOT EXISTS tests_finished_at ON radiksa.tests (finished_at);
CREATE INDEX IF NOT EXISTS tests_login ON radiksa.tests (login, finished_at);

-- Version 2 ---------------------------------------------------------------------------------

-- The teacher's program: classes, named sets of logins that the teachers keep, and a word on
-- each new test so that an open view shows it at once.
CREATE TABLE IF NOT EXISTS radiksa.classes (
    name text PRIMARY KEY CHECK (name <> ''),
    created_by name NOT NULL DEFAULT session_user,
    created_at timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE IF NOT EXISTS radiksa.class_members (
    class text NOT NULL REFERENCES radiksa.classes ON UPDATE CASCADE ON DELETE CASCADE,
    login text NOT NULL CHECK (login <> ''),
    PRIMARY KEY (class, login)
);

-- Each new test NOTIFYs radiksa_new_test with its id, at its COMMIT (never if it rolls back).
CREATE OR REPLACE FUNCTION radiksa.notify_new_test() RETURNS trigger
    LANGUAGE plpgsql
    SET search_path = pg_catalog, radiksa
AS $$
BEGIN
    PERFORM pg_notify('radiksa_new_test', NEW.test_id::text);
    RETURN NULL;
END
$$;
DROP TRIGGER IF EXISTS tests_notify_new_test ON radiksa.tests;
CREATE TRIGGER tests_notify_new_test AFTER INSERT ON radiksa.tests
    FOR EACH ROW EXECUTE FUNCTION radiksa.notify_new_test();

-- The teacher's program asks for a class's tests by their logins and a period
-- (tests_login), or for a period alone (tests_finished_at), and for their problems by test_id
-- (the primary key of radiksa.problems).

INSERT INTO radiksa.schema_version (version) VALUES (2)
    ON CONFLICT (single) DO UPDATE SET version = excluded.version;

-- What a teacher reads -----------------------------------------------------------------------

CREATE OR REPLACE VIEW radiksa.test_results AS
SELECT test_id, host, login, full_name, test, mode, started_at, finished_at, completed,
       right_answers, reached_position AS problems_presented, grade, received_at, received_by
FROM radiksa.tests;

CREATE OR REPLACE VIEW radiksa.problem_results AS
SELECT t.finished_at AS "time", t.login, t.test, t.mode, p.position, p.problem, p.given_answer,
       p.expected_answer, p."right", p.attempts, t.grade, p.test_id, p.checked, t.host,
       t.full_name, t.completed,
       -- The base the answer is written in: the position's in test 1, 10 in test 2, 2 in test 3.
       CASE WHEN t.test = 2 THEN 10 WHEN t.test = 3 THEN 2
            ELSE (ARRAY[2, 2, 2, 2, 2, 4, 8, 9, 16, 16])[p.position] END AS answer_base
FROM radiksa.problems p JOIN radiksa.tests t USING (test_id);

-- Privileges -------------------------------------------------------------------------------

REVOKE ALL ON SCHEMA radiksa FROM PUBLIC;
REVOKE ALL ON ALL TABLES IN SCHEMA radiksa FROM PUBLIC;
GRANT USAGE ON SCHEMA radiksa TO radiksa_pupil, radiksa_teacher;
GRANT SELECT ON radiksa.schema_version TO radiksa_pupil, radiksa_teacher;
-- INSERT alone: the program adds rows with ON CONFLICT DO NOTHING, which needs no other right.
-- received_at and received_by are the server's to fill.
GRANT INSERT (test_id, host, login, full_name, test, mode, started_at, finished_at, completed,
              reached_position, right_answers, grade) ON radiksa.tests TO radiksa_pupil;
GRANT INSERT (test_id, position, problem, expected_answer, checked, given_answer, "right", attempts)
    ON radiksa.problems TO radiksa_pupil;
GRANT SELECT ON radiksa.test_results, radiksa.problem_results TO radiksa_teacher;
-- The teachers keep the classes; the pupils cannot read them.
GRANT SELECT, INSERT, UPDATE, DELETE ON radiksa.classes, radiksa.class_members TO radiksa_teacher;
REVOKE ALL ON FUNCTION radiksa.notify_new_test() FROM PUBLIC;

COMMIT;
