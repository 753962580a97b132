-- The question search index in the layout of the release that brought it.
create virtual table search_text using fts5(stem, options, explain, grouptext, content='', tokenize='trigram');
create virtual table search_chars using fts5(body, content='', tokenize='ascii');
create table search_rows (rank integer primary key, qid integer not null, groupid integer not null, code integer not null);
create index search_rows_qid on search_rows(qid);
create table search_info (key text primary key, value text not null);
insert into search_info (key, value) values ('fingerprint', ''), ('token', 'earlier');
