-- The study record as the release that brought it created it at need, with one exam and one self-test.
create table if not exists jilu ( id integer primary key autoincrement, kind text not null, at integer not null, chapter integer, view text not null default '', minutes integer not null default 0, units integer not null, correct integer not null);
create table if not exists jilu_tx ( record integer not null references jilu(id), seq integer not null, type text not null, units integer not null, correct integer not null);
create index if not exists jilu_kind on jilu(kind, chapter);
create index if not exists jilu_tx_record on jilu_tx(record, seq);
insert into jilu (kind, at, chapter, view, minutes, units, correct) values ('exam', 1780000000, null, '', 42, 4, 3);
insert into jilu_tx (record, seq, type, units, correct) values (1, 0, '单项选择题', 4, 3);
insert into jilu (kind, at, chapter, view, minutes, units, correct) values ('selftest', 1780003600, 3, 'pt', 0, 4, 2);
insert into jilu_tx (record, seq, type, units, correct) values (2, 0, 'A1型题', 4, 2);
