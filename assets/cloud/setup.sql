-- Makes everything that the game server needs on a PostgreSQL database, and the server's own login. The owner that
-- the database is to belong to runs it, as a superuser or as a role with CREATEROLE:
--
--   psql -v ON_ERROR_STOP=1 -v login=NAME -v password=SECRET -d URL -f setup.sql
--
-- Running it again is harmless: it keeps every document and brings functions, indexes and rights up to date. The
-- password is set only when the login is made, so a re-run may leave it out and never changes what the server has
-- copied. It takes over the layouts of earlier versions: the database, their tables and whatever their shared
-- logins owned go to the owner, and those logins keep no right here and cannot connect.
--
-- The server's login reaches nothing but the functions granted at the end. Each of a player's own operations names
-- the player's id and secret; only a hash of the secret is kept.

\set ON_ERROR_STOP on
SET client_min_messages = warning;

\if :{?password}
\else
\set password ''
\endif
SELECT set_config('pellora.login', :'login', false) AS login_name \gset

DO $$
DECLARE
    login text := current_setting('pellora.login');
BEGIN
    IF login = '' OR login = current_user THEN
        RAISE EXCEPTION 'The server''s login must be a role of its own, not %', current_user;
    END IF;
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = login AND (rolsuper OR rolreplication OR rolbypassrls)) THEN
        RAISE EXCEPTION 'The role % may bypass every right: name another for the server', login;
    END IF;
END
$$;

SELECT set_config('pellora.password', :'password', false) IS NULL AS unused \gset
DO $$
DECLARE
    login text := current_setting('pellora.login');
    password text := current_setting('pellora.password');
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = login) THEN
        IF password = '' THEN
            RAISE EXCEPTION 'The login % does not exist yet: give its password with -v password=', login;
        END IF;
        EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L', login, password);
    END IF;
END
$$;
SELECT set_config('pellora.password', '', false) IS NULL AS unused \gset

ALTER ROLE :"login" WITH LOGIN NOCREATEDB NOCREATEROLE NOINHERIT;

-- Everything that other roles own or hold in this database goes to the owner: the database itself, and the tables
-- and rights of earlier versions' shared logins. Only the owner and the server's login may then connect.
DO $$
DECLARE
    login text := current_setting('pellora.login');
    here oid := (SELECT oid FROM pg_database WHERE datname = current_database());
    other record;
    held record;
    granted boolean;
    lent_createdb boolean := false;
BEGIN
    FOR other IN
        SELECT r.oid, r.rolname, r.rolsuper, r.oid = db.datdba AS owns_here
        FROM pg_roles r, pg_database db
        WHERE db.oid = here AND r.rolname <> current_user AND r.rolname NOT LIKE 'pg\_%'
          AND (r.rolname = login OR r.oid = db.datdba OR EXISTS (
              SELECT 1 FROM pg_shdepend d
              WHERE d.refclassid = 'pg_authid'::regclass AND d.refobjid = r.oid
                AND (d.dbid = here OR (d.classid = 'pg_database'::regclass AND d.objid = here))))
        ORDER BY r.oid = db.datdba DESC, r.rolname
    LOOP
        IF other.rolsuper THEN
            RAISE EXCEPTION 'The superuser % owns or holds something here: run this as that superuser', other.rolname;
        END IF;
        -- What it owns elsewhere would go to the owner too.
        IF EXISTS (SELECT 1 FROM pg_database WHERE datdba = other.oid AND oid <> here) THEN
            RAISE EXCEPTION 'The role % owns other databases too: give them another owner first', other.rolname;
        END IF;
        -- Only a role that may make databases may take one over; a role with CREATEROLE may lend itself that.
        IF other.owns_here AND NOT (SELECT rolsuper OR rolcreatedb FROM pg_roles WHERE rolname = current_user) THEN
            EXECUTE format('ALTER ROLE %I CREATEDB', current_user);
            lent_createdb := true;
        END IF;
        granted := NOT pg_has_role(current_user, other.rolname, 'MEMBER');
        IF granted THEN
            EXECUTE format('GRANT %I TO %I', other.rolname, current_user);
        END IF;
        EXECUTE format('REASSIGN OWNED BY %I TO %I', other.rolname, current_user);
        -- The server's login loses its rights only at the end, where it gets them back at once.
        IF other.rolname <> login THEN
            EXECUTE format('DROP OWNED BY %I', other.rolname);
        END IF;
        IF granted THEN
            EXECUTE format('REVOKE %I FROM %I', other.rolname, current_user);
        END IF;
        -- Rights that it would inherit, or could take up with SET ROLE.
        FOR held IN
            SELECT g.rolname FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid
            WHERE m.member = (SELECT oid FROM pg_roles WHERE rolname = other.rolname)
        LOOP
            EXECUTE format('REVOKE %I FROM %I', held.rolname, other.rolname);
        END LOOP;
        EXECUTE format('REVOKE ALL ON DATABASE %I FROM %I', current_database(), other.rolname);
    END LOOP;
    IF lent_createdb THEN
        EXECUTE format('ALTER ROLE %I NOCREATEDB', current_user);
    END IF;
    EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO %I, %I', current_database(), current_user, login);
