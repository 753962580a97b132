-- Question bank and work tables. Mark columns hold '1' or ''.
--
-- What the short names mean (they keep the names earlier banks and backups use):
--   tree          the chapter tree, three levels: nodename its caption, parentid its parent,
--                 code 1 on the root row.
--   tree.scbt     the chapter holds a favourite question (derived, rebuilt when the
--                 favourites view opens).
--   tree.ct       the chapter holds a question of the wrong-question bank (derived likewise).
--   readtext      a group of questions of one type in one chapter (a case, a matching
--                 group, a block of single or multiple choice). treeid its chapter,
--                 qtypeid its type (3 to 11), content the case or lead text, opnum the
--                 number of shared choices of a matching group.
--   qtype         the question types: code 1 to 9 decides how a group is drawn and graded,
--                 title its heading.
--   question      one question, case sub-question or matching item. readtextid its group,
--                 answer the right letters, explain the explanation, picurl its picture,
--                 itemnum its number within a case or matching group.
--   question.scbt favourite (shoucang, kept).
--   question.ct   in the wrong-question bank (cuoti).
--   question.ct1  answered wrong in the last chapter self-test.
--   question.lx   the exam type a1 single, a2 multiple, a3 case, a4 matching, written at
--                 every exam start, and during an exam a matching item's chosen letter.
--   opinion       the options of a question: questionid, code the letter, content.
--   kemu          the bank's subject: ID its name, mz its code in the update address.
--   geshu         kemugeshu, the question count the status bar shows.
--   ts            the exam settings, four rows by position (a1 to a4): txs the count the
--                 next paper draws, fg the single-choice count last saved.
--   sj            the exam paper (shijuan), one row per unit: tid its number on the sheet
--                 (31.2 for a case sub-question), lx its exam type, alt the case or lead
--                 text, tg the stem (tigan), tgid the question id (the group id for a4),
--                 da the right answer (daan), tp its picture, xx the number of shared
--                 choices (a4), tjda the candidate's answer (tijiao daan).
--   fenshu        score rows of the last chapter self-test: tx the type title, sts its
--                 questions, dd those answered right.
-- Tables the numbered steps add (store/bank_version.cpp):
--   jilu          the study record (jilu, record): one row per graded exam or self-test,
--                 jilu_tx its score per question type.
--   fuxi          the daily review (fuxi, revision): each scheduled question's memory
--                 state, fuxi_log every rating given.
--   sj_resume     what an exam not yet submitted needs to go on.
--   bank_revision a count of the changes to the questions' texts, groups and types, kept
--                 by the triggers revision_*, whichever program writes.
--   draw_pool     the exam draw's candidates numbered per paper part, rebuilt when the
--                 count moved; draw_pool_info the count they were built at.
--   sj.bj         '1' on a unit of the paper the candidate flagged to come back to (biaoji).
--   ts_paper      the settings' choice of paper: unit the tree id of the unit it draws from
--                 (0 the whole bank), preset 1 when it follows the real exam's shape.
--   zt_progress   one question at a time (zhuti, question by question): the step on show
--                 in each chapter (chapter, a tree.id) of each view (view, the mark it
--                 filters by: '' all, 'scbt', 'ct'); zt_answer the latest answer to each
--                 question practised there (ok 1 when right).
-- The search index (search_text, search_chars, search_rows, search_info) is a cache
-- the program rebuilds from these tables whenever its own version or the count differs.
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
