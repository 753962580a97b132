-- A bank as the first release wrote it: the tables of its schema.sql, no user_version.
-- Question 1 a favourite, 2 a wrong question of the last self-test, 3 both.
-- Question bank and work tables. Mark columns hold '1' or ''.
CREATE TABLE tree (
  id       INTEGER PRIMARY KEY,
  nodename TEXT    NOT NULL DEFAULT '',
  parentid INTEGER NOT NULL DEFAULT 0,
  code     INTEGER NOT NULL DEFAULT 0,
  scbt     TEXT    NOT NULL DEFAULT '',
  ct       TEXT    NOT NULL DEFAULT ''
);
CREATE TABLE qtype (
  id    INTEGER PRIMARY KEY,
  code  INTEGER NOT NULL,
  title TEXT    NOT NULL DEFAULT ''
);
CREATE TABLE readtext (
  id      INTEGER PRIMARY KEY,
  treeid  INTEGER NOT NULL,
  qtypeid INTEGER NOT NULL,
  content TEXT    NOT NULL DEFAULT '',
  itemnum INTEGER NOT NULL DEFAULT 0,
  opnum   INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE question (
  id         INTEGER PRIMARY KEY,
  readtextid INTEGER NOT NULL,
  content    TEXT    NOT NULL DEFAULT '',
  answer     TEXT    NOT NULL DEFAULT '',
  explain    TEXT    NOT NULL DEFAULT '',
  picurl     TEXT    NOT NULL DEFAULT '',
  itemnum    INTEGER NOT NULL DEFAULT 0,
  scbt       TEXT    DEFAULT '',
  ct         TEXT    DEFAULT '',
  ct1        TEXT    DEFAULT '',
  lx         TEXT    DEFAULT ''
);
CREATE TABLE opinion (
  id         INTEGER PRIMARY KEY,
  questionid INTEGER NOT NULL,
  code       TEXT    NOT NULL,
  content    TEXT    NOT NULL DEFAULT ''
);
CREATE TABLE kemu  (ID TEXT NOT NULL DEFAULT '', mz TEXT NOT NULL DEFAULT '');
CREATE TABLE geshu (kemugeshu TEXT NOT NULL DEFAULT '');
-- Work tables of the tests; the automatic keys keep insertion order.
CREATE TABLE ts (txs TEXT DEFAULT '', fg TEXT DEFAULT '');
CREATE TABLE sj (
  id   INTEGER PRIMARY KEY AUTOINCREMENT,
  tid  TEXT DEFAULT '',
  lx   TEXT DEFAULT '',
  alt  TEXT DEFAULT '',
  tg   TEXT DEFAULT '',
  tgid INTEGER,
  da   TEXT DEFAULT '',
  tp   TEXT DEFAULT '',
  xx   TEXT DEFAULT '',
  tjda TEXT DEFAULT ''
);
CREATE TABLE fenshu (
  id  INTEGER PRIMARY KEY AUTOINCREMENT,
  tx  TEXT DEFAULT '',
  sts TEXT DEFAULT '',
  dd  TEXT DEFAULT ''
);
-- The statements filter by these columns.
CREATE INDEX tree_parent    ON tree(parentid);
CREATE INDEX tree_code      ON tree(code);
CREATE INDEX readtext_tree  ON readtext(treeid, qtypeid);
CREATE INDEX question_group ON question(readtextid);
CREATE INDEX question_scbt  ON question(scbt);
CREATE INDEX question_ct    ON question(ct);
CREATE INDEX question_ct1   ON question(ct1);
CREATE INDEX opinion_q      ON opinion(questionid);
CREATE INDEX sj_tid         ON sj(tid);
CREATE INDEX fenshu_tx      ON fenshu(tx);
INSERT INTO qtype (id, code, title) VALUES (3, 1, 'A1型题'), (4, 2, 'A2型题'), (5, 3, 'A3型题'), (6, 4, 'X1'), (7, 5, 'X2'),
  (8, 6, 'X3'), (9, 7, 'X4'), (10, 8, '阅读案例多个问题8'), (11, 9, '五个公用备选多个题每题一个选项9');
INSERT INTO tree (id, nodename, parentid, code) VALUES (1, '药学', 0, 1), (2, '基础', 1, 2), (3, '药理', 2, 3);
INSERT INTO readtext (id, treeid, qtypeid) VALUES (1, 3, 3);
INSERT INTO question (id, readtextid, content, answer, scbt, ct, ct1, lx) VALUES
  (1, 1, '收藏的题', 'A', '1', '', '', 'a1'),
  (2, 1, '做错的题', 'B', '', '1', '1', 'a1'),
  (3, 1, '收藏又做错的题', 'A', '1', '1', '', 'a1'),
  (4, 1, '没有标记的题', 'A', '', '', '', 'a1');
INSERT INTO opinion (id, questionid, code, content) VALUES (1, 1, 'A', '甲'), (2, 1, 'B', '乙'), (3, 2, 'A', '甲'), (4, 2, 'B', '乙'),
  (5, 3, 'A', '甲'), (6, 3, 'B', '乙'), (7, 4, 'A', '甲'), (8, 4, 'B', '乙');
INSERT INTO kemu VALUES ('主管药师', '366');
INSERT INTO geshu VALUES ('4');
INSERT INTO ts (txs, fg) VALUES ('2', '2'), ('0', ''), ('0', ''), ('0', '');
INSERT INTO fenshu (tx, sts, dd) VALUES ('A1型题', '4', '2');
