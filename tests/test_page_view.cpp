// The page view adapter on the real engine: order of fragments, element access, command links, a dying page.
#include "platform/web_page_view.h"
#include "support/test_folder.h"
#include "support/page_probe.h"
#include "support/test_main.h"
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <csignal>
#include <sys/types.h>

class PageViewTest : public QObject {
    Q_OBJECT
private slots:
    void init() { folder_ = std::make_unique<TestFolder>(); }
    void cleanup() { folder_.reset(); }
    void fragmentsAreParsedOnTheirOwnInOrder();
    void elementsAreReadAndWrittenById();
    void commandLinkReachesTheHookWithASlash();
    void handlersWrittenIntoThePageNeverRun_data();
    void handlersWrittenIntoThePageNeverRun();
    void shellPolicyNamesTheShellsOwnScript();
    void deadPageEndsTheWait();

private:
    void loadShell(PageView& page)
    {
        page.load(folder_->path() + "ty.html");
        QVERIFY(page.waitReady());
    }
    std::unique_ptr<TestFolder> folder_;
};

void PageViewTest::fragmentsAreParsedOnTheirOwnInOrder()
{
    WebPageView page;
    loadShell(page);
    page.append("<b id='one'>一");
    page.append("二</b>");
    page.append("<i id='three'>三</i>");
    // The first fragment's open tag is closed by its own parse, so "二" lands outside it.
    QCOMPARE(page.evaluate("document.getElementById('one').textContent").toString(), QStringLiteral("一"));
    QCOMPARE(page.evaluate("document.body.textContent").toString(), QStringLiteral("一二三"));
    QCOMPARE(page.fragmentLog().size(), 3);

    const QString awkward = QStringLiteral("a\"b\\c\nd") + QChar(0x2028) + QStringLiteral("e'\tf");
    page.append(QStringLiteral("<pre id='awkward'>") + awkward + QStringLiteral("</pre>"));
    QCOMPARE(page.evaluate("document.getElementById('awkward').textContent").toString(), awkward);
}

void PageViewTest::elementsAreReadAndWrittenById()
{
    WebPageView page;
    loadShell(page);
    page.append("<input type='radio' id='11' name='1' value='A'><input type='checkbox' id='12' name='2' value='B'>"
                "<select id='a3'><option value='daan'>答案<option value='A'>A<option value='B'>B</select><span id='fan3'>题</span>");
    page.writeProperty("12", "checked", true);
    page.writeProperty("a3", "value", "B");
    page.writeProperty("fan3", "color", "red");
    QCOMPARE(page.readProperty({"11", "12", "missing"}, "checked"), (QVariantList{false, true, QVariant()}));
    QCOMPARE(page.readProperty({"a3", "11"}, "value"), (QVariantList{"B", "A"}));
    QCOMPARE(page.evaluate("document.getElementById('fan3').style.color").toString(), QStringLiteral("red"));
}

void PageViewTest::commandLinkReachesTheHookWithASlash()
{
    WebPageView page;
    QStringList asked;
    page.setNavigationHook([&](const QString& url) {
        asked << url;
        return url.contains("scbt");
    });
    page.widget()->resize(400, 300);
    page.widget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.widget()));
    loadShell(page);
    page.append("<input id='sc' type='button' value='收藏本题' data-link='http://scbt1234'>");
    // A script's own click is no click of the candidate's: nothing reaches the hook.
    page.evaluate("document.getElementById('sc').click()");
    QTest::qWait(300);
    QCOMPARE(asked.size(), 1);
    clickOnPage(page, "#sc");
    QTRY_COMPARE(asked.size(), 2);
    QCOMPARE(asked.last(), QStringLiteral("http://scbt1234/"));
    // Cancelled: the page stays as it was.
    QCOMPARE(page.evaluate("document.getElementById('sc') !== null").toBool(), true);
}

