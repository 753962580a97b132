-- The daily review as the release that brought it created it at need: questions 2 and 3
-- scheduled, 2 rated once.
create table if not exists fuxi ( qid integer primary key, queued integer not null default 1, stability real not null default 0, difficulty real not null default 0, due integer not null, interval integer not null default 0, reps integer not null default 0, lapses integer not null default 0, last_review integer, entered integer not null);
create table if not exists fuxi_log ( id integer primary key autoincrement, qid integer not null, at integer not null, day text not null, rating integer not null, interval integer not null, stability real not null, difficulty real not null);
create index if not exists fuxi_queue on fuxi(queued, due, qid);
create index if not exists fuxi_log_question on fuxi_log(qid, id);
create index if not exists fuxi_log_day on fuxi_log(day);
insert into fuxi (qid, queued, stability, difficulty, due, interval, reps, lapses, last_review, entered)
  values (2, 1, 3.5, 6.25, 1780500000, 3, 1, 0, 1780240800, 1780000000), (3, 1, 0, 0, 1780000000, 0, 0, 0, null, 1780000000);
insert into fuxi_log (qid, at, day, rating, interval, stability, difficulty) values (2, 1780240800, '2026-05-31', 3, 3, 3.5, 6.25);
