#include "record/record_report.h"
#include "record/record_texts.h"
#include "record/trend_chart.h"
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>

namespace RecordReport {
namespace {
const QString kStyle = QStringLiteral(R"(<style>
.title { font-size: 24px; font-weight: bold; color: rgb(0, 134, 143); }
.made { font-size: 12px; color: #808080; margin-bottom: 10px; }
.totals { font-size: 14px; font-weight: bold; margin-bottom: 14px; }
.section { font-size: 16px; font-weight: bold; color: rgb(0, 134, 143); margin-top: 14px; }
.note { font-size: 13px; white-space: pre-wrap; }
.chart img { width: 100%; display: block; border: 0; margin-bottom: 6px; }
.legend { font-size: 11px; text-align: center; }
.legend span { margin: 0 8px; white-space: nowrap; }
.legend i { display: inline-block; width: 18px; height: 0; margin-right: 4px; vertical-align: middle; border-top: 3px solid; }
.chapterhead, .chapterrow, .examhead, .examrow { display: flex; border-bottom: 1px solid rgb(200, 220, 224); padding: 3px 0; font-size: 12px; }
.chapterhead > span, .chapterrow > span, .examhead > span, .examrow > span { padding-right: 6px; box-sizing: border-box; }
.chapterhead, .examhead { font-weight: bold; }
.examhead, .examrow { font-size: 11px; }
.fail { color: rgb(200, 30, 30); }
</style>)");
const QList<int> kChapterColumns = {44, 13, 15, 15, 13};
const QList<int> kExamColumns = {20, 10, 48, 12, 10};
// The chart as wide as a sheet's text at 96 dots per inch, drawn at twice that.
constexpr int kChartWidth = 658;
constexpr int kChartScale = 2;

QString block(const QString& className, const QString& text)
{
    return QStringLiteral("<div class=\"%1\">%2</div>").arg(className, text.toHtmlEscaped());
}

// A table row is a block of its own, so that a table runs on over the sheets row by row.
QString row(const QString& className, const QStringList& cells, const QList<int>& widths, const QList<bool>& failed = {})
{
    QString html = QStringLiteral("<div class=\"%1\">").arg(className);
    for (int i = 0; i < cells.size(); ++i)
        html += QStringLiteral("<span style=\"width:%1%\"%2>%3</span>")
                    .arg(widths.value(i))
                    .arg(failed.value(i) ? QStringLiteral(" class=\"fail\"") : QString(), cells.at(i).toHtmlEscaped());
    return html + QStringLiteral("</div>");
}

// A chart drawn as a picture of the given height share of the sheet's width; the view
// owns the chart and goes with it.
QString picture(QChart* chart, int heightPercent)
{
    // On paper the sheet is the chart's ground: no frame around it.
    chart->setBackgroundVisible(false);
    chart->setDropShadowEnabled(false);
    const QSize size(kChartWidth, kChartWidth * heightPercent / 100);
    QChartView view(chart);
    view.setRenderHint(QPainter::Antialiasing);
    view.setFrameShape(QFrame::NoFrame);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(size);
    view.show();
    QApplication::sendPostedEvents();
    QImage image(size * kChartScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kChartScale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        view.render(&painter, QRectF(QPointF(0, 0), size));
    }
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\">").arg(QString::fromLatin1(png.data().toBase64()));
}

// The trend's lines as a picture; its legend is text beside it, in the document's font.
QString chart(const QVector<StudyRecord::Exam>& exams)
{
    QChart* trend = TrendChart::build(exams);
    trend->legend()->hide();
    QString legend;
    for (QAbstractSeries* series : trend->series()) {
        const QPen pen = static_cast<QLineSeries*>(series)->pen();
        legend += QStringLiteral("<span><i style=\"border-top-color:%1;border-top-style:%2\"></i>%3</span>")
                      .arg(pen.color().name(), pen.style() == Qt::SolidLine ? QStringLiteral("solid") : QStringLiteral("dashed"),
                           series->name().toHtmlEscaped());
    }
    return QStringLiteral("<div class=\"chart\">%1<div class=\"legend\">%2</div></div>").arg(picture(trend, 40), legend);
}

// The daily review: its figures as text, then its two charts.
QStringList reviewSection(const ReviewChart::Figures& review)
{
    int due = 0;
    for (int n : review.forecast)
        due += n;
    return {block(QStringLiteral("section"), QStringLiteral("每日复习")),
            block(QStringLiteral("note"), QStringLiteral("近 %1 天复习 %2 次，答对 %3%；未来 %1 天共有 %4 次复习到期。")
                                              .arg(ReviewChart::kDays).arg(review.reviews()).arg(review.rightShare()).arg(due)),
            QStringLiteral("<div class=\"chart\">%1</div>").arg(picture(ReviewChart::history(review), 34)),
            QStringLiteral("<div class=\"chart\">%1</div>").arg(picture(ReviewChart::forecast(review), 34))};
}

QStringList chapterTable(const QVector<StudyRecord::Chapter>& chapters)
{
    QStringList rows = {row(QStringLiteral("chapterhead"), RecordTexts::chapterHeaders(), kChapterColumns)};
    for (const StudyRecord::Chapter& chapter : chapters)
        rows += row(QStringLiteral("chapterrow"), RecordTexts::chapterCells(chapter), kChapterColumns,
                    {false, false, chapter.lastPercent < StudyRecord::kPassPercent, chapter.bestPercent < StudyRecord::kPassPercent});
    return rows;
}

QStringList examTable(const QVector<StudyRecord::Exam>& exams)
{
    QStringList rows = {row(QStringLiteral("examhead"), RecordTexts::examHeaders(), kExamColumns)};
    for (const StudyRecord::Exam& exam : exams) {
        const bool failed = StudyRecord::percentOf(exam.correct, exam.units) < StudyRecord::kPassPercent;
        rows += row(QStringLiteral("examrow"), RecordTexts::examCells(exam), kExamColumns, {false, false, false, false, failed});
    }
    return rows;
}

QStringList sections(const StudyRecord::Overview& overview, const ReviewChart::Figures& review)
{
    const QStringList daily = review.empty() ? QStringList() : reviewSection(review);
    if (overview.empty())
        return daily.isEmpty() ? QStringList{block(QStringLiteral("note"), RecordTexts::kAllEmpty)} : daily;
    QStringList blocks = {block(QStringLiteral("section"), QStringLiteral("模拟考试成绩走势")),
                          overview.exams.isEmpty() ? block(QStringLiteral("note"), RecordTexts::kExamsEmpty) : chart(overview.exams),
                          block(QStringLiteral("section"), QStringLiteral("章节自测（最薄弱的在前，低于 %1% 的标红）").arg(StudyRecord::kPassPercent))};
    blocks += overview.chapters.isEmpty() ? QStringList{block(QStringLiteral("note"), RecordTexts::kChaptersEmpty)} : chapterTable(overview.chapters);
    blocks += block(QStringLiteral("section"), QStringLiteral("模拟考试记录"));
    blocks += overview.exams.isEmpty() ? QStringList{block(QStringLiteral("note"), RecordTexts::kExamsEmpty)} : examTable(overview.exams);
    return blocks + daily;
}
}

PdfPrinter::Document document(const StudyRecord::Overview& overview, const ReviewChart::Figures& review, const QDateTime& madeAt)
{
    QStringList figures;
    for (const RecordTexts::Figure& figure : RecordTexts::totals(overview.totals))
        figures.append(QStringLiteral("%1：%2 %3").arg(figure.caption).arg(figure.value).arg(figure.unit));
    PdfPrinter::Document report;
    report.style = kStyle;
    report.blocks = QStringList{block(QStringLiteral("title"), QStringLiteral("Kaivora ") + RecordTexts::kTitle),
                                block(QStringLiteral("made"), QStringLiteral("导出时间：") + madeAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
                                block(QStringLiteral("totals"), figures.join(QStringLiteral("　　")))}
        + sections(overview, review);
    // A table's head stays with its first row, a section's title with what follows it.
    report.headingClasses = {QStringLiteral("section"), QStringLiteral("chapterhead"), QStringLiteral("examhead")};
    return report;
}
}
