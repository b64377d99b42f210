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
-- step safe to run twice, and the number in radiksa.schema_version, which the program checks
-- before it sends anything, becomes the one this file names at its top. It refuses to run on a
-- schema newer than itself.
--
-- A pupil's program delivers each test through one function, radiksa.deliver(jsonb), which
-- checks the test by the drill's own rules before it stores it; no pupil may write to the
-- tables. It makes three roles without login, which the administrator gives to login roles:
--
--   radiksa_pupil    may deliver tests and read the schema's version, nothing else: it cannot
--                    read anybody's results, nor change or delete them. A login role that is
--                    a member of it directly is a pupil's own (single sign-on, one role a
--                    pupil): it may deliver only tests of its own login, marked as verified;
--   radiksa_lab      a shared lab login (one password for a class or a room): a member of
--                    radiksa_pupil whose tests are marked as not verified;
--   radiksa_teacher  may read the views radiksa.test_results and radiksa.problem_results, and
--                    keep the classes of the teacher's program (radiksa.classes,
--                    radiksa.class_members).
--
--   CREATE ROLE lab LOGIN PASSWORD '...' IN ROLE radiksa_lab;
--   CREATE ROLE jonas LOGIN IN ROLE radiksa_pupil;      -- with GSSAPI in pg_hba.conf
--   CREATE ROLE mokytoja LOGIN PASSWORD '...' IN ROLE radiksa_teacher;

\set ON_ERROR_STOP on
BEGIN;

-- The version this file brings the schema to: the one place that names it. A new version's
-- steps go at the end of the steps below, each run only where the schema found was older.
SET LOCAL radiksa.file_version = 3;

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'radiksa_pupil') THEN
        CREATE ROLE radiksa_pupil NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'radiksa_teacher') THEN
        CREATE ROLE radiksa_teacher NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'radiksa_lab') THEN
        CREATE ROLE radiksa_lab NOLOGIN IN ROLE radiksa_pupil;
    END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS radiksa;

-- One row: the version of this schema. The program sends only to the version it was made for.
CREATE TABLE IF NOT EXISTS radiksa.schema_version (
    single boolean PRIMARY KEY DEFAULT true CHECK (single),
    version integer NOT NULL
);

-- The version found, 0 for none, for the steps that run only on an upgrade from below theirs.
DO $$
BEGIN
    PERFORM set_config('radiksa.found_version', coalesce((SELECT version FROM radiksa.schema_version), 0)::text, true);
END
$$;

DO $$
DECLARE
    found integer := current_setting('radiksa.found_version')::integer;
    mine integer := current_setting('radiksa.file_version')::integer;
BEGIN
    IF found > mine THEN
        RAISE EXCEPTION 'the radiksa schema of this database is version %, newer than this file (version %)', found, mine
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

-- What the server knows of a delivery, filled by radiksa.deliver: the client's address as the
-- server sees it (a pooler's, behind one), and whether the login is the connecting role's own.
ALTER TABLE radiksa.tests ADD COLUMN IF NOT EXISTS client_addr inet;
ALTER TABLE radiksa.tests ADD COLUMN IF NOT EXISTS identity_verified boolean NOT NULL DEFAULT false;
ALTER TABLE radiksa.tests ALTER COLUMN received_at SET DEFAULT clock_timestamp();

-- Version 1 gave a school's shared lab logins radiksa_pupil itself: each becomes a shared lab
-- login, whose tests are not verified. (A pupil's own role made under version 1 gets its mark
-- back with REVOKE radiksa_lab FROM it.) Roles belong to the whole cluster: a database made
-- anew does not touch them.
DO $$
DECLARE
    member name;
BEGIN
    IF current_setting('radiksa.found_version')::integer = 1 THEN
        FOR member IN
            SELECT r.rolname FROM pg_catalog.pg_auth_members m JOIN pg_catalog.pg_roles r ON r.oid = m.member
            WHERE m.roleid = 'radiksa_pupil'::regrole AND r.rolcanlogin
        LOOP
            EXECUTE format('GRANT radiksa_lab TO %I', member);
        END LOOP;
    END IF;
END
$$;

-- The drill's rules, once, as pure functions: the base of a position in tests 1 and 2 ...
CREATE OR REPLACE FUNCTION radiksa.base_of_position(at_position integer) RETURNS integer
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    RETURN (ARRAY[2, 2, 2, 2, 2, 4, 8, 9, 16, 16])[at_position];

-- ... a positive value's digits in a base, capitals for 10 to 15, no leading zero (NULL for 0
-- or less) ...
CREATE OR REPLACE FUNCTION radiksa.digits_in_base(value bigint, base integer) RETURNS text
    LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
    SET search_path = pg_catalog
