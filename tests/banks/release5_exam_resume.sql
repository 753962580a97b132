-- An exam left unsubmitted, as the release that let an exam go on created it at need.
insert into sj (tid, lx, alt, tg, tgid, da, tp, xx, tjda) values ('1', 'a1', '', '收藏的题', 1, 'A', '', '', 'A'), ('2', 'a1', '', '做错的题', 2, 'B', '', '', '');
create table if not exists sj_resume (counts text not null, minutes integer not null, tid text not null, answer text not null default '', choices text not null default '', prompted text not null);
insert into sj_resume values ('2,0,0,0', 61, '2', 'B', '', '1000');