END
$$;

-- The server sets its own limits when it connects; these hold for any session that does not.
ALTER ROLE :"login" SET statement_timeout = '5s';
ALTER ROLE :"login" SET lock_timeout = '2s';
ALTER ROLE :"login" SET idle_in_transaction_session_timeout = '10s';
ALTER ROLE :"login" SET max_parallel_workers_per_gather = 0;

-- Players' secrets travel as parameters, which the server's log must never show. Any role may make large objects,
-- or temporary files, which would fill the disk. Only a superuser may change these; another owner sets the two log
-- settings to 0 in postgresql.conf.
DO $$
BEGIN
    IF (SELECT rolsuper FROM pg_roles WHERE rolname = current_user) THEN
        EXECUTE format('ALTER ROLE %I SET temp_file_limit = ''16MB''', current_setting('pellora.login'));
        EXECUTE format('ALTER ROLE %I SET log_parameter_max_length = 0', current_setting('pellora.login'));
        EXECUTE format('ALTER ROLE %I SET log_parameter_max_length_on_error = 0', current_setting('pellora.login'));
        REVOKE EXECUTE ON FUNCTION pg_catalog.lo_creat(integer), pg_catalog.lo_create(oid),
            pg_catalog.lo_from_bytea(oid, bytea), pg_catalog.lo_import(text), pg_catalog.lo_import(text, oid)
            FROM PUBLIC;
    ELSIF current_setting('log_parameter_max_length') <> '0'
       OR current_setting('log_parameter_max_length_on_error') <> '0' THEN
        RAISE WARNING 'Set log_parameter_max_length and log_parameter_max_length_on_error to 0 in postgresql.conf';
    END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS pellora;

DO $$
BEGIN
    IF to_regclass('pellora.documents') IS NULL AND to_regclass('public.documents') IS NOT NULL THEN
        ALTER TABLE public.documents SET SCHEMA pellora;
    END IF;
END
$$;

CREATE TABLE IF NOT EXISTS pellora.documents (
    collection text COLLATE "C" NOT NULL,
    id text COLLATE "C" NOT NULL,
    body jsonb NOT NULL,
    PRIMARY KEY (collection, id)
);

-- Earlier versions indexed the bodies themselves.
DROP INDEX IF EXISTS pellora.documents_global_board;
DROP INDEX IF EXISTS pellora.documents_country_board;
DROP INDEX IF EXISTS pellora.documents_league_board;

CREATE TABLE IF NOT EXISTS pellora.players (
    user_id text COLLATE "C" PRIMARY KEY,
    secret_hash bytea NOT NULL,
    claimed_at timestamptz NOT NULL DEFAULT now()
);

-- Readers of single fields. Each gives NULL for a value of another kind or out of its range.

CREATE OR REPLACE FUNCTION pellora.whole_number(value jsonb, lowest bigint, highest bigint) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN jsonb_typeof(value) = 'number' THEN
        CASE WHEN value::numeric = trunc(value::numeric) AND value::numeric BETWEEN lowest AND highest
            THEN value::numeric::bigint END
    END
$$;

