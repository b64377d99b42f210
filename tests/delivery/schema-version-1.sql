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
--   radiksa_teacher  may read the views radiksa.test_results and radiksa.problem_results.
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
    IF found > 1 THEN
        RAISE EXCEPTION 'the radiksa schema of this database is version %, newer than this file (version 1)', found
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

INSERT INTO radiksa.schema_version (version) VALUES (1)
    ON CONFLICT (single) DO UPDATE SET version = excluded.version;

-- What a teacher reads -----------------------------------------------------------------------

CREATE OR REPLACE VIEW radiksa.test_results AS
SELECT test_id, host, login, full_name, test, mode, started_at, finished_at, completed,
       right_answers, reached_position AS problems_presented, grade, received_at, received_by
FROM radiksa.tests;

CREATE OR REPLACE VIEW radiksa.problem_results AS
SELECT t.finished_at AS "time", t.login, t.test, t.mode, p.position, p.problem, p.given_answer,
       p.expected_answer, p."right", p.attempts, t.grade, p.test_id, p.checked, t.host,
       t.full_name, t.completed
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

COMMIT;
