#include "platform/pdf_printer.h"
#include "platform/web_page_view.h"
#include "store/error.h"
#include "store/program_folder.h"
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

namespace {
// Single fonts first: the engine embeds only the glyphs used of them, but a whole font
// collection. Sheets are a hair shorter than A4, so that rounding never spills one onto a second page.
const QString kSheetStyle = QStringLiteral(R"(<style>
@page { size: A4; margin: 0; }
html, html body { background: #fff; margin: 0; padding: 0; max-width: none; min-height: 0; box-shadow: none; }
html body { font-size: 10.5pt; line-height: 1.55; color: #111;
  font-family: "DejaVu Sans", "Droid Sans Fallback", "WenQuanYi Zen Hei", sans-serif; }
.sheet { width: 210mm; height: 296.6mm; box-sizing: border-box; padding: 16mm 18mm 0; position: relative; overflow: hidden;
  break-after: page; page-break-after: always; }
.sheet:last-child { break-after: auto; page-break-after: auto; }
.sheetbody { height: 257mm; overflow: hidden; }
.sheet.tall, .sheet.tall .sheetbody { height: auto; overflow: visible; }
.foot { position: absolute; left: 18mm; right: 18mm; bottom: 10mm; display: flex; justify-content: space-between;
  border-top: 0.3mm solid #9ab; padding-top: 1.5mm; font-size: 8.5pt; color: #456; }
</style>)");

// Moves the blocks onto sheets: a block that does not fit starts the next sheet (with a
// heading that would be left alone at the foot of the last one); a block taller than a
// sheet is split between its parts; a part taller than a sheet gets a sheet of its own.
const QString kLayout = QStringLiteral(R"((function(footLeft,headings,sheetStart){
var start=document.getElementById('sheetsstart'),blocks=[],sheets=[],body;
for(var e=start.nextElementSibling;e;e=e.nextElementSibling)blocks.push(e);
function sheet(){var s=document.createElement('div');s.className='sheet';body=document.createElement('div');body.className='sheetbody';
s.appendChild(body);if(footLeft){var f=document.createElement('div');f.className='foot';s.appendChild(f);}document.body.appendChild(s);sheets.push(s);}
function fits(){return body.scrollHeight<=body.clientHeight+1;}
function heading(e){return e&&headings.indexOf(e.className)>=0;}
function fresh(){var carried=[];while(heading(body.lastElementChild))carried.unshift(body.removeChild(body.lastElementChild));
if(body.children.length===0){carried.forEach(function(h){body.appendChild(h);});return;}sheet();carried.forEach(function(h){body.appendChild(h);});}
function place(b){
if(sheetStart&&b.className===sheetStart&&body.children.length>0)sheet();
body.appendChild(b);if(fits())return;body.removeChild(b);
fresh();body.appendChild(b);if(fits())return;body.removeChild(b);
var parts=Array.prototype.slice.call(b.children);
if(parts.length<2){body.appendChild(b);body.parentNode.classList.add('tall');sheet();return;}
var shell=b.cloneNode(false);body.appendChild(shell);
parts.forEach(function(p){shell.appendChild(p);if(fits()||shell.children.length<2)return;shell.removeChild(p);
sheet();shell=b.cloneNode(false);body.appendChild(shell);shell.appendChild(p);});}
sheet();blocks.forEach(place);
if(sheets.length>1&&sheets[sheets.length-1].firstChild.children.length===0){document.body.removeChild(sheets.pop());}
if(footLeft)sheets.forEach(function(s,i){var f=s.lastChild,l=document.createElement('span'),r=document.createElement('span');
l.textContent=footLeft;r.textContent='第 '+(i+1)+' 页 / 共 '+sheets.length+' 页';f.appendChild(l);f.appendChild(r);});
start.parentNode.removeChild(start);return sheets.length;}))");
const QString kPicturesReady = QStringLiteral("Array.from(document.images).every(function(i){return i.complete;})");
constexpr int kPictureWaitMs = 50;
constexpr int kPictureWaits = 100;
}

PdfPrinter::PdfPrinter(QWidget* window)
    : QObject(window)
    , window_(window)
{
}

PdfPrinter::~PdfPrinter() = default;

bool PdfPrinter::print(const Document& document, const QString& path)
{
    if (busy())
        return false;
    if (!page_) {
        page_ = new WebPageView(window_);
        page_->widget()->hide();
        page_->widget()->resize(800, 1100);
    }
    path_ = path;
    footer_ = document.footer;
    headingClasses_ = document.headingClasses;
    sheetStartClass_ = document.sheetStartClass;
    pictureWaits_ = 0;
    page_->load(ProgramFolder::file(QStringLiteral("ty.html")));
    page_->append(kSheetStyle + document.style);
    page_->append(QStringLiteral("<div id=\"sheetsstart\"></div>"));
    for (const QString& block : document.blocks)
        page_->append(block);
    QTimer::singleShot(0, this, &PdfPrinter::waitForPictures);
    return true;
}

// Pictures take their size before the sheets are measured; one that never comes is
// printed as the engine shows it.
void PdfPrinter::waitForPictures()
{
    bool ready = false;
    try {
        ready = page_->evaluate(kPicturesReady).toBool();
    } catch (const KaivoraError&) {
        // A page that does not answer fails the print in finish.
        ready = true;
    }
    if (!ready && ++pictureWaits_ < kPictureWaits) {
        QTimer::singleShot(kPictureWaitMs, this, &PdfPrinter::waitForPictures);
        return;
    }
    finish();
}

void PdfPrinter::finish()
{
    const QString path = path_;
    path_.clear();
    try {
        const QString layout = kLayout + QLatin1Char('(') + PageView::scriptLiteral(footer_) + QLatin1Char(',')
            + PageView::scriptLiterals(headingClasses_) + QLatin1Char(',') + PageView::scriptLiteral(sheetStartClass_) + QLatin1Char(')');
        const int sheets = page_->evaluate(layout).toInt();
        const QByteArray pdf = page_->printToPdf();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
            throw KaivoraError(QStringLiteral("无法写入文件：%1\n%2").arg(path, file.errorString()));
        emit written(path, sheets);
    } catch (const KaivoraError& e) {
        emit failed(e.text());
    }
}
