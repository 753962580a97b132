-- The sync server's schema, roles and policies. Run by scripts/sync_server.sh as the
-- server's administrator; every statement may run again on a server that has them.
\set ON_ERROR_STOP on
set client_min_messages = warning;
begin;

do $$ begin
  if not exists (select 1 from pg_roles where rolname = 'kaivora_candidate') then
    create role kaivora_candidate nologin;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'kaivora_teacher') then
    create role kaivora_teacher nologin;
  end if;
end $$;
-- The accounts may reach this database even where its connect right is not public.
do $$ begin
  execute format('grant connect on database %I to kaivora_candidate, kaivora_teacher', current_database());
end $$;

create schema if not exists kvsync;
revoke all on schema kvsync from public;
grant usage on schema kvsync to kaivora_candidate, kaivora_teacher;

-- The protocol the program must speak; a program of another version stops before it
-- reads or writes anything.
create table if not exists kvsync.protocol (version integer not null);
insert into kvsync.protocol (version) select 1 where not exists (select 1 from kvsync.protocol);
grant select on kvsync.protocol to kaivora_candidate, kaivora_teacher;

-- An account is a login role of the server with the same name.
create table if not exists kvsync.account (
  name text primary key,
  display text not null,
  kind text not null check (kind in ('candidate', 'teacher')));

create table if not exists kvsync.class (
  id integer generated always as identity primary key,
  name text not null unique);

create table if not exists kvsync.member (
  class integer not null references kvsync.class (id) on delete cascade,
  account text not null references kvsync.account (name) on delete cascade,
  primary key (class, account));

-- Every change a computer made: numbered per computer (device, seq), so that an upload
-- that is sent twice stores once; ordered among computers by the hybrid logical clock.
-- The key begins with the account, so that one candidate's rows stay together.
create table if not exists kvsync.event (
  account text not null default current_user,
  device uuid not null,
  seq bigint not null check (seq > 0),
  hlc bigint not null,
  kind text not null,
  qkey text,
  body jsonb not null default '{}',
  stored timestamptz not null default now(),
  primary key (account, device, seq));
-- One candidate's events of one kind in time order, for the class view; its first column
-- serves every read of one account.
create index if not exists event_account_kind_hlc on kvsync.event (account, kind, hlc);
drop index if exists kvsync.event_account_hlc;
create index if not exists member_account on kvsync.member (account);

-- The class tables are read with the owner's rights by the functions below (a policy on
-- member may not read member itself), so the policies pass them their own current_user,
-- which is the owner's inside them.

create or replace function kvsync.in_class(who text, cls integer) returns boolean
  language sql stable security definer set search_path = kvsync, pg_temp as $$
  select exists (select 1 from kvsync.member where class = cls and account = who)
$$;
revoke all on function kvsync.in_class(text, integer) from public;
grant execute on function kvsync.in_class(text, integer) to kaivora_candidate, kaivora_teacher;

-- The accounts of the classes the teacher teaches, the teacher among them; none for
-- anyone else. A policy asks it once per statement, not once per row.
create or replace function kvsync.taught(teacher text) returns setof text
  language sql stable security definer set search_path = kvsync, pg_temp as $$
  select distinct c.account from kvsync.member t
  join kvsync.account ta on ta.name = t.account and ta.kind = 'teacher'
  join kvsync.member c on c.class = t.class
  where t.account = teacher
$$;
revoke all on function kvsync.taught(text) from public;
grant execute on function kvsync.taught(text) to kaivora_candidate, kaivora_teacher;

alter table kvsync.event enable row level security;
alter table kvsync.account enable row level security;
alter table kvsync.class enable row level security;
alter table kvsync.member enable row level security;

-- current_user is a name, collated "C"; compared with the text column as it is, no index
-- on account could serve. Every comparison with it takes the column's own collation.
drop policy if exists own on kvsync.event;
-- A teacher studies too: their own rows follow them like a candidate's.
create policy own on kvsync.event to kaivora_candidate, kaivora_teacher
  using (account = current_user::text collate "default") with check (account = current_user::text collate "default");