AS $$
DECLARE
    digits text := '';
BEGIN
    IF value <= 0 OR base < 2 OR base > 16 THEN
        RETURN NULL;
    END IF;
    WHILE value > 0 LOOP
        digits := substr('0123456789ABCDEF', (value % base)::integer + 1, 1) || digits;
        value := value / base;
    END LOOP;
    RETURN digits;
END
$$;

-- ... the value of a well-formed positive number in a base: its digits only, capitals, no
-- leading zero, at most 2^31 - 1; NULL for anything else ...
CREATE OR REPLACE FUNCTION radiksa.value_in_base(digits text, base integer) RETURNS bigint
    LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
    SET search_path = pg_catalog
AS $$
DECLARE
    value bigint := 0;
    digit integer;
BEGIN
    IF digits = '' OR left(digits, 1) = '0' OR length(digits) > 31 OR base < 2 OR base > 16 THEN
        RETURN NULL;
    END IF;
    FOR i IN 1 .. length(digits) LOOP
        digit := strpos('0123456789ABCDEF', substr(digits, i, 1)) - 1;
        IF digit < 0 OR digit >= base THEN
            RETURN NULL;
        END IF;
        value := value * base + digit;
        IF value > 2147483647 THEN
            RETURN NULL;
        END IF;
    END LOOP;
    RETURN value;
END
$$;