void PageViewTest::handlersWrittenIntoThePageNeverRun_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<bool>("click"); // the candidate clicks the element with id "bait"
    QTest::newRow("onclick") << "<input id='bait' type='button' value='按钮' onclick=\"document.title='ran'\">" << true;
    QTest::newRow("onerror") << "<img id='bait' src='missing.png' onerror=\"document.title='ran'\">" << false;
    QTest::newRow("javascript link") << "<a id='bait' href=\"javascript:document.title='ran'\">链接</a>" << true;
}

// Whatever a fragment carries, only the shell's own script runs in the page, and it
// still answers the page's buttons.
void PageViewTest::handlersWrittenIntoThePageNeverRun()
{
    QFETCH(QString, fragment);
    QFETCH(bool, click);
    WebPageView page;
    // Everything but the program's own load of the shell stays where it is.
    page.setNavigationHook([](const QString& url) { return !url.startsWith(QStringLiteral("file:")); });
    page.widget()->resize(600, 400);
    page.widget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.widget()));
    loadShell(page);
    page.append(fragment);
    page.append("<br><input id='xs1' data-answer='ansnote1' name='velmoxsda' type='button' value='显示答案'>"
                "<div class='Answer' id='ansnote1' style='display:none'>正确答案：A</div>");
    if (click)
        clickOnPage(page, "#bait");
    clickOnPage(page, "#xs1");
    QTRY_COMPARE(page.evaluate("document.getElementById('xs1').value").toString(), QStringLiteral("隐藏答案"));
    QCOMPARE(page.evaluate("getComputedStyle(document.getElementById('ansnote1')).display").toString(), QStringLiteral("block"));
    QTest::qWait(300);
    QCOMPARE(page.evaluate("document.title").toString(), QStringLiteral("Kaivora"));
}

// The policy lets the shell's script run by its hash: an edit of the script that forgets
// the hash leaves every page button dead, so it is caught here by name.
void PageViewTest::shellPolicyNamesTheShellsOwnScript()
{
    QFile file(folder_->path() + "ty.html");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString shell = QString::fromUtf8(file.readAll());
    const int open = shell.indexOf("<script>") + int(strlen("<script>"));
    const int close = shell.indexOf("</script>");
    QVERIFY(open > 8 && close > open);
    QCOMPARE(shell.count("<script"), 1);
    const QByteArray hash = QCryptographicHash::hash(shell.mid(open, close - open).toUtf8(), QCryptographicHash::Sha256).toBase64();
    QVERIFY2(shell.contains("script-src 'sha256-" + QString::fromLatin1(hash) + "';"), hash.constData());
    // No way around the hash: no inline script or handler, no eval.
    QVERIFY(!shell.section("script-src", 1, 1).section(';', 0, 0).contains("unsafe"));
}

void PageViewTest::deadPageEndsTheWait()
{
    WebPageView page;
    loadShell(page);
    bool died = false;
    connect(&page, &PageView::renderProcessDied, [&] { died = true; });
    const qint64 pid = static_cast<QWebEngineView*>(page.widget())->page()->renderProcessPid();
    QVERIFY(pid > 0);
    QTimer::singleShot(300, [pid] { ::kill(static_cast<pid_t>(pid), SIGKILL); });
    QElapsedTimer clock;
    clock.start();
    // The page hangs; the wait ends when its process dies, not at the wait's limit,
    // and the read fails instead of answering with nothing.
    QVERIFY_THROWS_EXCEPTION(PageError, page.evaluate("for(;;){}"));
    QVERIFY(died);
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(!page.waitReady());
    QVERIFY_THROWS_EXCEPTION(PageError, page.readProperty({"xs1"}, "value"));
    QVERIFY_THROWS_EXCEPTION(PageError, page.flush());
    loadShell(page);
    QCOMPARE(page.evaluate("1 + 1").toInt(), 2);
}

KAIVORA_TEST_MAIN(PageViewTest)
#include "test_page_view.moc"
