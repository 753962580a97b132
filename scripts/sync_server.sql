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
create index if not exists event_account_hlc on kvsync.event (account, hlc);

-- Whether the teacher teaches a class the account belongs to. It reads the class tables
-- with the owner's rights (a policy on member may not read member itself), so the
-- policies pass it their own current_user, which is the owner's inside it.
create or replace function kvsync.teaches(teacher text, who text) returns boolean
  language sql stable security definer set search_path = kvsync, pg_temp as $$
  select exists (
    select 1 from kvsync.member t
    join kvsync.account ta on ta.name = t.account and ta.kind = 'teacher'
    join kvsync.member c on c.class = t.class
    where t.account = teacher and c.account = who)
$$;
revoke all on function kvsync.teaches(text, text) from public;
grant execute on function kvsync.teaches(text, text) to kaivora_candidate, kaivora_teacher;

create or replace function kvsync.in_class(who text, cls integer) returns boolean
  language sql stable security definer set search_path = kvsync, pg_temp as $$
  select exists (select 1 from kvsync.member where class = cls and account = who)
$$;
revoke all on function kvsync.in_class(text, integer) from public;
grant execute on function kvsync.in_class(text, integer) to kaivora_candidate, kaivora_teacher;

alter table kvsync.event enable row level security;
alter table kvsync.account enable row level security;
alter table kvsync.class enable row level security;
alter table kvsync.member enable row level security;

drop policy if exists own on kvsync.event;
create policy own on kvsync.event to kaivora_candidate
  using (account = current_user) with check (account = current_user);
drop policy if exists class_reads on kvsync.event;
create policy class_reads on kvsync.event for select to kaivora_teacher
  using (kvsync.teaches(current_user, account));

drop policy if exists self_or_class on kvsync.account;
create policy self_or_class on kvsync.account for select to kaivora_candidate, kaivora_teacher
  using (name = current_user or kvsync.teaches(current_user, name));
drop policy if exists own_classes on kvsync.class;
create policy own_classes on kvsync.class for select to kaivora_candidate, kaivora_teacher
  using (kvsync.in_class(current_user, id));
drop policy if exists own_memberships on kvsync.member;
create policy own_memberships on kvsync.member for select to kaivora_candidate, kaivora_teacher
  using (account = current_user or kvsync.teaches(current_user, account));

-- Events are never changed or taken back: a later event supersedes an earlier one.
revoke all on kvsync.event, kvsync.account, kvsync.class, kvsync.member from public;
grant select, insert on kvsync.event to kaivora_candidate;
grant select on kvsync.event to kaivora_teacher;
grant select on kvsync.account, kvsync.class, kvsync.member to kaivora_candidate, kaivora_teacher;

-- The class view. The views run with the reader's rights, so a teacher sees the
-- classes they teach and a candidate no one but themselves. The events they read: a
-- graded exam or self-test is kind 'record' with body {kind, at, chapter, score, total};
-- a review rating is kind 'rating' with body {at, due}; a question put into or taken out
-- of the wrong-question bank is kind 'ct' with body {on, chapter}. The clock's high bits
-- are milliseconds since 1970.
create or replace view kvsync.class_candidate with (security_invoker = true) as
  select c.id as class, c.name as class_name, a.name as account, a.display,
    (select max(to_timestamp((e.hlc >> 16) / 1000.0))::date from kvsync.event e
      where e.account = a.name) as last_day,
    (select coalesce(sum((e.body ->> 'total')::integer), 0) from kvsync.event e where e.account = a.name and e.kind = 'record'
      and e.hlc >= ((extract(epoch from now() - interval '7 days') * 1000)::bigint << 16)) as answered_7d,
    (select count(*) from kvsync.event e where e.account = a.name and e.kind = 'rating'
      and e.hlc >= ((extract(epoch from now() - interval '7 days') * 1000)::bigint << 16)) as reviews_7d,
    (select count(*) from kvsync.event e where e.account = a.name and e.kind = 'record' and e.body ->> 'kind' = 'exam') as exams,
    (select string_agg((e.body ->> 'score') || '/' || (e.body ->> 'total'), ' ' order by e.hlc)
      from kvsync.event e where e.account = a.name and e.kind = 'record' and e.body ->> 'kind' = 'exam') as scores,
    (select count(*) from (
       select distinct on (e.qkey) (e.body ->> 'due')::bigint as due from kvsync.event e
       where e.account = a.name and e.kind = 'rating' order by e.qkey, e.hlc desc) r
     where r.due <= extract(epoch from now())) as due_now
  from kvsync.class c
  join kvsync.member m on m.class = c.id
  join kvsync.account a on a.name = m.account and a.kind = 'candidate';

create or replace view kvsync.class_weak_chapter with (security_invoker = true) as
  select m.class, e.body ->> 'chapter' as chapter,
    count(*) filter (where (e.body ->> 'on')::boolean) as wrong,
    count(*) as answered
  from kvsync.event e
  join kvsync.member m on m.account = e.account
  join kvsync.account a on a.name = e.account and a.kind = 'candidate'
  where e.kind = 'ct'
  group by m.class, e.body ->> 'chapter';

grant select on kvsync.class_candidate, kvsync.class_weak_chapter to kaivora_candidate, kaivora_teacher;

commit;
