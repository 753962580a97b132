// The question types' table: each stored form of a type and the conversions between them.
// Links the store alone.
#include "store/question_type.h"
#include <QTest>

using QuestionType::Kind;
Q_DECLARE_METATYPE(Kind)

class QuestionTypeTest : public QObject {
    Q_OBJECT
private slots:
    void eachStandardType_data();
    void eachStandardType();
    void codesOutsideTheTable();
    void examPartsByLx();
};

void QuestionTypeTest::eachStandardType_data()
{
    QTest::addColumn<int>("qtypeid");
    QTest::addColumn<int>("code");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("lx");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("titleStart");
    // What the candidate reads: the exam's own name and a short description.
    QTest::addColumn<QString>("display");
    QTest::newRow("A1") << 3 << 1 << Kind::Single << "a1" << "radio" << false << "A1型题：" << "A1型题（单句型最佳选择题）";
    QTest::newRow("A2") << 4 << 2 << Kind::Single << "a1" << "radio" << false << "A2型题：" << "A2型题（病例摘要型最佳选择题）";
    QTest::newRow("shared choices") << 5 << 3 << Kind::Single << "a1" << "radio" << false << "五个公用备选" << "B1型题（共用五个备选答案的最佳选择题）";
    QTest::newRow("X") << 6 << 4 << Kind::Multiple << "a2" << "checkbox" << false << "X型题：" << "X型题（多项选择题）";
    QTest::newRow("X case") << 7 << 5 << Kind::Multiple << "a2" << "checkbox" << false << "X型题（病例型）" << "X型题（病例型多项选择题）";
    QTest::newRow("X mixed") << 8 << 6 << Kind::Multiple << "a2" << "checkbox" << false << "X型题（综合型）" << "X型题（综合型多项选择题）";
    QTest::newRow("A3/A4 title") << 9 << 7 << Kind::Multiple << "a2" << "checkbox" << false << "A3/A4型题：" << "A3/A4型题（案例分析不定项选择题）";
    QTest::newRow("case") << 10 << 8 << Kind::Case << "a3" << "checkbox" << true << "阅读案例多个问题8" << "A3/A4型题（病例组型最佳选择题）";
    QTest::newRow("matching") << 11 << 9 << Kind::Matching << "a4" << "" << true << "B型题配伍选择题" << "B1型题（配伍选择题）";
}

void QuestionTypeTest::eachStandardType()
{
    QFETCH(int, qtypeid);
    QFETCH(int, code);
    QFETCH(Kind, kind);
    QFETCH(QString, lx);
    QFETCH(QString, input);
    QFETCH(bool, shared);
    QFETCH(QString, titleStart);
    QFETCH(QString, display);
    QCOMPARE(QuestionType::kStandard[qtypeid - 3].qtypeid, qtypeid);
    QCOMPARE(QuestionType::kStandard[qtypeid - 3].code, code);
    QCOMPARE(QuestionType::kindOfCode(code).value_or(Kind(-1)), kind);
    QCOMPARE(QuestionType::lxOf(kind), lx);
    QCOMPARE(QuestionType::kindOfLx(lx).value_or(Kind(-1)), kind);
    QCOMPARE(QuestionType::inputOfCode(code), input);
    QCOMPARE(QuestionType::sharesText(code), shared);
    QVERIFY(QuestionType::standardTitle(qtypeid).startsWith(titleStart));
    QCOMPARE(QuestionType::displayTitle(QuestionType::standardTitle(qtypeid)), display);
    QVERIFY(QuestionType::qtypeidsOf(kind).contains(qtypeid));
}

void QuestionTypeTest::codesOutsideTheTable()
{
    for (int code : {0, 10, -1}) {
        QVERIFY(!QuestionType::kindOfCode(code));
        QCOMPARE(QuestionType::inputOfCode(code), QString());
        QVERIFY(!QuestionType::sharesText(code));
    }
    QCOMPARE(QuestionType::standardTitle(12), QString());
    // A bank's own titles are shown as they are.
    for (const QString title : {"A1型题", "题型3", "阅读案例多个问题"})
        QCOMPARE(QuestionType::displayTitle(title), title);
}

void QuestionTypeTest::examPartsByLx()
{
    QVERIFY(!QuestionType::kindOfLx(QStringLiteral("B")));
    QVERIFY(!QuestionType::kindOfLx(QString()));
    QCOMPARE(QuestionType::qtypeidsOf(Kind::Single), (QList<int>{3, 4, 5}));
    QCOMPARE(QuestionType::qtypeidsOf(Kind::Multiple), (QList<int>{6, 7, 8, 9}));
    QCOMPARE(QuestionType::qtypeidsOf(Kind::Case), QList<int>{10});
    QCOMPARE(QuestionType::qtypeidsOf(Kind::Matching), QList<int>{11});
    QCOMPARE(QuestionType::codeOf(Kind::Multiple), 4);
    QCOMPARE(QuestionType::partName(Kind::Case), QStringLiteral("案例分析题"));
}

QTEST_GUILESS_MAIN(QuestionTypeTest)
#include "test_question_type.moc"