-- ... the one right answer of a problem as it was shown: test 1 writes the decimal number in
-- the position's base, test 2 reads the number in the position's base as decimal, test 3 adds
-- (positions 1 to 5, "a + b") or multiplies (6 to 10, "a X b") two binary numbers. NULL when
-- the problem is not one the drill shows ...
CREATE OR REPLACE FUNCTION radiksa.expected_answer(test integer, at_position integer, problem text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
    SET search_path = pg_catalog
AS $$
DECLARE
    operands text[];
    a bigint;
    b bigint;
BEGIN
    IF at_position < 1 OR at_position > 10 THEN
        RETURN NULL;
    END IF;
    IF test = 1 THEN
        RETURN radiksa.digits_in_base(radiksa.value_in_base(problem, 10), radiksa.base_of_position(at_position));
    ELSIF test = 2 THEN
        RETURN radiksa.value_in_base(problem, radiksa.base_of_position(at_position))::text;
    ELSIF test = 3 THEN
        operands := regexp_match(problem, CASE WHEN at_position <= 5 THEN '^([01]+) \+ ([01]+)$' ELSE '^([01]+) X ([01]+)$' END);
        a := radiksa.value_in_base(operands[1], 2);
        b := radiksa.value_in_base(operands[2], 2);
        RETURN radiksa.digits_in_base(CASE WHEN at_position <= 5 THEN a + b ELSE a * b END, 2);
    END IF;
    RETURN NULL;
END
$$;

-- ... and the grade of a finished test: the right answers less the penalty for the problems
-- presented beyond ten (1 past 13, 3 past 16, 6 past 19), shown as 2 for 1 and as 1 below 1.
CREATE OR REPLACE FUNCTION radiksa.grade(right_answers integer, presented integer) RETURNS integer
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    RETURN (SELECT CASE WHEN g < 1 THEN 1 WHEN g = 1 THEN 2 ELSE g END
            FROM (SELECT right_answers - CASE WHEN presented > 13 THEN 1 ELSE 0 END
                                       - CASE WHEN presented > 16 THEN 2 ELSE 0 END
                                       - CASE WHEN presented > 19 THEN 3 ELSE 0 END AS g) penalized);

-- A test refused by the rule `rule`: check_violation, with the rule as its constraint.
CREATE OR REPLACE FUNCTION radiksa.refuse(rule text, reason text) RETURNS void
    LANGUAGE plpgsql VOLATILE
    SET search_path = pg_catalog
AS $$
BEGIN
    RAISE EXCEPTION USING ERRCODE = 'check_violation', CONSTRAINT = rule,
        MESSAGE = format('radiksa.deliver refused the test by its rule "%s": %s', rule, reason);
END
$$;

-- A pupil's program delivers a test here: one jsonb object with the columns of radiksa.tests
-- that the program knows (test_id, host, login, full_name, test, mode, started_at,
-- finished_at, completed, reached_position, right_answers, grade) and "problems", an array of
-- objects with the columns of radiksa.problems (position, problem, expected_answer, checked,
-- given_answer, right, attempts). The test is stored only if it keeps every rule below;
-- otherwise the call fails with check_violation and a message that names the rule broken.
-- The server fills received_at (the moment of the call), received_by (the connecting login),
-- client_addr and identity_verified. A test id the server has already is not stored again:
-- true when the test was stored now, false when it was there.
CREATE OR REPLACE FUNCTION radiksa.deliver(test jsonb) RETURNS boolean
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER
    SET search_path = pg_catalog, radiksa, pg_temp
AS $$
DECLARE
    -- How far ahead of the server's clock a lab machine's may be.
    skew constant interval := interval '5 minutes';
    -- The longest texts: a host name, a login, a full name, a shown problem or its answer,
    -- what a pupil can type into the answer field.
    longest_host constant integer := 255;
    longest_login constant integer := 256;
    longest_name constant integer := 1024;
    longest_problem constant integer := 64;
    longest_given constant integer := 32767;
    moment constant text := '^\d{4}-\d\d-\d\d[ T]\d\d:\d\d:\d\d(\.\d{1,6})?(Z|[+-]\d\d(:?\d\d)?)$';
    field record;
    t record;
    p record;
    problems jsonb;
    verified boolean;
    expected text;
    count_right integer := 0;
    presented integer := 0;
    added integer;
BEGIN
    IF jsonb_typeof(test) IS DISTINCT FROM 'object' THEN
        PERFORM radiksa.refuse('shape', 'the test is not a JSON object');
    END IF;
    FOR field IN SELECT * FROM (VALUES ('test_id', 'string'), ('host', 'string'), ('login', 'string'),
                                       ('full_name', 'string'), ('test', 'number'), ('mode', 'string'),
                                       ('started_at', 'string'), ('finished_at', 'string'),
                                       ('completed', 'boolean'), ('reached_position', 'number'),
                                       ('right_answers', 'number'), ('grade', 'number or null'),
                                       ('problems', 'array')) f (name, kind)
    LOOP
        IF NOT (coalesce(jsonb_typeof(test -> field.name), 'missing') = field.kind
                OR (field.kind = 'number or null' AND jsonb_typeof(test -> field.name) IN ('number', 'null'))) THEN
            PERFORM radiksa.refuse('shape', format('"%s" must be a JSON %s', field.name, field.kind));
        END IF;
    END LOOP;
    FOR field IN SELECT key AS name FROM jsonb_each(test)
                 WHERE key IN ('test', 'reached_position', 'right_answers', 'grade')
                   AND jsonb_typeof(value) = 'number'
                   AND NOT ((value::text)::numeric BETWEEN -32768 AND 32767 AND scale((value::text)::numeric) = 0)
    LOOP
        PERFORM radiksa.refuse('shape', format('"%s" must be a whole number', field.name));
    END LOOP;
    IF test ->> 'test_id' !~ '^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$' THEN
        PERFORM radiksa.refuse('test_id', 'the test id is not a UUID');
    END IF;
    IF test ->> 'started_at' !~ moment OR test ->> 'finished_at' !~ moment THEN
        PERFORM radiksa.refuse('times', 'a time is not of the form 2026-12-16 10:30:05+02');
    END IF;
    SELECT (test ->> 'test_id')::uuid AS test_id, test ->> 'host' AS host, test ->> 'login' AS login,
           test ->> 'full_name' AS full_name, (test ->> 'test')::integer AS test, test ->> 'mode' AS mode,
           (test ->> 'started_at')::timestamptz AS started_at, (test ->> 'finished_at')::timestamptz AS finished_at,
           (test ->> 'completed')::boolean AS completed, (test ->> 'reached_position')::integer AS reached_position,
           (test ->> 'right_answers')::integer AS right_answers, (test ->> 'grade')::integer AS grade
        INTO t;
    problems := test -> 'problems';

    IF length(t.host) > longest_host OR length(t.login) > longest_login OR length(t.full_name) > longest_name THEN
        PERFORM radiksa.refuse('lengths', format('the host, login or full name is longer than %s, %s or %s characters',
                                                 longest_host, longest_login, longest_name));
    END IF;
    IF t.test NOT BETWEEN 1 AND 3 THEN
        PERFORM radiksa.refuse('test', format('there is no test %s', t.test));
    END IF;
    IF t.mode NOT IN ('Mokomės', 'Kontrolinis') THEN
        PERFORM radiksa.refuse('mode', 'the mode is neither Mokomės nor Kontrolinis');
    END IF;
    IF t.finished_at < t.started_at THEN
        PERFORM radiksa.refuse('times', 'the test finished before it started');
    END IF;
    IF t.finished_at > clock_timestamp() + skew THEN
        PERFORM radiksa.refuse('times', format('the test finished after the server''s clock (%s) by more than %s',
                                               clock_timestamp(), skew));
    END IF;
    IF t.reached_position NOT BETWEEN 0 AND 10 OR (t.completed AND t.reached_position <> 10) THEN
        PERFORM radiksa.refuse('problems_presented', 'a test reaches position 0 to 10, and a completed one 10');
    END IF;
    IF jsonb_array_length(problems) <> t.reached_position THEN
        PERFORM radiksa.refuse('problems_presented', format('the test reached position %s but has %s problems',
                                                            t.reached_position, jsonb_array_length(problems)));
    END IF;

    FOR p IN SELECT * FROM jsonb_array_elements(problems) WITH ORDINALITY AS e (problem, at) LOOP
        IF jsonb_typeof(p.problem) IS DISTINCT FROM 'object'
           OR jsonb_typeof(p.problem -> 'position') IS DISTINCT FROM 'number'
           OR jsonb_typeof(p.problem -> 'problem') IS DISTINCT FROM 'string'
           OR jsonb_typeof(p.problem -> 'expected_answer') IS DISTINCT FROM 'string'
           OR jsonb_typeof(p.problem -> 'checked') IS DISTINCT FROM 'boolean'
           OR coalesce(jsonb_typeof(p.problem -> 'given_answer'), 'null') NOT IN ('string', 'null')
           OR jsonb_typeof(p.problem -> 'right') IS DISTINCT FROM 'boolean'
           OR jsonb_typeof(p.problem -> 'attempts') IS DISTINCT FROM 'number' THEN
            PERFORM radiksa.refuse('shape', format('problem %s lacks a field or has one of the wrong kind', p.at));
        END IF;
        IF (p.problem ->> 'position') <> p.at::text THEN
            PERFORM radiksa.refuse('positions', format('problem %s is not at position %s', p.at, p.at));
        END IF;
        IF length(p.problem ->> 'problem') > longest_problem OR length(p.problem ->> 'expected_answer') > longest_problem
           OR length(p.problem ->> 'given_answer') > longest_given THEN
            PERFORM radiksa.refuse('lengths', format('a text of problem %s is too long', p.at));
        END IF;
        expected := radiksa.expected_answer(t.test, p.at::integer, p.problem ->> 'problem');
        IF expected IS NULL THEN
            PERFORM radiksa.refuse('problem', format('problem %s (%s) is not a problem of test %s at that position',
                                                     p.at, p.problem ->> 'problem', t.test));
        END IF;
        IF (p.problem ->> 'expected_answer') IS DISTINCT FROM expected THEN
            PERFORM radiksa.refuse('expected_answer', format('problem %s (%s) expects %s, not %s', p.at,
                                                             p.problem ->> 'problem', expected,
                                                             p.problem ->> 'expected_answer'));
        END IF;
        IF (p.problem ->> 'checked')::boolean = ((p.problem ->> 'given_answer') IS NULL) THEN
            PERFORM radiksa.refuse('checked', format('problem %s has an answer only if it was checked', p.at));
        END IF;
        IF NOT (p.problem ->> 'checked')::boolean AND (t.completed OR p.at < t.reached_position) THEN
            PERFORM radiksa.refuse('checked', format('problem %s was left before its answer was checked', p.at));
        END IF;
        IF (p.problem ->> 'right')::boolean IS DISTINCT FROM
           coalesce((p.problem ->> 'given_answer') = (p.problem ->> 'expected_answer'), false) THEN
            PERFORM radiksa.refuse('right', format('the verdict of problem %s is not that of its answer', p.at));
        END IF;
        IF NOT ((p.problem ->> 'attempts')::numeric BETWEEN 1 AND 32767
                AND scale((p.problem ->> 'attempts')::numeric) = 0) THEN
            PERFORM radiksa.refuse('attempts', format('problem %s was presented %s times', p.at,
                                                      p.problem ->> 'attempts'));
        END IF;
        count_right := count_right + CASE WHEN (p.problem ->> 'right')::boolean THEN 1 ELSE 0 END;
        presented := presented + (p.problem ->> 'attempts')::integer;
    END LOOP;

    IF t.right_answers <> count_right THEN
        PERFORM radiksa.refuse('right_answers', format('the test counts %s right answers, its problems %s',
                                                       t.right_answers, count_right));
    END IF;
    IF t.completed AND t.grade IS DISTINCT FROM radiksa.grade(count_right, presented) THEN
        PERFORM radiksa.refuse('grade', format('%s right answers in %s problems presented give %s, not %s',
                                               count_right, presented, radiksa.grade(count_right, presented),
                                               coalesce(t.grade::text, 'none')));
    END IF;
    IF NOT t.completed AND t.grade IS NOT NULL THEN
        PERFORM radiksa.refuse('grade', 'a test left before its end has no grade');
    END IF;

    -- A pupil's own role (radiksa_pupil's member itself, not a shared lab login) delivers only
    -- its own tests.
    verified := EXISTS (SELECT FROM pg_catalog.pg_auth_members m
                        WHERE m.roleid = 'radiksa_pupil'::regrole
                          AND m.member = (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = session_user))
                AND NOT pg_catalog.pg_has_role(session_user, 'radiksa_lab', 'MEMBER');
    IF verified AND t.login <> session_user::text THEN
        PERFORM radiksa.refuse('login', format('the login %s may deliver only its own tests, not %s''s',
                                               session_user, t.login));
    END IF;

    INSERT INTO radiksa.tests (test_id, host, login, full_name, test, mode, started_at, finished_at, completed,
                               reached_position, right_answers, grade, received_at, received_by, client_addr,
                               identity_verified)
    VALUES (t.test_id, t.host, t.login, t.full_name, t.test, t.mode, t.started_at, t.finished_at, t.completed,
            t.reached_position, t.right_answers, t.grade, clock_timestamp(), session_user, inet_client_addr(),
            verified)
    ON CONFLICT (test_id) DO NOTHING;
    GET DIAGNOSTICS added = ROW_COUNT;
    IF added = 1 THEN
        INSERT INTO radiksa.problems (test_id, position, problem, expected_answer, checked, given_answer, "right",
                                      attempts)
        SELECT t.test_id, (e ->> 'position')::smallint, e ->> 'problem', e ->> 'expected_answer',
               (e ->> 'checked')::boolean, e ->> 'given_answer', (e ->> 'right')::boolean,
               (e ->> 'attempts')::smallint
        FROM jsonb_array_elements(problems) AS e;
    END IF;
    RETURN added = 1;
