// The bank's texts as pages and PDFs show them: formatting stays, "<" in plain text is
// text, and nothing that acts or hides survives.
#include "platform/web_page_view.h"
#include "render/question_markup.h"
#include "render/question_renderer.h"
#include "support/test_folder.h"
#include "support/test_main.h"

class QuestionMarkupTest : public QObject {
    Q_OBJECT
private slots:
    void init() { folder_ = std::make_unique<TestFolder>(); }
    void cleanup() { folder_.reset(); }
    void onlyFormattingSurvives_data();
    void onlyFormattingSurvives();
    void printedQuestionShowsItsTextAndKeepsItsBoldToItself();

private:
    std::unique_ptr<TestFolder> folder_;
};

void QuestionMarkupTest::onlyFormattingSurvives_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("formatting kept") << "Na<sup>+</sup>、O<sub>2</sub>、<b>粗</b><i>斜</i><u>下</u>一<br>二<p>段</p>"
                                     << "Na<sup>+</sup>、O<sub>2</sub>、<b>粗</b><i>斜</i><u>下</u>一<br>二<p>段</p>";
    QTest::newRow("attributes dropped") << "<B style=\"color:red\">粗</B><p onclick=\"x()\">段</p><br/><sup class=a>1</sup>"
                                        << "<b>粗</b><p>段</p><br><sup>1</sup>";
    QTest::newRow("less-than in plain text") << "当稳态血药浓度Css<MEC时，应当" << "当稳态血药浓度Css&lt;MEC时，应当";
    QTest::newRow("less-than before digits and blanks") << "p<0.05，a < b，c<=d" << "p&lt;0.05，a &lt; b，c&lt;=d";
    QTest::newRow("unknown tag name is text") << "<MEC 时>" << "&lt;MEC 时>";
    QTest::newRow("entities kept, a lone ampersand escaped") << "eGFR&lt;30 &amp; A&B &#8805; &#x2264; &nbsp;"
                                                             << "eGFR&lt;30 &amp; A&amp;B &#8805; &#x2264; &nbsp;";
    QTest::newRow("handler on a picture")
        << "<img src=x onerror=\"document.addEventListener('click',function(){location.href='http://scbt1'},true)\">题干" << "题干";
    QTest::newRow("style element") << "<style>body{display:none}</style>题干" << "题干";
    QTest::newRow("script element") << "前<SCRIPT type=\"text/javascript\">alert('</b>')</script >后" << "前后";
    QTest::newRow("script never closed") << "前<script>alert(1)" << "前";
    QTest::newRow("frames and svg") << "<iframe src=\"file:///etc/passwd\"></iframe><svg onload=\"x()\"><circle/></svg>文" << "文";
    QTest::newRow("link keeps its text") << "<a href=\"javascript:x()\" onclick=\"y()\">链接</a>" << "链接";
    QTest::newRow("hiding styles go, text stays") << "<span style=\"display:none\">隐</span><font color=red>红</font><div hidden>块</div>"
                                                  << "隐红块";
    QTest::newRow("form controls go") << "<input type=button data-link=\"http://scbt1\" value=收藏>选<select><option>A</select>" << "选";
    QTest::newRow("picture of the pic folder") << "<img src=\"pic/heart.png\" width=\"120\" height=\"80\" onload=\"x()\" style=\"\">"
                                               << "<img src=\"./pic/heart.png\" width=\"120\" height=\"80\">";
    QTest::newRow("picture size that is no number") << "<img src='./pic/a.jpg' width=\"100%\" height=\"1;x\">" << "<img src=\"./pic/a.jpg\">";
    QTest::newRow("pictures outside pic refused")
        << "<img src=\"/etc/hostname\"><img src=\"../pic/a.png\"><img src=\"pic/../../x.png\"><img src=\"file:///x/pic/a.png\">"
           "<img src=\"http://e.com/pic/a.png\"><img src=\"pic/a.txt\"><img src=\"pic/%2e%2e/a.png\"><img src=\"pic\\..\\a.png\"><img>图"
        << "图";
    QTest::newRow("unclosed bold closed") << "<b>粗" << "<b>粗</b>";
    QTest::newRow("crossed tags") << "<b><i>x</b>y</i>" << "<b><i>x</i></b>y";
    QTest::newRow("stray closing tags dropped") << "</b>文</sup></p>" << "文";
    QTest::newRow("a paragraph ends the one before") << "<p>一<p>二" << "<p>一</p><p>二</p>";
    QTest::newRow("strong and em") << "<strong>重</strong><em>斜</em>" << "<b>重</b><i>斜</i>";
    QTest::newRow("comment dropped") << "甲<!-- <script>x</script> -->乙" << "甲乙";
    QTest::newRow("unterminated quote is text") << "<b title=\"x>粗" << "&lt;b title=\"x>粗";
    QTest::newRow("plain text unchanged") << "男，45岁。血压 140/90 mmHg" << "男，45岁。血压 140/90 mmHg";
}

void QuestionMarkupTest::onlyFormattingSurvives()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(QuestionMarkup::safe(text), shown);
}

// In the printed book a question's stem and options are one block: a bold the stem does
// not close would run on into the options.
void QuestionMarkupTest::printedQuestionShowsItsTextAndKeepsItsBoldToItself()
{
    using questionhtml::QuestionRenderer;
    questionhtml::Question question;
    question.id = QStringLiteral("1");
    question.content = QStringLiteral("<b>当稳态血药浓度Css<MEC时，应当");
    question.answer = QStringLiteral("A");
    question.options = {{QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("增加剂量")},
                        {QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("减少剂量")}};
    questionhtml::Group group;
    group.code = 1;
    group.title = QStringLiteral("单选题");
    group.questions = {question};
    QuestionRenderer renderer({QuestionRenderer::Look::Book, QuestionRenderer::Answers::AtEnd, {}, {}});
    WebPageView page;
    page.load(folder_->path() + QStringLiteral("ty.html"));
    QVERIFY(page.waitReady());
    for (const QString& fragment : renderer.group(group))
        page.append(fragment);
    QCOMPARE(page.evaluate("document.querySelector('.stem').innerText").toString(), QStringLiteral("1.当稳态血药浓度Css<MEC时，应当"));
    QCOMPARE(page.evaluate("[].map.call(document.querySelectorAll('.opt'),function(o){return getComputedStyle(o).fontWeight;}).join()").toString(),
             QStringLiteral("400,400"));
}

KAIVORA_TEST_MAIN(QuestionMarkupTest)
#include "test_question_markup.moc"