CREATE OR REPLACE FUNCTION pellora.short_text(value jsonb, longest integer) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN jsonb_typeof(value) = 'string' THEN
        CASE WHEN length(value #>> '{}') <= longest THEN value #>> '{}' END
    END
$$;

CREATE OR REPLACE FUNCTION pellora.best_score(body jsonb) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT pellora.whole_number(body -> 'maxScore', 0, 2147483647)::integer
$$;

-- What a leaderboard row shows, and no more: a board never reads a whole document.
CREATE OR REPLACE FUNCTION pellora.board_row(body jsonb) RETURNS jsonb
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT jsonb_strip_nulls(jsonb_build_object(
        'userId', pellora.short_text(body -> 'userId', 64),
        'firstName', pellora.short_text(body -> 'firstName', 64),
        'facebookId', pellora.short_text(body -> 'facebookId', 64),
        'maxScore', pellora.best_score(body),
        'avatar', coalesce(to_jsonb(pellora.short_text(body -> 'avatar', 16)),
                           to_jsonb(pellora.whole_number(body -> 'avatar', 0, 2147483647))),
        'country', pellora.short_text(body -> 'country', 64),
        'userImgUrl', pellora.short_text(body -> 'userImgUrl', 1024)))
$$;

ALTER TABLE pellora.documents
    ADD COLUMN IF NOT EXISTS shown boolean GENERATED ALWAYS AS (
        collection = 'UserProfile_Global' AND pellora.whole_number(body -> 'hideMe', -100, -100) IS NOT NULL) STORED,
    ADD COLUMN IF NOT EXISTS versioned boolean GENERATED ALWAYS AS (
        pellora.whole_number(body -> 'installVersion', 0, 9223372036854775807) IS NOT NULL) STORED,
    ADD COLUMN IF NOT EXISTS score integer GENERATED ALWAYS AS (pellora.best_score(body)) STORED,
    ADD COLUMN IF NOT EXISTS country text COLLATE "C" GENERATED ALWAYS AS (
        pellora.short_text(body -> 'country', 64)) STORED,
    ADD COLUMN IF NOT EXISTS installed text COLLATE "C" GENERATED ALWAYS AS (
        pellora.short_text(body -> 'installDt', 32)) STORED,
    ADD COLUMN IF NOT EXISTS install_day text COLLATE "C" GENERATED ALWAYS AS (
        left(pellora.short_text(body -> 'installDt', 32), 10)) STORED,
    ADD COLUMN IF NOT EXISTS board_row jsonb GENERATED ALWAYS AS (pellora.board_row(body)) STORED;

-- One index for each board, holding only the players that boards show.
DROP INDEX IF EXISTS pellora.profiles_by_score;
DROP INDEX IF EXISTS pellora.profiles_by_install;
CREATE INDEX IF NOT EXISTS profiles_by_best ON pellora.documents (score, id) INCLUDE (versioned)
    WHERE shown AND score IS NOT NULL;
CREATE INDEX IF NOT EXISTS profiles_by_country ON pellora.documents (country, score, id) INCLUDE (versioned)
    WHERE shown AND score IS NOT NULL;
-- A league is the installs of up to a month of days: each day's best are found on their own, and then merged.
CREATE INDEX IF NOT EXISTS profiles_by_day ON pellora.documents (install_day, score, id) INCLUDE (versioned, installed)
    WHERE shown AND score IS NOT NULL;

-- How many players of each board have a best score in each span of points, so that a player's rank is counted from
-- a few hundred rows and not from everybody above. A board is the global one ('g'), a country's ('c') or the
-- installs of one day ('d'); the fewer players a board has, the wider its spans. Players with no points yet are
-- left out: nobody asks for those below them, and a crowd of new players would all wait for one row.
DROP TABLE IF EXISTS pellora.score_spans;
CREATE TABLE IF NOT EXISTS pellora.board_spans (
    kind "char" NOT NULL,
    key text COLLATE "C" NOT NULL,
    span integer NOT NULL,
    players bigint NOT NULL,
    versioned_players bigint NOT NULL,
    PRIMARY KEY (kind, key, span)
);

CREATE OR REPLACE FUNCTION pellora.span_bits(kind "char") RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE kind WHEN 'g' THEN 10 WHEN 'c' THEN 12 ELSE 14 END
$$;

-- The spans that a profile counts in.
CREATE OR REPLACE FUNCTION pellora.spans_of(
    shown boolean, versioned boolean, score integer, country text, install_day text)
RETURNS TABLE (kind "char", key text, span integer, also_versioned boolean)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT board.kind, board.key, score >> pellora.span_bits(board.kind), versioned
    FROM (VALUES ('g'::"char", ''::text), ('c', country), ('d', install_day)) AS board (kind, key)
    WHERE shown AND score > 0 AND board.key IS NOT NULL
$$;

CREATE OR REPLACE FUNCTION pellora.count_spans() RETURNS trigger
LANGUAGE plpgsql SET search_path = pellora, pg_temp AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND (OLD.shown, OLD.versioned, OLD.score, OLD.country, OLD.install_day)
        IS NOT DISTINCT FROM (NEW.shown, NEW.versioned, NEW.score, NEW.country, NEW.install_day) THEN
        RETURN NULL;
    END IF;
    -- Only the spans that change, and always in one order, so that two writers never wait for each other in a
    -- circle. OLD holds nothing on an insert, and NEW nothing on a delete.
    INSERT INTO board_spans AS kept
    SELECT changed.kind, changed.key, changed.span, sum(changed.players), sum(changed.versioned_players)
    FROM (SELECT left_one.kind, left_one.key, left_one.span, -1 AS players, -left_one.also_versioned::integer
          FROM spans_of(OLD.shown, OLD.versioned, OLD.score, OLD.country, OLD.install_day) left_one
          UNION ALL
          SELECT joined.kind, joined.key, joined.span, 1, joined.also_versioned::integer
          FROM spans_of(NEW.shown, NEW.versioned, NEW.score, NEW.country, NEW.install_day) joined)
         AS changed (kind, key, span, players, versioned_players)
    GROUP BY changed.kind, changed.key, changed.span
    HAVING sum(changed.players) <> 0 OR sum(changed.versioned_players) <> 0
    ORDER BY changed.kind, changed.key, changed.span
    ON CONFLICT (kind, key, span) DO UPDATE
    SET players = kept.players + excluded.players,
        versioned_players = kept.versioned_players + excluded.versioned_players;
    RETURN NULL;
END
$$;

DROP TRIGGER IF EXISTS count_spans ON pellora.documents;
CREATE TRIGGER count_spans AFTER INSERT OR UPDATE OR DELETE ON pellora.documents
    FOR EACH ROW EXECUTE FUNCTION pellora.count_spans();
DROP FUNCTION IF EXISTS pellora.span_of(boolean, boolean, integer);

-- Counted afresh at every set-up, also for the documents that came before the trigger.
BEGIN;
LOCK TABLE pellora.documents IN SHARE MODE;
DELETE FROM pellora.board_spans;
INSERT INTO pellora.board_spans
SELECT spans.kind, spans.key, spans.span, count(*), count(*) FILTER (WHERE spans.also_versioned)
FROM pellora.documents d, pellora.spans_of(d.shown, d.versioned, d.score, d.country, d.install_day) spans
GROUP BY 1, 2, 3;
COMMIT;

-- The days on which the players of a board installed, from `first` to `last`, each found in one step of the index.
CREATE OR REPLACE FUNCTION pellora.install_days(first text, last text) RETURNS SETOF text
LANGUAGE sql STABLE ROWS 31 SET search_path = pellora, pg_temp AS $$
    WITH RECURSIVE day (value) AS (
        SELECT min(d.install_day) FROM documents d
        WHERE d.shown AND d.score IS NOT NULL AND d.install_day >= first
        UNION ALL
        SELECT (SELECT min(d.install_day) FROM documents d
                WHERE d.shown AND d.score IS NOT NULL AND d.install_day > day.value)
        FROM day WHERE day.value < last)
    SELECT value FROM day WHERE value <= last
$$;

-- Makes the salt of the players' handles once, readable by the owner alone: a handle names a player on every board
-- and every day, and without the salt nobody can tell which id it stands for.
CREATE TABLE IF NOT EXISTS pellora.handle_salt (
    only_one boolean PRIMARY KEY DEFAULT true CHECK (only_one),
    salt bytea NOT NULL
);
INSERT INTO pellora.handle_salt (salt)
SELECT decode(replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', ''), 'hex')
ON CONFLICT (only_one) DO NOTHING;

-- Helpers that the server cannot call.

-- A refusal is SQLSTATE 28000, the code of a login that the server turns down.
CREATE OR REPLACE FUNCTION pellora.check_lengths(player text, secret text) RETURNS void
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF coalesce(length(player) NOT BETWEEN 1 AND 64 OR length(secret) NOT BETWEEN 32 AND 128, true) THEN
        RAISE EXCEPTION 'A player needs an id and a secret' USING ERRCODE = '28000';
    END IF;
END
$$;

-- Proves the player by its secret, and only reads, so that it serves on a read-only replica too. An id that no
-- secret has claimed yet is SQLSTATE PL404: the server decides whether it may claim it.
CREATE OR REPLACE FUNCTION pellora.check_player(player text, secret text) RETURNS void
LANGUAGE plpgsql STABLE SET search_path = pellora, pg_temp AS $$
DECLARE
    kept bytea;
BEGIN
    PERFORM check_lengths(player, secret);
    SELECT secret_hash INTO kept FROM players WHERE user_id = player;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'The player % is not claimed', player USING ERRCODE = 'PL404';
    END IF;
    IF kept IS DISTINCT FROM sha256(convert_to(secret, 'UTF8')) THEN
        RAISE EXCEPTION 'The player % belongs to another game', player USING ERRCODE = '28000';
    END IF;
END
$$;

-- The document as it is stored: an object of at most 16 KB, each server time stamp replaced by the time. With a
-- player, it must name that player as its `userId`.
CREATE OR REPLACE FUNCTION pellora.stored_body(body jsonb, player text) RETURNS jsonb
LANGUAGE plpgsql STABLE SET search_path = pellora, pg_temp AS $$
DECLARE
    stamp jsonb := to_jsonb(to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS"Z"'));
BEGIN
    IF jsonb_typeof(body) IS DISTINCT FROM 'object' THEN
        RAISE EXCEPTION 'A document must be a JSON object' USING ERRCODE = 'check_violation';
    END IF;
    IF octet_length(body::text) > 16384 THEN
        RAISE EXCEPTION 'A document may hold at most 16 KB' USING ERRCODE = 'program_limit_exceeded';
    END IF;
    IF player IS NOT NULL AND short_text(body -> 'userId', 64) IS DISTINCT FROM player THEN
        RAISE EXCEPTION 'A document must name its own player' USING ERRCODE = 'check_violation';
    END IF;
    RETURN (SELECT coalesce(jsonb_object_agg(key, CASE WHEN value = '{"$serverTimestamp": true}' THEN stamp
                                                  ELSE value END), '{}')
            FROM jsonb_each(body));
END
$$;

-- Each field that a board or the clean-up reads must be of its kind: whole numbers within their range, texts at most
-- so long, and the time stamps in the form that the clean-up compares.
CREATE OR REPLACE FUNCTION pellora.check_profile(body jsonb) RETURNS void
LANGUAGE plpgsql STABLE SET search_path = pellora, pg_temp AS $$
DECLARE
    rule record;
    value jsonb;
    stamped boolean;
BEGIN
    FOR rule IN SELECT * FROM (VALUES
        ('maxScore', 0, 2147483647), ('score', 0, 2147483647), ('appVersion', 0, 2147483647),
        ('installVersion', 0, 2147483647), ('hideMe', -2147483648, 2147483647),
        ('isAdFree', -2147483648, 2147483647)) AS numbers (field, lowest, highest)
    LOOP
        value := body -> rule.field;
        IF value IS NOT NULL AND whole_number(value, rule.lowest, rule.highest) IS NULL THEN
            RAISE EXCEPTION 'The field % must be a whole number from % to %', rule.field, rule.lowest, rule.highest
                USING ERRCODE = 'check_violation';
        END IF;
    END LOOP;
    FOR rule IN SELECT * FROM (VALUES
        ('firstName', 64), ('country', 64), ('currentOS', 32), ('installDt', 32), ('avatar', 16), ('abTest', 1024),
        ('facebookId', 64), ('userImgUrl', 1024), ('updatedAt', 32), ('TTL', 32)) AS texts (field, longest)
    LOOP
        value := body -> rule.field;
        IF value IS NOT NULL AND value <> 'null' AND short_text(value, rule.longest) IS NULL THEN
            RAISE EXCEPTION 'The field % must be a text of at most % characters', rule.field, rule.longest
                USING ERRCODE = 'check_violation';
        END IF;
    END LOOP;
    IF body ? 'TTL' THEN
        -- A real time, in the one form: the clean-up compares the texts, and no stamp can make it fail.
        BEGIN
            stamped := to_char((body ->> 'TTL')::timestamp, 'YYYY-MM-DD"T"HH24:MI:SS"Z"') = body ->> 'TTL';
        EXCEPTION WHEN data_exception THEN
            stamped := false;
        END;
        IF NOT coalesce(stamped, false) THEN
            RAISE EXCEPTION 'The field TTL must be a time stamp' USING ERRCODE = 'check_violation';
        END IF;
        -- Or a player could keep a document for ever.
        IF (body ->> 'TTL')::timestamp > (now() AT TIME ZONE 'UTC') + interval '1 year' THEN
            RAISE EXCEPTION 'The field TTL may be at most a year ahead' USING ERRCODE = 'check_violation';
        END IF;
    END IF;
END
$$;

-- What the server may call. A player's own operations need the player's id and secret; the boards are open to
-- all, and show only what a row shows of the players who are not hidden.

-- Claims an id that no secret has claimed yet: true. False if this secret claimed it already.
CREATE OR REPLACE FUNCTION pellora.claim_player(player text, secret text) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pellora, pg_temp AS $$
DECLARE
    claimed boolean;
BEGIN
    PERFORM check_lengths(player, secret);
    INSERT INTO players (user_id, secret_hash) VALUES (player, sha256(convert_to(secret, 'UTF8')))
    ON CONFLICT (user_id) DO NOTHING;
    claimed := FOUND;
    IF NOT claimed THEN PERFORM check_player(player, secret); END IF;
    RETURN claimed;
END
$$;

CREATE OR REPLACE FUNCTION pellora.save_profile(player text, secret text, body jsonb) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pellora, pg_temp AS $$
BEGIN
    PERFORM check_player(player, secret);
    body := stored_body(body, player);
    PERFORM check_profile(body);
    INSERT INTO documents (collection, id, body) VALUES ('UserProfile_Global', player, body)
    ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body;
END
$$;

CREATE OR REPLACE FUNCTION pellora.delete_profile(player text, secret text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pellora, pg_temp AS $$
BEGIN
    PERFORM check_player(player, secret);
    DELETE FROM documents WHERE collection = 'UserProfile_Global' AND id = player;
END
$$;

CREATE OR REPLACE FUNCTION pellora.own_profile(player text, secret text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pellora, pg_temp AS $$
BEGIN
    PERFORM check_player(player, secret);
    RETURN (SELECT body FROM documents WHERE collection = 'UserProfile_Global' AND id = player);
END
$$;

-- The best of a board. Like every board function it never compiles its plans to machine code, which would take
-- many times longer than the board itself.
CREATE OR REPLACE FUNCTION pellora.board(
    of_country text, installed_from text, installed_until text, versioned_only boolean, max_rows integer)
RETURNS TABLE (id text, score integer, board_row jsonb)
LANGUAGE plpgsql STABLE SET search_path = pellora, pg_temp SET jit = off AS $$
DECLARE
    lowest text := coalesce(installed_from, '');
    highest text := coalesce(installed_until, chr(1114111));
BEGIN
    max_rows := least(greatest(coalesce(max_rows, 100), 0), 100);
    IF of_country IS NOT NULL THEN
        RETURN QUERY SELECT d.id::text, d.score, d.board_row FROM documents d
            WHERE d.shown AND d.score IS NOT NULL AND d.country = of_country
              AND (NOT versioned_only OR d.versioned)
              AND (installed_from IS NULL OR d.installed >= installed_from)
              AND (installed_until IS NULL OR d.installed <= installed_until)
            ORDER BY d.score DESC, d.id DESC LIMIT max_rows;
    ELSIF installed_from IS NOT NULL OR installed_until IS NOT NULL THEN
        RETURN QUERY WITH best AS MATERIALIZED (
            SELECT top.id, top.score FROM install_days(left(lowest, 10), left(highest, 10)) AS day (value)
            CROSS JOIN LATERAL (
                SELECT d.id, d.score FROM documents d
                WHERE d.shown AND d.score IS NOT NULL AND d.install_day = day.value
                  AND d.installed >= lowest AND d.installed <= highest AND (NOT versioned_only OR d.versioned)
                ORDER BY d.score DESC, d.id DESC LIMIT max_rows) top
            ORDER BY top.score DESC, top.id DESC LIMIT max_rows)
        SELECT b.id::text, b.score, d.board_row FROM best b
        JOIN documents d ON d.collection = 'UserProfile_Global' AND d.id = b.id
        ORDER BY b.score DESC, b.id DESC;
    ELSIF versioned_only THEN
        RETURN QUERY SELECT d.id::text, d.score, d.board_row FROM documents d
            WHERE d.shown AND d.versioned AND d.score IS NOT NULL
            ORDER BY d.score DESC, d.id DESC LIMIT max_rows;
    ELSE
        RETURN QUERY SELECT d.id::text, d.score, d.board_row FROM documents d
            WHERE d.shown AND d.score IS NOT NULL
            ORDER BY d.score DESC, d.id DESC LIMIT max_rows;
    END IF;
END
$$;

-- The board's best first. Rows name their players by handle; the asker's own row alone is marked as theirs and
-- shows its `userId`. An asker that no secret has claimed has no row of its own.
CREATE OR REPLACE FUNCTION pellora.top_players(
    asker text, secret text, of_country text, installed_from text, installed_until text, versioned_only boolean,
    max_rows integer)
RETURNS TABLE (handle text, mine boolean, fields jsonb)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pellora, pg_temp SET jit = off AS $$
DECLARE
    own text;
    salt bytea := (SELECT h.salt FROM handle_salt h);
BEGIN
    IF secret IS NOT NULL AND EXISTS (SELECT 1 FROM players WHERE user_id = asker) THEN
        PERFORM check_player(asker, secret);
        own := asker;
    END IF;
    RETURN QUERY SELECT encode(substr(sha256(salt || convert_to(best.id, 'UTF8')), 1, 16), 'hex'),
                        best.id = own IS TRUE,
                        CASE WHEN best.id = own THEN best.board_row ELSE best.board_row - 'userId' END
        FROM board(of_country, installed_from, installed_until, versioned_only, max_rows) best
        ORDER BY best.score DESC, best.id DESC;
END
$$;

-- Whole spans above the score's own, and then the players above it in its span.
CREATE OR REPLACE FUNCTION pellora.players_above(
    above bigint, of_country text, installed_from text, installed_until text, versioned_only boolean)
RETURNS bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pellora, pg_temp SET jit = off AS $$
DECLARE
    lowest text := coalesce(installed_from, '');
    highest text := coalesce(installed_until, chr(1114111));
    first_day text := left(lowest, 10);
    last_day text := left(highest, 10);
    own_span integer;
    span_end bigint;
BEGIN
    versioned_only := coalesce(versioned_only, false);
    IF above IS NULL OR above >= 2147483647 THEN
        RETURN 0;
    END IF;
    IF of_country IS NOT NULL AND (installed_from IS NOT NULL OR installed_until IS NOT NULL) THEN
        -- No board of the game asks for this: the country's players are counted one by one.
        RETURN (SELECT count(*) FROM documents d
            WHERE d.shown AND d.score IS NOT NULL AND d.country = of_country AND d.score > above
              AND d.installed >= lowest AND d.installed <= highest AND (NOT versioned_only OR d.versioned));
    ELSIF of_country IS NOT NULL THEN
        own_span := greatest(above, 0) >> span_bits('c');
        span_end := (own_span::bigint + 1) << span_bits('c');
        RETURN (SELECT coalesce(sum(CASE WHEN versioned_only THEN s.versioned_players ELSE s.players END), 0)
                FROM board_spans s WHERE s.kind = 'c' AND s.key = of_country AND s.span > own_span)
             + (SELECT count(*) FROM documents d
                WHERE d.shown AND d.score IS NOT NULL AND d.country = of_country
                  AND d.score > above AND d.score < span_end AND (NOT versioned_only OR d.versioned));
    ELSIF installed_from IS NOT NULL OR installed_until IS NOT NULL THEN
        -- Days wholly inside the window by their spans; the first and the last day player by player, as only
        -- some of their installs may be inside.
        own_span := greatest(above, 0) >> span_bits('d');
        span_end := (own_span::bigint + 1) << span_bits('d');
        RETURN (SELECT coalesce(sum(CASE WHEN versioned_only THEN s.versioned_players ELSE s.players END), 0)
                FROM board_spans s
                WHERE s.kind = 'd' AND s.key > first_day AND s.key < last_day AND s.span > own_span)
             + (SELECT coalesce(sum(inside.players), 0) FROM install_days(first_day, last_day) AS day (value)
                CROSS JOIN LATERAL (
                    SELECT count(*) AS players FROM documents d
                    WHERE d.shown AND d.score IS NOT NULL AND d.install_day = day.value AND d.score > above
                      AND d.score < CASE WHEN day.value IN (first_day, last_day) THEN 2147483648 ELSE span_end END
                      AND d.installed >= lowest AND d.installed <= highest
                      AND (NOT versioned_only OR d.versioned)) inside);
    ELSE
        own_span := greatest(above, 0) >> span_bits('g');
        span_end := (own_span::bigint + 1) << span_bits('g');
        RETURN (SELECT coalesce(sum(CASE WHEN versioned_only THEN s.versioned_players ELSE s.players END), 0)
                FROM board_spans s WHERE s.kind = 'g' AND s.key = '' AND s.span > own_span)
             + (SELECT count(*) FROM documents d
                WHERE d.shown AND d.score IS NOT NULL AND d.score > above AND d.score < span_end
                  AND (NOT versioned_only OR d.versioned));
    END IF;
END
$$;

-- The gift that the operator left for the player.
CREATE OR REPLACE FUNCTION pellora.read_gift(player text, secret text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pellora, pg_temp AS $$
BEGIN
    PERFORM check_player(player, secret);
    RETURN (SELECT body FROM documents WHERE collection = 'UserDataRestore' AND id = player);
END
$$;

-- Marks the gift as taken, every field then saying "none", if it is still the one that the game read and offered.
-- True for exactly one of any number of takers at once: the game grants the gift only then.
CREATE OR REPLACE FUNCTION pellora.take_gift(player text, secret text, expected jsonb) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pellora, pg_temp AS $$
DECLARE
    taken constant jsonb := '{"coins": -100, "maxExp": -100, "isAdFree": -100, "gameRestore": -100, "score": -100}';
BEGIN
    PERFORM check_player(player, secret);
    UPDATE documents SET body = taken
    WHERE collection = 'UserDataRestore' AND id = player AND body = expected AND body <> taken;
    RETURN FOUND;
END
$$;

-- Each player keeps at most this many purchase records.
CREATE OR REPLACE FUNCTION pellora.most_purchases() RETURNS integer
LANGUAGE sql IMMUTABLE AS 'SELECT 200';

CREATE INDEX IF NOT EXISTS purchases_by_player ON pellora.documents ((body ->> 'userId'))
    WHERE collection = 'UserIAP';

CREATE OR REPLACE FUNCTION pellora.add_purchase(player text, secret text, record_id text, body jsonb) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pellora, pg_temp AS $$
BEGIN
    PERFORM check_player(player, secret);
    IF length(record_id) NOT BETWEEN 1 AND 64 THEN
        RAISE EXCEPTION 'A purchase record needs an id of at most 64 characters' USING ERRCODE = 'check_violation';
    END IF;
    body := stored_body(body, player);
    -- One purchase of a player at a time, so that two at once cannot both pass the count.
    PERFORM pg_advisory_xact_lock(hashtext('pellora.purchases'), hashtext(player));
    IF (SELECT count(*) FROM documents d WHERE d.collection = 'UserIAP' AND d.body ->> 'userId' = player)
       >= most_purchases() THEN
        RAISE EXCEPTION 'A player may keep at most % purchase records', most_purchases()
            USING ERRCODE = 'program_limit_exceeded';
    END IF;
    INSERT INTO documents (collection, id, body) VALUES ('UserIAP', record_id, body);
EXCEPTION WHEN unique_violation THEN
    RAISE EXCEPTION 'The purchase record % exists already', record_id USING ERRCODE = 'unique_violation';
END
$$;

-- One document a player, of at most 16 KB, each new one in place of the last.
CREATE OR REPLACE FUNCTION pellora.save_feedback(player text, secret text, body jsonb) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pellora, pg_temp AS $$
BEGIN
    PERFORM check_player(player, secret);
    body := stored_body(body, NULL);
    INSERT INTO documents (collection, id, body) VALUES ('UserFeedback', player, body)
    ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body;
END
$$;

-- Functions of earlier versions.
DROP FUNCTION IF EXISTS pellora.top_players(text, text, text, boolean, integer);
DROP FUNCTION IF EXISTS pellora.take_gift(text, text);

-- Rights: the owner keeps everything; the server's login may call the functions above and nothing else, and may
-- make nothing. In one transaction, so that a server that runs on never finds its rights gone.
BEGIN;
DO $$
DECLARE
    login text := current_setting('pellora.login');
    granted boolean := NOT pg_has_role(current_user, login, 'MEMBER');
BEGIN
    IF granted THEN
        EXECUTE format('GRANT %I TO %I', login, current_user);
    END IF;
    EXECUTE format('DROP OWNED BY %I', login);
    IF granted THEN
        EXECUTE format('REVOKE %I FROM %I', login, current_user);
    END IF;
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO %I', current_database(), login);
END
$$;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
REVOKE ALL ON SCHEMA pellora FROM PUBLIC;
REVOKE ALL ON ALL TABLES IN SCHEMA pellora FROM PUBLIC;
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA pellora FROM PUBLIC;
ALTER DEFAULT PRIVILEGES IN SCHEMA pellora REVOKE ALL ON FUNCTIONS FROM PUBLIC;
REVOKE ALL ON SCHEMA public FROM :"login";

GRANT USAGE ON SCHEMA pellora TO :"login";
GRANT EXECUTE ON FUNCTION
    pellora.claim_player(text, text),
    pellora.save_profile(text, text, jsonb),
    pellora.delete_profile(text, text),
    pellora.own_profile(text, text),
    pellora.top_players(text, text, text, text, text, boolean, integer),
    pellora.players_above(bigint, text, text, text, boolean),
    pellora.read_gift(text, text),
    pellora.take_gift(text, text, jsonb),
    pellora.add_purchase(text, text, text, jsonb),
    pellora.save_feedback(text, text, jsonb)
TO :"login";
COMMIT;

-- The spans were just counted afresh.
VACUUM ANALYZE pellora.board_spans;
ANALYZE pellora.documents;