drop policy if exists class_reads on kvsync.event;
create policy class_reads on kvsync.event for select to kaivora_teacher
  using (account in (select kvsync.taught(current_user)));

drop policy if exists self_or_class on kvsync.account;
create policy self_or_class on kvsync.account for select to kaivora_candidate, kaivora_teacher
  using (name = current_user::text collate "default" or name in (select kvsync.taught(current_user)));
drop policy if exists own_classes on kvsync.class;
create policy own_classes on kvsync.class for select to kaivora_candidate, kaivora_teacher
  using (kvsync.in_class(current_user, id));
drop policy if exists own_memberships on kvsync.member;
create policy own_memberships on kvsync.member for select to kaivora_candidate, kaivora_teacher
  using (account = current_user::text collate "default" or account in (select kvsync.taught(current_user)));

-- What the policies asked before they asked taught().
drop function if exists kvsync.teaches(text, text);

-- Events are never changed or taken back: a later event supersedes an earlier one.
revoke all on kvsync.event, kvsync.account, kvsync.class, kvsync.member from public;
grant select, insert on kvsync.event to kaivora_candidate, kaivora_teacher;
grant select on kvsync.account, kvsync.class, kvsync.member to kaivora_candidate, kaivora_teacher;

-- The class view. The views run with the reader's rights, so a teacher sees the
-- classes they teach and a candidate no one but themselves. The events they read: a
-- graded exam or self-test is kind 'record' with body {kind, at, chapter, score, total};
-- a review rating is kind 'rating' with body {at, due}; a question put into or taken out
-- of the wrong-question bank is kind 'ct' with body {on, chapter}. The clock's high bits
-- are milliseconds since 1970.
-- Each candidate's events are read in one pass for the figures, and their ratings once
-- more for what is due; the class's wrong-question marks one candidate at a time. Both
-- go through the index that begins with the account.
drop view if exists kvsync.class_candidate;
create view kvsync.class_candidate with (security_invoker = true) as
  select c.id as class, c.name as class_name, a.name as account, a.display,
    s.last_day, s.answered_7d, s.reviews_7d, s.exams, s.scores, d.due_now
  from kvsync.class c
  join kvsync.member m on m.class = c.id
  join kvsync.account a on a.name = m.account and a.kind = 'candidate'
  cross join lateral (
    select to_timestamp((max(e.hlc) >> 16) / 1000.0)::date as last_day,
      coalesce(sum((e.body ->> 'total')::integer) filter (where e.kind = 'record' and e.hlc >= w.since), 0) as answered_7d,
      count(*) filter (where e.kind = 'rating' and e.hlc >= w.since) as reviews_7d,
      count(*) filter (where e.kind = 'record' and e.body ->> 'kind' = 'exam') as exams,
      string_agg((e.body ->> 'score') || '/' || (e.body ->> 'total'), ' ' order by e.hlc)
        filter (where e.kind = 'record' and e.body ->> 'kind' = 'exam') as scores
    from kvsync.event e
    cross join (select (extract(epoch from now() - interval '7 days') * 1000)::bigint << 16 as since) w
    where e.account = a.name) s
  cross join lateral (
    select count(*) as due_now from (
      select distinct on (e.qkey) (e.body ->> 'due')::bigint as due from kvsync.event e
      where e.account = a.name and e.kind = 'rating' order by e.qkey, e.hlc desc) r
    where r.due <= extract(epoch from now())) d;

drop view if exists kvsync.class_weak_chapter;
create view kvsync.class_weak_chapter with (security_invoker = true) as
  select m.class, w.chapter, sum(w.wrong)::bigint as wrong, sum(w.answered)::bigint as answered
  from kvsync.member m
  join kvsync.account a on a.name = m.account and a.kind = 'candidate'
  cross join lateral (
    select e.body ->> 'chapter' as chapter, count(*) filter (where (e.body ->> 'on')::boolean) as wrong, count(*) as answered
    from kvsync.event e
    where e.account = m.account and e.kind = 'ct'
    group by e.body ->> 'chapter') w
  group by m.class, w.chapter;

grant select on kvsync.class_candidate, kvsync.class_weak_chapter to kaivora_candidate, kaivora_teacher;

commit;