END
$$;

-- Version 3 ---------------------------------------------------------------------------------

-- The teacher's program: classes, named sets of logins that the teachers keep, and a word on
-- each new test, so that an open view shows it at once.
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
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    PERFORM pg_notify('radiksa_new_test', NEW.test_id::text);
    RETURN NULL;
END
$$;
DROP TRIGGER IF EXISTS tests_notify_new_test ON radiksa.tests;
CREATE TRIGGER tests_notify_new_test AFTER INSERT ON radiksa.tests
    FOR EACH ROW EXECUTE FUNCTION radiksa.notify_new_test();

-- The teacher's program asks for a class's tests by their logins and a period (tests_login),
-- or for a period alone (tests_finished_at), and for their problems by test_id (the primary
-- key of radiksa.problems): the indexes of version 1 serve it.

-- What a teacher reads -----------------------------------------------------------------------

CREATE OR REPLACE VIEW radiksa.test_results AS
SELECT test_id, host, login, full_name, test, mode, started_at, finished_at, completed,
       right_answers, reached_position AS problems_presented, grade, received_at, received_by,
       identity_verified, client_addr
FROM radiksa.tests;

CREATE OR REPLACE VIEW radiksa.problem_results AS
SELECT t.finished_at AS "time", t.login, t.test, t.mode, p.position, p.problem, p.given_answer,
       p.expected_answer, p."right", p.attempts, t.grade, p.test_id, p.checked, t.host,
       t.full_name, t.completed, t.identity_verified,
       -- The base the answer is written in: the position's in test 1, 10 in test 2, 2 in test 3.
       CASE WHEN t.test = 2 THEN 10 WHEN t.test = 3 THEN 2
            ELSE (ARRAY[2, 2, 2, 2, 2, 4, 8, 9, 16, 16])[p.position] END AS answer_base
