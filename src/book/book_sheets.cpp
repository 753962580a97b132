#include "book/book_sheets.h"
#include "platform/errors.h"
#include "platform/page_view.h"
#include "store/error.h"
#include "store/program_folder.h"
#include <QSaveFile>
#include <QTimer>

namespace {
// Single fonts first: the engine embeds only the glyphs used of them, but a whole font
// collection. Sheets are a hair shorter than A4, so that rounding never spills one onto a second page.
const QString kStyle = QStringLiteral(R"(<style>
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
.cover { margin: 0 0 6mm; padding-bottom: 3mm; border-bottom: 0.6mm solid #00868f; }
.booktitle { font-size: 20pt; font-weight: bold; color: #00616a; }
.bookline { font-size: 9.5pt; color: #456; margin-top: 1mm; }
.chapter, .keychapter { font-size: 13pt; font-weight: bold; color: #00616a; margin: 5mm 0 2mm; padding: 1mm 0 1mm 3mm;
  border-left: 1.2mm solid #00868f; background: #eef7f7; }
.type { font-weight: bold; margin: 3mm 0 1.5mm; color: #333; }
.keytitle { font-size: 16pt; font-weight: bold; color: #00616a; text-align: center; margin: 0 0 4mm; break-before: page; }
.shared { margin: 2mm 0 1mm; padding: 1.5mm 2.5mm; background: #f6f8f8; border: 0.2mm solid #d5e0e1; }
.q { margin: 0 0 2.5mm; padding-bottom: 2mm; border-bottom: 0.2mm dashed #c7d6d7; }
.stem { font-weight: 600; }
.num { font-weight: bold; color: #00616a; margin-right: 1.5mm; }
.opt { margin-left: 6mm; }
.ans, .key { margin: 1mm 0 0; padding: 1mm 2.5mm; background: #fff8e6; border-left: 0.8mm solid #e0a526; color: #4a3606; }
.key { margin: 0 0 1.5mm; }
.pic img { max-width: 100%; max-height: 90mm; }
b { color: inherit; }
</style>)");

// Moves the blocks onto sheets: a block that does not fit starts the next sheet (with a
// heading that would be left alone at the foot of the last one); a block taller than a
// sheet is split between its parts; a part taller than a sheet gets a sheet of its own.
const QString kLayout = QStringLiteral(R"((function(footLeft){
var start=document.getElementById('bookstart'),blocks=[],sheets=[],body;
for(var e=start.nextElementSibling;e;e=e.nextElementSibling)blocks.push(e);
function sheet(){var s=document.createElement('div');s.className='sheet';body=document.createElement('div');body.className='sheetbody';
s.appendChild(body);var f=document.createElement('div');f.className='foot';s.appendChild(f);document.body.appendChild(s);sheets.push(s);}
function fits(){return body.scrollHeight<=body.clientHeight+1;}
function heading(e){return e&&/^(chapter|keychapter|type|keytitle)$/.test(e.className);}
function fresh(){var carried=[];while(heading(body.lastElementChild))carried.unshift(body.removeChild(body.lastElementChild));
if(body.children.length===0){carried.forEach(function(h){body.appendChild(h);});return;}sheet();carried.forEach(function(h){body.appendChild(h);});}
function place(b){
if(b.className==='keytitle'&&body.children.length>0)sheet();
body.appendChild(b);if(fits())return;body.removeChild(b);
fresh();body.appendChild(b);if(fits())return;body.removeChild(b);
var parts=Array.prototype.slice.call(b.children);
if(parts.length<2){body.appendChild(b);body.parentNode.classList.add('tall');sheet();return;}
var shell=b.cloneNode(false);body.appendChild(shell);
parts.forEach(function(p){shell.appendChild(p);if(fits()||shell.children.length<2)return;shell.removeChild(p);
sheet();shell=b.cloneNode(false);body.appendChild(shell);shell.appendChild(p);});}
sheet();blocks.forEach(place);
if(sheets.length>1&&sheets[sheets.length-1].firstChild.children.length===0){document.body.removeChild(sheets.pop());}
sheets.forEach(function(s,i){var f=s.lastChild,l=document.createElement('span'),r=document.createElement('span');
l.textContent=footLeft;r.textContent='第 '+(i+1)+' 页 / 共 '+sheets.length+' 页';f.appendChild(l);f.appendChild(r);});
start.parentNode.removeChild(start);return sheets.length;}))");
constexpr int kPictureWaitMs = 50;
constexpr int kPictureWaits = 100;

int writeSheets(PageView& page, const QString& footer, const QString& path)
{
    const int sheets = page.evaluate(kLayout + QLatin1Char('(') + PageView::scriptLiteral(footer) + QStringLiteral(")")).toInt();
    const QByteArray pdf = page.printToPdf();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        throw KaivoraError(QStringLiteral("无法写入文件：%1\n%2").arg(path, file.errorString()));
    return sheets;
}

// Pictures take their size before the sheets are measured; one that never comes is
// printed as the engine shows it.
void printWhenPicturesAreIn(PageView& page, const QString& footer, const QString& path, int waitsLeft, const BookSheets::Done& done)
{
    int sheets = 0;
    bool waiting = false;
    runReported([&] {
        waiting = waitsLeft > 0 && !page.evaluate(QStringLiteral("Array.from(document.images).every(function(i){return i.complete;})")).toBool();
        if (!waiting)
            sheets = writeSheets(page, footer, path);
    });
    if (waiting)
        QTimer::singleShot(kPictureWaitMs, &page, [&page, footer, path, waitsLeft, done] { printWhenPicturesAreIn(page, footer, path, waitsLeft - 1, done); });
    else
        done(sheets);
}
}

namespace BookSheets {
void print(PageView& page, const QStringList& blocks, const QString& footer, const QString& path, const Done& done)
{
    page.load(ProgramFolder::file(QStringLiteral("ty.html")));
    page.append(kStyle);
    page.append(QStringLiteral("<div id=\"bookstart\"></div>"));
    for (const QString& block : blocks)
        page.append(block);
    QTimer::singleShot(0, &page, [&page, footer, path, done] { printWhenPicturesAreIn(page, footer, path, kPictureWaits, done); });
}
}
