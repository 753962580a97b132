// The calculator beside the exam: its arithmetic key by key, and its window's keys.
#include "calc_engine.h"
#include "calc_window.h"
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QScreen>
#include <QGuiApplication>

class CalcTest : public QObject {
    Q_OBJECT
private slots:
    void arithmetic_data();
    void arithmetic();
    void buttonsAndKeyboard();
    void besideTheArea_data();
    void besideTheArea();
    void keptBesideStaysAbove();
    void keepingClear_data();
    void keepingClear();
};

void CalcTest::arithmetic_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::newRow("addition") << "1 2 + 7 =" << "19";
    QTest::newRow("left to right") << "2 + 3 × 4 =" << "20";
    QTest::newRow("subtraction below zero") << "3 - 8 =" << "-5";
    QTest::newRow("division") << "1 ÷ 4 =" << "0.25";
    QTest::newRow("twelve digits of a third") << "1 ÷ 3 =" << "0.333333333333";
    QTest::newRow("decimal sum") << "0 . 1 + 0 . 2 =" << "0.3";
    QTest::newRow("division by zero") << "5 ÷ 0 =" << "错误";
    QTest::newRow("error until a digit") << "5 ÷ 0 = + 3" << "3";
    QTest::newRow("percent of the total") << "2 0 0 + 1 0 % =" << "220";
    QTest::newRow("percent as a factor") << "2 0 0 × 1 0 % =" << "20";
    QTest::newRow("sign") << "7 ± + 2 =" << "-5";
    QTest::newRow("equals repeats") << "2 + 3 = =" << "8";
    QTest::newRow("second operation replaces the first") << "9 + - 4 =" << "5";
    QTest::newRow("clear") << "9 + 4 C 2 =" << "2";
    QTest::newRow("backspace") << "1 2 3 ⌫ =" << "12";
    QTest::newRow("twelve digits of entry") << "1 2 3 4 5 6 7 8 9 0 1 2 3 4" << "123456789012";
    QTest::newRow("memory plus and recall") << "5 M+ 3 M+ C MR" << "8";
    QTest::newRow("memory minus") << "5 M+ 2 M- C MR × 2 =" << "6";
    QTest::newRow("memory clear") << "5 M+ MC C MR" << "0";
    QTest::newRow("memory survives clear") << "4 M+ C 1 + MR =" << "5";
}

void CalcTest::arithmetic()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);
    CalcEngine calc;
    for (const QString& key : keys.split(' '))
        QVERIFY2(calc.press(key), qPrintable(key));
    QCOMPARE(calc.display(), display);
}

void CalcTest::buttonsAndKeyboard()
{
    CalcWindow window;
    window.show();
    for (const char* key : {"key 4", "key ×", "key 2", "key ="})
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromUtf8(key)), Qt::LeftButton);
    QCOMPARE(window.displayText(), QString("8"));
    QTest::keyClicks(&window, "9/3");
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(window.displayText(), QString("3"));
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(window.displayText(), QString("0"));
    QTest::keyClicks(&window, "5*-");
    QTest::keyClicks(&window, "1=");
    QCOMPARE(window.displayText(), QString("4"));
}

void CalcTest::besideTheArea_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("at");
    // The exam's page on a 1280 × 800 screen, its answer-sheet column on the right.
    QTest::newRow("right of the page, level with its bottom") << QRect(0, 118, 1033, 550) << QSize(230, 420) << QPoint(1033, 248);
    QTest::newRow("too wide for the column: at the screen's edge") << QRect(0, 118, 1033, 550) << QSize(300, 420) << QPoint(980, 248);
    QTest::newRow("left of an area at the right") << QRect(400, 100, 880, 600) << QSize(230, 420) << QPoint(170, 280);
    QTest::newRow("taller than the room above the bottom") << QRect(0, 30, 1000, 200) << QSize(230, 420) << QPoint(1000, 0);
}

void CalcTest::besideTheArea()
{
    QFETCH(QRect, area);
    QFETCH(QSize, frame);
    QFETCH(QPoint, at);
    QCOMPARE(CalcWindow::besideArea(area, frame, QRect(0, 0, 1280, 800)), at);
}

void CalcTest::keptBesideStaysAbove()
{
    CalcWindow window;
    QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect area(screen.left(), screen.top() + 100, screen.width() - 260, screen.height() - 250);
    window.keepBeside(area);
    window.show();
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY2(window.frameGeometry().left() >= area.right(), qPrintable(QString("%1 %2").arg(window.frameGeometry().left()).arg(area.right())));
    QVERIFY(window.frameGeometry().bottom() <= area.bottom() + 1);
}

void CalcTest::keepingClear_data()
{
    // The places of an exam window: its page area, then the answer sheet, the question's
    // options and the exam's buttons, the most important first.
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QList<QRect>>("clear");
    QTest::addColumn<QList<int>>("covered");
    const QSize frame(240, 440);
    Q_UNUSED(frame);
    QTest::newRow("1600 × 900: the page's bottom right corner")
        << QRect(0, 0, 1600, 900) << QRect(0, 118, 1353, 650)
        << QList<QRect>{{1353, 118, 247, 782}, {8, 140, 420, 260}, {30, 791, 725, 45}} << QList<int>{};
    QTest::newRow("1600 × 900, options across the page: above them")
        << QRect(0, 0, 1600, 900) << QRect(0, 118, 1353, 650)
        << QList<QRect>{{1353, 118, 247, 782}, {8, 600, 1300, 160}, {30, 791, 725, 45}} << QList<int>{};
    QTest::newRow("1066 × 600 (150 %): clear of all three")
        << QRect(0, 0, 1066, 600) << QRect(0, 118, 819, 350)
        << QList<QRect>{{819, 118, 247, 482}, {8, 140, 300, 200}, {30, 491, 725, 45}} << QList<int>{};
    QTest::newRow("800 × 450 (200 %): the sheet stays clear, the buttons give way")
        << QRect(0, 0, 800, 450) << QRect(0, 118, 553, 200)
        << QList<QRect>{{553, 118, 247, 332}, {8, 140, 300, 150}, {30, 341, 560, 45}} << QList<int>{2};
}

void CalcTest::keepingClear()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, area);
    QFETCH(QList<QRect>, clear);
    QFETCH(QList<int>, covered);
    const QSize frame(240, 440);
    const QRect box(CalcWindow::keepingClear(area, clear, frame, screen), frame);
    QVERIFY(screen.contains(box) || box.height() > screen.height());
    QList<int> covers;
    for (int k = 0; k < clear.size(); ++k)
        if (box.intersects(clear.at(k)))
            covers << k;
    QCOMPARE(covers, covered);
}

QTEST_MAIN(CalcTest)
#include "test_calc.moc"