FROM radiksa.problems p JOIN radiksa.tests t USING (test_id);

-- Privileges -------------------------------------------------------------------------------

REVOKE ALL ON SCHEMA radiksa FROM PUBLIC;
REVOKE ALL ON ALL TABLES IN SCHEMA radiksa FROM PUBLIC;
GRANT USAGE ON SCHEMA radiksa TO radiksa_pupil, radiksa_teacher;
GRANT SELECT ON radiksa.schema_version TO radiksa_pupil, radiksa_teacher;
-- A pupil writes through radiksa.deliver alone, which runs with its owner's rights; the
-- INSERT that version 1 gave is taken back.
REVOKE INSERT ON radiksa.tests, radiksa.problems FROM radiksa_pupil;
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA radiksa FROM PUBLIC;
GRANT EXECUTE ON FUNCTION radiksa.deliver(jsonb) TO radiksa_pupil;
GRANT SELECT ON radiksa.test_results, radiksa.problem_results TO radiksa_teacher;
-- The teachers keep the classes; the pupils cannot read them.
GRANT SELECT, INSERT, UPDATE, DELETE ON radiksa.classes, radiksa.class_members TO radiksa_teacher;

INSERT INTO radiksa.schema_version (version) VALUES (current_setting('radiksa.file_version')::integer)
    ON CONFLICT (single) DO UPDATE SET version = excluded.version;

COMMIT;
