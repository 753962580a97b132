// make_artwork <outdir>: draws the button and background pictures of the
// main window into <outdir>/tp/. Run at build time; needs only Qt6::Gui.

#include "app/picture_table.h"
#include "selftest/result_pictures.h"
#include <cstring>
#include <map>
#include <string>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include "picture_tool.h"
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>

namespace {

using PictureTool::kFamily;

// Palette: everything derives from the window frame teal (0,134,143).
const QColor kWhite(255, 255, 255);
const QColor kTeal(0, 134, 143);
const QColor kTealDark(0, 100, 108);
const QColor kTealPale(196, 234, 237);
const QColor kGold(255, 193, 58);
const QColor kGoldLight(255, 224, 120);
const QColor kRed(232, 70, 58);

// The order Normal, Hover, Pressed matters: main indexes both its states array and the three file
// names of each table entry with the same k from 0 to 2.
enum State { Normal, Hover, Pressed };

using Draw = std::function<void(QPainter &)>;

// Set once by PictureTool::outputFolder in main before any picture is drawn. save and saveIcons
// build every output path from it.
QString gOutDir;
// Counts failed writes instead of stopping, so one bad file does not keep the other pictures from
// being written. main turns any nonzero count into exit status 1.
int gFailures = 0;

// Sizes are set in pixels rather than points, so a caption takes the same room in every picture it
// is drawn into.
QFont uiFont(int px, bool bold)
{
    QFont f{QString::fromLatin1(kFamily)};
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Used by every painter that draws curves, gradients or scaled art. titleButton turns these hints
// on only for the close glyph, so its 1 px rectangles stay aliased and sharp.
void setHints(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// The ground is opaque black, and every caller paints over the whole image. appIcon and the layers
// in drawWithShadow build their own transparent images instead, because they need a clear ground.
QImage newImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    return img;
}

// name is relative to the tp folder, so "logo.jpg" becomes <outdir>/tp/logo.jpg. A failed write
// only bumps gFailures.
void save(const QImage &img, const QString &name)
{
    if (!PictureTool::write(img, gOutDir + QStringLiteral("/tp/") + name, "make_artwork", 95))
        ++gFailures;
}

// Draws fn into its own layer and lays a soft shadow under it, so icons
// stay legible on every button state.
void drawWithShadow(QPainter &p, QPointF at, int box, const Draw &fn, const QColor &shadow, qreal dy = 1.0)
{
    // The layer is 3 px larger on every side than the icon box, so strokes that spill past the 32
    // or 14 px box, such as the star's white pen, are not cut off. The layer is drawn back at -m
    // so the box still lands exactly at `at`.
    const int m = 3;
    QImage layer(box + 2 * m, box + 2 * m, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        setHints(lp);
        // Shifting by the margin makes the icon's own (0,0) the corner of the box.
        lp.translate(m, m);
        fn(lp);
    }
    // SourceIn keeps the layer's alpha and replaces its colour, turning the copy into a flat
    // silhouette of the icon in the shadow colour.
    QImage shade = layer;
    {
        QPainter sp(&shade);
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(shade.rect(), shadow);
    }
    // The silhouette goes first, dy pixels lower, and the icon is drawn on top of it. Reversing
    // the two calls would cover the icon with its own shadow.
    p.drawImage(at + QPointF(-m, -m + dy), shade);
    p.drawImage(at + QPointF(-m, -m), layer);
}

// Both passes use the same rectangle and flags, so the shadow is an exact 1 px downward copy of
// the aligned text.
void shadowText(QPainter &p, const QRectF &r, const QString &text, const QFont &f, const QColor &fg, const QColor &shadow,
                int flags = Qt::AlignCenter)
{
    p.setFont(f);
    p.setPen(shadow);
    p.drawText(r.translated(0, 1), flags, text);
    p.setPen(fg);
    p.drawText(r, flags, text);
}

QPen roundPen(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---------------------------------------------------------------- toolbar

// Base of the toolbar; the toolbar filler uses the same one so the row of
// buttons runs seamlessly into it.
void paintToolbarBase(QPainter &p, const QRectF &r)
{
    // The gradient spans r's own height, so callers that pass the same 64 px rectangle get
    // identical rows. logo relies on this when it shifts the rectangle.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(40, 172, 181));
    g.setColorAt(0.5, QColor(6, 142, 151));
    g.setColorAt(1.0, QColor(0, 116, 125));
    p.fillRect(r, g);
    // The 1 px light line on the first row and dark line on the last row frame the bar.
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), QColor(120, 214, 220));
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), QColor(0, 88, 96));
}

// --- toolbar icons, drawn in a 32x32 box

void iconBooks(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(1, 27, 30, 3), 1.2, 1.2);

    p.drawRoundedRect(QRectF(3, 6, 7, 21), 1.3, 1.3);
    p.setBrush(kTeal);
    p.drawRect(QRectF(3, 9, 7, 2));
    p.drawRect(QRectF(3, 22, 7, 2));

    QLinearGradient gg(0, 9, 0, 27);
    gg.setColorAt(0, kGoldLight);
    gg.setColorAt(1, kGold);
    p.setBrush(gg);
    p.drawRoundedRect(QRectF(11, 10, 6.5, 17), 1.3, 1.3);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(QRectF(11, 13, 6.5, 1.5));
    p.drawRect(QRectF(11, 22.5, 6.5, 1.5));

    // A book leaning on its neighbour.
    p.save();
    // The origin is moved to the leaning book's bottom corner, so the -20 degree rotation turns it
    // about that corner. Its rectangle runs from y -19.5 up to 0.
    p.translate(23, 27);
    p.rotate(-20);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(0, -19.5, 6.5, 19.5), 1.3, 1.3);
    p.setBrush(kTeal);
    p.drawRect(QRectF(0, -16.5, 6.5, 2));
    p.drawRect(QRectF(0, -5.5, 6.5, 2));
    p.restore();
}

// Ten vertices, one every 36 degrees, alternate between the outer radius ro (even i) and the inner
// radius ri (odd i). Because y grows downward, -90 degrees points straight up. For example, i = 0
// gives (c.x, c.y - ro), the top point.
QPainterPath starPath(QPointF c, qreal ro, qreal ri)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        const qreal r = (i % 2) ? ri : ro;
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void iconStar(QPainter &p)
{
    QLinearGradient g(0, 3, 0, 30);
    g.setColorAt(0, QColor(255, 234, 140));
    g.setColorAt(1, QColor(255, 176, 30));
    p.setPen(roundPen(kWhite, 1.8));
    p.setBrush(g);
    // The centre is lowered to 17.5 so the star fills the box vertically: the top point is at 17.5
    // - 14.5 = 3, and the two lower points sit at 17.5 + 14.5·sin 54° ≈ 29.2.
    p.drawPath(starPath(QPointF(16, 17.5), 14.5, 6.4));
}

// A monitor with two chat bars on a stand, and a figure outlined in teal overlapping its lower
// right corner.
void iconDialogue(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(0.5, 3, 25, 18.5), 2.2, 2.2);
    p.setBrush(QColor(0, 150, 160));
    p.drawRect(QRectF(2.5, 5, 21, 14));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(QRectF(4.5, 7.5, 10, 3.2), 1.6, 1.6);
    p.setBrush(kGoldLight);
    p.drawRoundedRect(QRectF(9, 12.5, 12, 3.2), 1.6, 1.6);

    QPainterPath stand;
    stand.moveTo(10.5, 21.5);
    stand.lineTo(15.5, 21.5);
    stand.lineTo(16.8, 25.5);
    stand.lineTo(9.2, 25.5);
    stand.closeSubpath();
    p.setBrush(kWhite);
    p.drawPath(stand);
    p.drawRoundedRect(QRectF(6, 25.5, 14, 2.5), 1.2, 1.2);

    // The candidate sitting in front of the screen.
    p.setPen(QPen(kTeal, 1.6));
    p.setBrush(kWhite);
    // The body is a cubic arc closed along its base at y 31.5. The teal pen outlines both the body
    // and the head, so they separate from the white screen behind them.
    QPainterPath body;
    body.moveTo(17.5, 31.5);
    body.cubicTo(17.5, 23.5, 31.5, 23.5, 31.5, 31.5);
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(QPointF(24.5, 18.8), 4.4, 4.4);
}

void iconExamPaper(QPainter &p)
{
    // A page whose upper right corner is cut off from (19.5, 2) to (26, 8.5). The pale triangle
    // drawn after it fills that cut as the fold.
    QPainterPath paper;
    paper.moveTo(4, 2);
    paper.lineTo(19.5, 2);
    paper.lineTo(26, 8.5);
    paper.lineTo(26, 30);
    paper.lineTo(4, 30);
    paper.closeSubpath();
    p.setPen(roundPen(kWhite, 1.0));
    p.setBrush(kWhite);
    p.drawPath(paper);
    QPainterPath fold;
    fold.moveTo(19.5, 2);
    fold.lineTo(19.5, 8.5);
    fold.lineTo(26, 8.5);
    fold.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kTealPale);
    p.drawPath(fold);

    p.setPen(roundPen(kTeal, 2.2));
    p.drawLine(QPointF(8, 7), QPointF(15, 7));
    p.setPen(roundPen(kTeal, 1.5));
    p.drawLine(QPointF(8, 12.5), QPointF(22, 12.5));
    p.drawLine(QPointF(8, 17), QPointF(22, 17));
    p.drawLine(QPointF(8, 21.5), QPointF(16, 21.5));
    p.drawLine(QPointF(8, 26), QPointF(13, 26));

    // Pencil across the lower right corner.
    p.save();
    // The origin is the pencil tip at (16.5, 29). After the -52 degree turn, the body that runs
    // along +x from the tip points up and to the right: the wood cone, a 12 px gold shaft, then a
    // red end.
    p.translate(16.5, 29);
    p.rotate(-52);
    QPainterPath tip;
    tip.moveTo(0, 0);
    tip.lineTo(5, -2.6);
    tip.lineTo(5, 2.6);
    tip.closeSubpath();
    p.setPen(QPen(kTealDark, 0.9));
    p.setBrush(QColor(255, 226, 184));
    p.drawPath(tip);
    p.setBrush(kGold);
    p.drawRect(QRectF(5, -2.6, 12, 5.2));
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(17, -2.6, 3.5, 5.2), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(kTealDark);
    p.drawEllipse(QPointF(1.0, 0), 1.0, 1.0);
    p.restore();
}

// A white book with a pale spine strip and text lines, overlaid by a red disc with a white cross
// in the lower right.
void iconWrongBook(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(5, 2, 21, 27), 2, 2);
    p.setBrush(kTealPale);
    p.drawRect(QRectF(5, 2, 4.5, 27));
    p.setPen(roundPen(kTealDark, 1.7));
    // These short dark strokes run from x 3 to 8, crossing the spine's left edge at x 5 like
    // binding rings.
    for (qreal y : {7.0, 12.5, 18.0, 23.5})
        p.drawLine(QPointF(3, y), QPointF(8, y));
    p.setPen(roundPen(kTeal, 1.5));
    p.drawLine(QPointF(12.5, 8), QPointF(22.5, 8));
    p.drawLine(QPointF(12.5, 12.5), QPointF(22.5, 12.5));
    p.drawLine(QPointF(12.5, 17), QPointF(18, 17));

    p.setPen(QPen(kWhite, 1.6));
    p.setBrush(kRed);
    p.drawEllipse(QPointF(24, 24), 7, 7);
    p.setPen(roundPen(kWhite, 2.2));
    p.drawLine(QPointF(21.4, 21.4), QPointF(26.6, 26.6));
    p.drawLine(QPointF(26.6, 21.4), QPointF(21.4, 26.6));
}

// The disk outline cuts the upper right corner from (24, 3) to (29, 8). It is stroked and filled
// white, then the teal shutter and the blue label are painted over it.
void iconDisk(QPainter &p)
{
    QPainterPath disk;
    disk.moveTo(3.5, 3);
    disk.lineTo(24, 3);
    disk.lineTo(29, 8);
    disk.lineTo(29, 29);
    disk.lineTo(3, 29);
    disk.lineTo(3, 3);
    disk.closeSubpath();
    p.setPen(roundPen(kWhite, 2.0));
    p.setBrush(kWhite);
    p.drawPath(disk);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawRoundedRect(QRectF(8.5, 3, 14, 9), 1, 1);
    p.setBrush(kWhite);
    p.drawRect(QRectF(17.5, 5, 3, 5));
    p.setBrush(QColor(0, 150, 160));
    p.drawRoundedRect(QRectF(7, 16, 18, 11), 1.5, 1.5);
    p.setPen(roundPen(QColor(255, 255, 255, 230), 1.4));
    p.drawLine(QPointF(10, 20), QPointF(22, 20));
    p.drawLine(QPointF(10, 23.5), QPointF(18, 23.5));
}

// dir is normalised first, so only its direction counts. The apex sits 0.35·len ahead of `tip` and
// the base 0.65·len behind it, with width 2·half. For example, smallExit passes tip (12, 7), dir
// (1, 0), len 5.5 and half 3.4: apex at x ≈ 13.9, base at x ≈ 8.4, spanning y 3.6 to 10.4.
void arrowHead(QPainter &p, QPointF tip, QPointF dir, qreal len, qreal half, const QColor &c)
{
    const qreal n = std::hypot(dir.x(), dir.y());
    dir /= n;
    const QPointF perp(-dir.y(), dir.x());
    QPolygonF poly;
    poly << tip + dir * (len * 0.35) << tip - dir * len * 0.65 + perp * half << tip - dir * len * 0.65 - perp * half;
    p.setPen(roundPen(c, 1.0));
    p.setBrush(c);
    p.drawPolygon(poly);
}

void iconRestore(QPainter &p)
{
    const QPointF c(16.5, 16);
    const qreal r = 11.5;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const qreal start = 155.0;
    p.setPen(roundPen(kWhite, 3.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    // Qt arc angles run counterclockwise from three o'clock. The arc starts at 141 degrees and
    // sweeps 300 degrees clockwise to 201 degrees, leaving a 60 degree gap on the left.
    arc.arcMoveTo(box, start - 14);
    arc.arcTo(box, start - 14, -300);
    p.drawPath(arc);
    // Arrow at the open end, pointing counter-clockwise (back in time).
    const qreal a = qDegreesToRadians(start);
    // Screen y points down, so sin is subtracted. At 155 degrees the tip is about (6.1, 11.1), and
    // (-sin a, -cos a) ≈ (-0.42, 0.91) points down-left: the counterclockwise tangent. The head's
    // base reaches back over the arc's start 14 degrees earlier.
    const QPointF tip(c.x() + r * qCos(a), c.y() - r * qSin(a));
    const QPointF dir(-qSin(a), -qCos(a));
    arrowHead(p, tip, dir, 8.5, 5.0, kWhite);
    // Clock hands.
    p.setPen(roundPen(kWhite, 2.4));
    // One hand points 6.5 px straight up and a shorter one points to the lower right.
    p.drawLine(c, c + QPointF(0, -6.5));
    p.drawLine(c, c + QPointF(4.5, 3));
}

// A round plate shaded from white to pale teal, with the same gradient as iconHelp, and a filled
// teal arrow pointing up.
void iconUpgrade(QPainter &p)
{
    QRadialGradient g(QPointF(13, 10), 20);
    g.setColorAt(0, kWhite);
    g.setColorAt(1, QColor(222, 244, 246));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    QPainterPath arrow;
    arrow.moveTo(16, 5.5);
    arrow.lineTo(25, 15);
    arrow.lineTo(19.8, 15);
    arrow.lineTo(19.8, 25.5);
    arrow.lineTo(12.2, 25.5);
    arrow.lineTo(12.2, 15);
    arrow.lineTo(7, 15);
    arrow.closeSubpath();
    p.setPen(roundPen(kTeal, 1.4));
    p.setBrush(kTeal);
    p.drawPath(arrow);
}

void iconHeadset(QPainter &p)
{
    p.setPen(roundPen(kWhite, 3.0));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree. The band starts at 8 degrees and spans 164 degrees
    // over the top, so it ends at 172 degrees and stays open below, where the ear cups sit.
    p.drawArc(QRectF(4.5, 3, 23, 24), 8 * 16, 164 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(2, 13.5, 8, 12), 3, 3);
    p.drawRoundedRect(QRectF(22, 13.5, 8, 12), 3, 3);
    p.setBrush(kTeal);
    p.drawRoundedRect(QRectF(6.5, 16, 2, 7), 1, 1);
    p.drawRoundedRect(QRectF(23.5, 16, 2, 7), 1, 1);
    p.setPen(roundPen(kWhite, 2.0));
    QPainterPath boom;
    boom.moveTo(26, 25);
    boom.quadTo(26, 29.5, 20, 29.5);
    p.drawPath(boom);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(14, 27.3, 7, 4.4), 2.2, 2.2);
}

// A cart with an open handle line, a filled white basket crossed by three teal slats, and two
// wheels.
void iconCart(QPainter &p)
{
    p.setPen(roundPen(kWhite, 2.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath handle;
    handle.moveTo(1.5, 5);
    handle.lineTo(5.5, 5);
    handle.lineTo(10, 21.5);
    handle.lineTo(26.5, 21.5);
    p.drawPath(handle);
    QPolygonF basket;
    basket << QPointF(7, 8.5) << QPointF(30, 8.5) << QPointF(27, 18) << QPointF(9.5, 18);
    p.setPen(roundPen(kWhite, 1.6));
    p.setBrush(kWhite);
    p.drawPolygon(basket);
    p.setPen(roundPen(kTeal, 1.3));
    for (qreal x : {14.0, 19.0, 24.0})
        p.drawLine(QPointF(x, 10.5), QPointF(x - 0.4, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(12, 26.5), 2.8, 2.8);
    p.drawEllipse(QPointF(24, 26.5), 2.8, 2.8);
}

void iconHelp(QPainter &p)
{
    QRadialGradient g(QPointF(13, 10), 20);
    g.setColorAt(0, kWhite);
    g.setColorAt(1, QColor(222, 244, 246));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    QPainterPath q;
    // The glyph is turned into a path on its baseline at (0, 0). Its bounding box centre is then
    // moved to (16, 16.3), so the mark is centred by its actual ink and not by font metrics.
    q.addText(0, 0, uiFont(23, true), QStringLiteral("?"));
    const QRectF b = q.boundingRect();
    q.translate(QPointF(16, 16.3) - b.center());
    p.setBrush(kTeal);
    p.drawPath(q);
}

// Buttons are 64 px tall and paint the toolbar base first, so their edges match the toolbar
// filler. Normal shows only edge separators, Hover a translucent lit card with an outline, and
// Pressed a darkened, sunken card. The icon and caption are drawn last in every state.
QImage toolbarButton(int w, const QString &caption, const Draw &icon, State s)
{
    QImage img = newImage(w, 64);
    QPainter p(&img);
    setHints(p);
    paintToolbarBase(p, QRectF(0, 0, w, 64));

    // The card is inset 1.5 px on the sides and 2.5 px at the top, leaving room for the pressed
    // state's light line below it at y 62.5.
    const QRectF card(1.5, 2.5, w - 3, 59);
    QPainterPath rr;
    rr.addRoundedRect(card, 5, 5);

    if (s == Normal) {
        // Faint separators fading out at both ends.
        QLinearGradient dark(0, 8, 0, 56);
        dark.setColorAt(0, QColor(0, 70, 78, 0));
        dark.setColorAt(0.5, QColor(0, 70, 78, 110));
        dark.setColorAt(1, QColor(0, 70, 78, 0));
        QLinearGradient light(0, 8, 0, 56);
        light.setColorAt(0, QColor(255, 255, 255, 0));
        light.setColorAt(0.5, QColor(255, 255, 255, 60));
        light.setColorAt(1, QColor(255, 255, 255, 0));
        // The dark separator is on the right column and the light one on the left, so two
        // neighbouring buttons show a dark/light pair between them. Both fade out at rows 8 and
        // 56.
        p.fillRect(QRectF(w - 1, 8, 1, 48), dark);
        p.fillRect(QRectF(0, 8, 1, 48), light);
    } else if (s == Hover) {
        QLinearGradient g(0, card.top(), 0, card.bottom());
        g.setColorAt(0, QColor(255, 255, 255, 95));
        g.setColorAt(0.5, QColor(255, 255, 255, 45));
        g.setColorAt(1, QColor(255, 255, 255, 30));
        p.fillPath(rr, g);
        QRadialGradient glow(QPointF(w / 2.0, 22), 28);
        glow.setColorAt(0, QColor(255, 255, 255, 80));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillPath(rr, glow);
        p.setPen(QPen(QColor(255, 255, 255, 190), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rr);
    } else {
        QLinearGradient g(0, card.top(), 0, card.bottom());
        g.setColorAt(0, QColor(0, 40, 46, 120));
        g.setColorAt(1, QColor(0, 40, 46, 70));
        p.fillPath(rr, g);
        // Inner shadow along the top and left edges.
        p.save();
        // Clipping to the card and stroking a copy shifted by (1, 1.5) with a 3 px pen keeps only
        // the part along the top and left edges. The rest of the shifted stroke falls outside the
        // card and is clipped away.
        p.setClipPath(rr);
        p.setPen(QPen(QColor(0, 30, 35, 110), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rr.translated(1, 1.5));
        p.restore();
        p.setPen(QPen(QColor(0, 62, 68, 200), 1));
        p.drawPath(rr);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.drawLine(QPointF(card.left() + 4, card.bottom() + 1), QPointF(card.right() - 4, card.bottom() + 1));
    }

    // When pressed, the icon and caption move 1 px right and down, so the button looks pushed in.
    const qreal d = (s == Pressed) ? 1.0 : 0.0;
    // The 32 px icon is centred horizontally and spans rows 5 to 37. For a width of 70 it starts
    // at x 19. The caption goes in rows 41 to 57 below it.
    drawWithShadow(p, QPointF((w - 32) / 2.0 + d, 5 + d), 32, icon, QColor(0, 50, 56, 120), 1.2);
    shadowText(p, QRectF(d, 41 + d, w, 16), caption, uiFont(12, true), kWhite, QColor(0, 60, 66, 150));
    p.end();
    return img;
}

// ---------------------------------------------------------------- title strip

// Title strip gradient for a 25 px strip starting at row stripTop. Pad
// spread repeats the end colours on rows outside the strip.
void paintTitleBg(QPainter &p, const QRect &whole, qreal stripTop)
{
    // For titleButton, stripTop is 2 in a 33 px image, so rows 0 and 1 repeat the top colour and
    // rows 27 to 32 repeat the bottom colour.
    QLinearGradient g(0, stripTop, 0, stripTop + 25);
    g.setColorAt(0.0, QColor(0, 116, 125));
    g.setColorAt(1.0, QColor(0, 90, 98));
    p.fillRect(whole, g);
}

enum class Glyph { Min, Max, Restore, Close };

QImage titleButton(Glyph glyph, State s)
{
    // The close button is 45 px wide and the other three are 31 px. Every button is 33 px tall.
    const int w = (glyph == Glyph::Close) ? 45 : 31;
    QImage img = newImage(w, 33);
    QPainter p(&img);
    paintTitleBg(p, img.rect(), 2);
    // Hover and pressed fills cover only these 25 rows, not the padded rows above and below.
    const QRect visible(0, 2, w, 25);
    if (glyph == Glyph::Close) {
        if (s == Hover)
            p.fillRect(visible, QColor(226, 38, 48));
        else if (s == Pressed)
            p.fillRect(visible, QColor(168, 22, 32));
    } else {
        if (s == Hover)
            p.fillRect(visible, QColor(255, 255, 255, 42));
        else if (s == Pressed)
            p.fillRect(visible, QColor(0, 0, 0, 60));
    }
    const int d = (s == Pressed) ? 1 : 0;
    const QColor ink = (s == Normal) ? QColor(236, 250, 251) : kWhite;
    // Glyphs sit on whole pixels so their 1 px strokes stay sharp. The
    // visible part is rows 2..26 and, for the close button, columns 0..31.
    const int cx = 15 + d;
    const int cy = 14 + d;
    switch (glyph) {
    case Glyph::Min:
        // An 11 px line, cx-5 through cx+5, one row below the centre.
        p.fillRect(QRect(cx - 5, cy + 1, 11, 1), ink);
        break;
    case Glyph::Max:
        p.setPen(ink);
        // A 1 px pen on a QRect strokes width + 1 pixels, so this 10 px square shows as 11×11, as
        // wide as the minimise line.
        p.drawRect(QRect(cx - 5, cy - 5, 10, 10));
        break;
    case Glyph::Restore:
        p.setPen(ink);
        // The front window strokes 9×9 pixels from cx-5 to cx+3. The back window shows only its
        // top edge at cy-5 and its right edge at cx+5, plus two 1 px stubs that tie those edges to
        // the front window.
        p.drawRect(QRect(cx - 5, cy - 3, 8, 8));
        p.drawLine(cx - 3, cy - 5, cx + 5, cy - 5);
        p.drawLine(cx + 5, cy - 5, cx + 5, cy + 3);
        p.drawLine(cx - 3, cy - 5, cx - 3, cy - 4);
        p.drawLine(cx + 4, cy + 3, cx + 5, cy + 3);
        break;
    case Glyph::Close: {
        // Only the close glyph is antialiased, since its diagonals would look jagged otherwise.
        // The +0.5 offset puts both diagonals through the centre of pixel (cx, cy), so they stay
        // symmetric.
        setHints(p);
        p.setPen(QPen(ink, 1.35, Qt::SolidLine, Qt::FlatCap));
        const QPointF c(cx + 0.5, cy + 0.5);
        p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
        p.drawLine(c + QPointF(5, -5), c + QPointF(-5, 5));
        break;
    }
    }
    p.end();
    return img;
}

// ---------------------------------------------------------------- page bar

// Page bar gradient laid out for a bar whose top is at barTop.
void paintPageBarBg(QPainter &p, int w, qreal barTop, int rows)
{
    // The 31 px gradient is anchored at barTop. pageButton passes -3, so its 25 rows show rows 3
    // to 27 of the bar, the same colours as the bar behind it.
    QLinearGradient g(0, barTop, 0, barTop + 31);
    g.setColorAt(0.0, QColor(240, 250, 252));
    g.setColorAt(0.5, QColor(222, 242, 246));
    g.setColorAt(1.0, QColor(200, 230, 237));
    p.fillRect(QRectF(0, 0, w, rows), g);
}

// --- small icons in a 14x14 box, white

void smallEye(QPainter &p, bool slashed)
{
    // The eye is an almond shape from two quadratic curves that meet at x 0.8 and 13.2, with a 2.5
    // px pupil.
    QPainterPath eye;
    eye.moveTo(0.8, 7);
    eye.quadTo(7, -0.6, 13.2, 7);
    eye.quadTo(7, 14.6, 0.8, 7);
    p.setPen(roundPen(kWhite, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(7, 7), 2.5, 2.5);
    if (slashed) {
        // Clearing a 4 px band before drawing the 1.6 px slash leaves a transparent gap on both
        // sides of it. This only erases the icon's own layer, because main reaches this function
        // only through drawWithShadow. Composition is set back to SourceOver before the slash is
        // drawn.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(roundPen(Qt::black, 4.0));
        p.drawLine(QPointF(1.5, 13), QPointF(12.5, 1));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(roundPen(kWhite, 1.6));
        p.drawLine(QPointF(1.5, 13), QPointF(12.5, 1));
    }
}

void smallRedo(QPainter &p)
{
    // Three quarters of a circle, open at the upper right, with the arrow
    // at the top pointing clockwise.
    const QRectF box(1.5, 2.5, 11, 11);
    QPainterPath arc;
    arc.arcMoveTo(box, 90);
    // The arc goes counterclockwise from the top (90 degrees) through 265 degrees and stops at 355
    // degrees, just below three o'clock. The open part is the upper right quarter.
    arc.arcTo(box, 90, 265);
    p.setPen(roundPen(kWhite, 1.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // The circle's top is at (7, 2.5). The tip point 2 px to the right and the +x direction put
    // the apex at x ≈ 10.9 on the top edge.
    arrowHead(p, QPointF(9.0, 2.5), QPointF(1, 0), 5.5, 3.0, kWhite);
}

// A page outline with a cut corner and a check mark inside it.
void smallSubmit(QPainter &p)
{
    QPainterPath paper;
    paper.moveTo(2, 0.8);
    paper.lineTo(9, 0.8);
    paper.lineTo(12, 3.8);
    paper.lineTo(12, 13.2);
    paper.lineTo(2, 13.2);
    paper.closeSubpath();
    p.setPen(roundPen(kWhite, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(paper);
    p.setPen(roundPen(kWhite, 1.9));
    p.drawPolyline(QPolygonF() << QPointF(4.5, 7.8) << QPointF(6.5, 10) << QPointF(10, 5.2));
}

// A magnifier with a minus bar. The plus variant adds the vertical bar.
void smallZoom(QPainter &p, bool plus)
{
    p.setPen(roundPen(kWhite, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(5.8, 5.8), 4.8, 4.8);
    p.setPen(roundPen(kWhite, 2.6));
    p.drawLine(QPointF(9.6, 9.6), QPointF(13, 13));
    p.setPen(roundPen(kWhite, 1.5));
    p.drawLine(QPointF(3.6, 5.8), QPointF(8.0, 5.8));
    if (plus)
        p.drawLine(QPointF(5.8, 3.6), QPointF(5.8, 8.0));
}

// The colour is a parameter because the same glyph is drawn white on the page bar buttons and teal
// on the white field icon.
void smallSearch(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 1.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(5.8, 5.8), 4.6, 4.6);
    p.setPen(roundPen(c, 2.6));
    p.drawLine(QPointF(9.4, 9.4), QPointF(12.8, 12.8));
}

// Four corner brackets, each with arms k = 4.2 px long, and four short diagonals from the corners
// in toward the centre square between 5 and 9.
void smallFullScreen(QPainter &p)
{
    p.setPen(roundPen(kWhite, 1.6));
    p.setBrush(Qt::NoBrush);
    const qreal lo = 1.0, hi = 13.0, k = 4.2;
    p.drawPolyline(QPolygonF() << QPointF(lo, lo + k) << QPointF(lo, lo) << QPointF(lo + k, lo));
    p.drawPolyline(QPolygonF() << QPointF(hi - k, lo) << QPointF(hi, lo) << QPointF(hi, lo + k));
    p.drawPolyline(QPolygonF() << QPointF(hi, hi - k) << QPointF(hi, hi) << QPointF(hi - k, hi));
    p.drawPolyline(QPolygonF() << QPointF(lo + k, hi) << QPointF(lo, hi) << QPointF(lo, hi - k));
    p.setPen(roundPen(kWhite, 1.3));
    p.drawLine(QPointF(lo + 0.8, lo + 0.8), QPointF(5, 5));
    p.drawLine(QPointF(hi - 0.8, lo + 0.8), QPointF(9, 5));
    p.drawLine(QPointF(hi - 0.8, hi - 0.8), QPointF(9, 9));
    p.drawLine(QPointF(lo + 0.8, hi - 0.8), QPointF(5, 9));
}

// An open door frame on the left with an arrow leaving to the right. The shaft ends at 11, and the
// head's base reaches back over it.
void smallExit(QPainter &p)
{
    p.setPen(roundPen(kWhite, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(7, 1) << QPointF(1, 1) << QPointF(1, 13) << QPointF(7, 13));
    p.setPen(roundPen(kWhite, 1.8));
    p.drawLine(QPointF(4.5, 7), QPointF(11, 7));
    arrowHead(p, QPointF(12, 7), QPointF(1, 0), 5.5, 3.4, kWhite);
}

// Axes along the left and bottom edges, and a rising line with a dot on each of its four vertices.
void smallTrend(QPainter &p)
{
    p.setPen(roundPen(kWhite, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(1, 0.8) << QPointF(1, 13) << QPointF(13.2, 13));
    p.setPen(roundPen(kWhite, 1.7));
    const QPolygonF line = QPolygonF() << QPointF(3.4, 9.8) << QPointF(6.2, 6.4) << QPointF(8.6, 8.4) << QPointF(12.4, 2.6);
    p.drawPolyline(line);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    for (const QPointF &at : line)
        p.drawEllipse(at, 1.5, 1.5);
}

// A calendar leaf with a circling arrow: the day's review.
void smallReview(QPainter &p)
{
    p.setPen(roundPen(kWhite, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 2.2, 12, 11), 1.6, 1.6);
    p.drawLine(QPointF(1, 5.2), QPointF(13, 5.2));
    p.drawLine(QPointF(4, 0.6), QPointF(4, 3.4));
    p.drawLine(QPointF(10, 0.6), QPointF(10, 3.4));
    p.setPen(roundPen(kWhite, 1.5));
    // The circling arrow's arc starts at 40 degrees and spans 280 degrees, leaving a gap on the
    // right. The small triangle at about (10, 7.5) is its head.
    p.drawArc(QRectF(4.2, 6.6, 5.6, 5.2), 40 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPolygon(QPolygonF() << QPointF(9.9, 6.0) << QPointF(10.6, 8.9) << QPointF(7.9, 8.2));
}

// A tray with an arrow going into it.
void smallImport(QPainter &p)
{
    // A tray open at the top, and a downward arrow whose point at y 9.6 reaches into it.
    p.setPen(roundPen(kWhite, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(1, 8.5) << QPointF(1, 13) << QPointF(13, 13) << QPointF(13, 8.5));
    p.setPen(roundPen(kWhite, 1.7));
    p.drawLine(QPointF(7, 0.8), QPointF(7, 9.4));
    p.drawPolyline(QPolygonF() << QPointF(3.8, 6.4) << QPointF(7, 9.6) << QPointF(10.2, 6.4));
}

// A ring with an X, used for the result window's close picture.
void smallClose(QPainter &p)
{
    p.setPen(roundPen(kWhite, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7, 7), 6, 6);
    p.setPen(roundPen(kWhite, 1.8));
    p.drawLine(QPointF(4.6, 4.6), QPointF(9.4, 9.4));
    p.drawLine(QPointF(9.4, 4.6), QPointF(4.6, 9.4));
}

QImage pageButton(int w, const QString &caption, const Draw &icon, State s)
{
    // The button is 25 px tall. It is painted into its own image over a copy of the page bar's
    // gradient, so it blends into the bar.
    const int h = 25;
    QImage img = newImage(w, h);
    QPainter p(&img);
    setHints(p);
    // The button sits 3 px below the top of the 31 px page bar.
    paintPageBarBg(p, w, -3, h);

    const QRectF pill(1.5, 1.5, w - 3, 21);
    // The radius is half the 21 px height, so the pill's ends are full semicircles.
    const qreal rad = pill.height() / 2.0;
    QPainterPath path;
    path.addRoundedRect(pill, rad, rad);

    // Only Normal and Hover get a drop shadow 1.2 px below the pill. It is slightly darker on
    // hover. Pressed has none, so it looks sunk into the bar.
    if (s != Pressed) {
        QPainterPath drop;
        drop.addRoundedRect(pill.translated(0, 1.2), rad, rad);
        p.fillPath(drop, QColor(0, 80, 90, s == Hover ? 70 : 55));
    }

    QLinearGradient g(0, pill.top(), 0, pill.bottom());
    QColor border;
    if (s == Normal) {
        g.setColorAt(0, QColor(38, 170, 179));
        g.setColorAt(1, QColor(0, 124, 133));
        border = QColor(0, 104, 112);
    } else if (s == Hover) {
        g.setColorAt(0, QColor(84, 204, 211));
        g.setColorAt(1, QColor(16, 156, 165));
        border = QColor(0, 122, 130);
    } else {
        g.setColorAt(0, QColor(0, 90, 98));
        g.setColorAt(1, QColor(0, 116, 125));
        border = QColor(0, 72, 79);
    }
    p.fillPath(path, g);

    if (s == Pressed) {
        p.save();
        p.setClipPath(path);
        p.setPen(QPen(QColor(0, 30, 35, 120), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path.translated(0.6, 1.4));
        p.restore();
    } else {
        // Thin highlight just inside the top edge.
        QPainterPath inner;
        // The highlight fades to clear halfway down the pill, so only the inner top edge shows it.
        inner.addRoundedRect(pill.adjusted(1, 1, -1, -1), rad - 1, rad - 1);
        QLinearGradient hl(0, pill.top(), 0, pill.bottom());
        hl.setColorAt(0, QColor(255, 255, 255, s == Hover ? 170 : 120));
        hl.setColorAt(0.5, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(hl), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(inner);
    }
    p.setPen(QPen(border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);

    const QFont f = uiFont(13, true);
    const qreal tw = QFontMetricsF(f).horizontalAdvance(caption);
    // With an empty caption the gap is 0 and only the 14 px icon is centred. For the 19 px search
    // buttons, x0 = floor(2.5) = 2.
    const qreal gap = caption.isEmpty() ? 0 : 5;
    const qreal total = 14 + gap + tw;
    const qreal d = (s == Pressed) ? 1.0 : 0.0;
    // Icon, gap and caption are centred as one group, and the start is floored to a whole pixel.
    // For example, w 80 and a 40 px caption give total 59 and x0 = floor(10.5) = 10.
    const qreal x0 = std::floor((w - total) / 2.0) + d;
    drawWithShadow(p, QPointF(x0, 5 + d), 14, icon, QColor(0, 60, 66, 130), 1.0);
    // The caption box starts right after the gap and is 2 px wider than the text advance, so
    // rounding does not clip it.
    shadowText(p, QRectF(x0 + 14 + gap, d, tw + 2, h - 1), caption, f, kWhite, QColor(0, 64, 70, 150),
               Qt::AlignLeft | Qt::AlignVCenter);
    p.end();
    return img;
}

// ---------------------------------------------------------------- others

QImage titleBackground()
{
    // With stripTop 0, the 25 px gradient fits this 25 px strip exactly.
    QImage img = newImage(400, 25);
    QPainter p(&img);
    paintTitleBg(p, img.rect(), 0);
    return img;
}

QImage toolbarBackground()
{
    // The filler uses the same 64 px base as toolbarButton, so buttons and filler meet without a
    // seam.
    QImage img = newImage(400, 64);
    QPainter p(&img);
    paintToolbarBase(p, QRectF(0, 0, 400, 64));
    return img;
}

QImage pageBarBackground()
{
    QImage img = newImage(400, 31);
    QPainter p(&img);
    // A 1 px white line on the top row and a grey-blue line on the bottom row frame the bar.
    paintPageBarBg(p, 400, 0, 31);
    p.fillRect(QRect(0, 0, 400, 1), QColor(255, 255, 255));
    p.fillRect(QRect(0, 30, 400, 1), QColor(150, 196, 205));
    return img;
}

QImage treeHeadBackground()
{
    // A 257×30 header with a soft top-to-bottom gradient, a white top row and a darker bottom row.
    QImage img = newImage(257, 30);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 30);
    g.setColorAt(0.0, QColor(248, 252, 253));
    g.setColorAt(1.0, QColor(218, 236, 240));
    p.fillRect(img.rect(), g);
    p.fillRect(QRect(0, 0, 257, 1), kWhite);
    p.fillRect(QRect(0, 29, 257, 1), QColor(164, 204, 211));
    return img;
}

QImage nodeIcon()
{
    QImage img = newImage(16, 24);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(232, 238, 249));
    // A 10x14 page with a folded corner at columns 3..12, rows 5..18, set
    // pixel by pixel so it stays sharp at this size.
    const QColor pale(170, 218, 222);
    p.fillRect(QRect(4, 6, 8, 12), kWhite);
    // Cuts the page's upper right corner back to the ground colour before the fold lines are
    // drawn.
    p.fillRect(QRect(10, 6, 2, 2), QColor(232, 238, 249));
    p.fillRect(QRect(3, 5, 7, 1), kTeal);
    p.fillRect(QRect(3, 5, 1, 14), kTeal);
    p.fillRect(QRect(3, 18, 10, 1), kTeal);
    p.fillRect(QRect(12, 8, 1, 11), kTeal);
    p.fillRect(QRect(9, 5, 1, 4), kTeal);
    p.fillRect(QRect(9, 8, 4, 1), kTeal);
    p.fillRect(QRect(10, 6, 1, 1), kTeal);
    p.fillRect(QRect(11, 7, 1, 1), kTeal);
    p.fillRect(QRect(10, 7, 1, 1), pale);
    for (int y : {10, 12, 14})
        p.fillRect(QRect(5, y, 6, 1), kTeal);
    p.fillRect(QRect(5, 16, 4, 1), kTeal);
    return img;
}

// The program's badge: a capsule and the pharmacy cross on a round plate, 46 px
// across around c. The logo and the desktop icons carry it.
void drawBadge(QPainter &p, const QPointF &c)
{
    // Layers from the bottom up: a dark shadow disc 1.2 px lower, a faint white rim of radius
    // 22.5, and a plate of radius 20 lit from its upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 60, 66, 70));
    p.drawEllipse(c + QPointF(0, 1.2), 21.5, 21.5);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(c, 22.5, 22.5);
    QRadialGradient rg(c + QPointF(-6, -8), 30);
    rg.setColorAt(0, kWhite);
    rg.setColorAt(1, QColor(214, 241, 243));
    p.setBrush(rg);
    p.drawEllipse(c, 20, 20);

    // Capsule: teal and gold halves, tilted.
    p.save();
    p.translate(c);
    p.rotate(-45);
    const QRectF cap(-15, -6.5, 30, 13);
    QPainterPath whole;
    whole.addRoundedRect(cap, 6.5, 6.5);
    QPainterPath left;
    // This rectangle covers everything left of x 0 and more than the capsule's height.
    // Intersecting with it gives the left half and subtracting it gives the right half, split
    // exactly at the centre.
    left.addRect(QRectF(-16, -8, 16, 16));
    p.setBrush(QColor(0, 60, 66, 60));
    // The capsule's shadow is drawn first, offset down and right, so both halves cover it.
    p.drawPath(whole.translated(0.8, 1.2));
    p.setBrush(kTeal);
    p.drawPath(whole.intersected(left));
    QLinearGradient gg(0, -6.5, 0, 6.5);
    gg.setColorAt(0, kGoldLight);
    gg.setColorAt(1, QColor(255, 176, 30));
    p.setBrush(gg);
    p.drawPath(whole.subtracted(left));
    p.setPen(roundPen(QColor(255, 255, 255, 150), 1.6));
    p.drawLine(QPointF(-10, -3.3), QPointF(-3, -3.3));
    p.drawLine(QPointF(3.5, -3.3), QPointF(10, -3.3));
    p.restore();

    // Small plus: the pharmacy cross.
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    // Both bars are centred on (c.x + 8.5, c.y + 9.5), which puts the cross on the plate's lower
    // right, clear of the capsule.
    p.drawRoundedRect(QRectF(c.x() + 4.5, c.y() + 8.2, 8, 2.6), 0.8, 0.8);
    p.drawRoundedRect(QRectF(c.x() + 7.2, c.y() + 5.5, 2.6, 8), 0.8, 0.8);
}

// The desktop icon: the badge alone on a clear ground, scaled to size.
QImage appIcon(int size)
{
    // Unlike newImage, the ground is transparent, as the icon files need.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    setHints(p);
    // The badge is laid out on a 48 unit canvas and scaled to the requested size. At 16 px the
    // scale is 1/3, and at 256 px it is about 5.33.
    p.scale(size / 48.0, size / 48.0);
    drawBadge(p, QPointF(24, 23.5));
    return img;
}

// The icons keep their clear ground, so they are written here and not flattened.
void saveIcons()
{
    // Writes one icon per size into hicolor/<size>x<size>/apps folders, creating each folder
    // first. A failed mkpath or a failed save is reported and counted, and the loop goes on with
    // the next size.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = gOutDir + QStringLiteral("/icons/hicolor/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder) || !appIcon(size).save(folder + QStringLiteral("/kaivora.png"), "PNG")) {
            std::fprintf(stderr, "make_artwork: cannot write the icons in %s\n", qPrintable(folder));
            ++gFailures;
        }
    }
    // The program's own window icon.
    if (!appIcon(256).save(gOutDir + QStringLiteral("/icons/kaivora.png"), "PNG"))
        ++gFailures;
}

QImage logo()
{
    // The logo is 206×56 and is drawn over the toolbar base, shifted so it matches the toolbar
    // behind it.
    const int w = 206, h = 56;
    QImage img = newImage(w, h);
    QPainter p(&img);
    setHints(p);
    // Assumed to sit vertically centred on the 64 px toolbar.
    paintToolbarBase(p, QRectF(0, -4, w, 64));

    drawBadge(p, QPointF(28, 28));

    const QFont big = uiFont(26, true);
    const QFont small = uiFont(12, false);
    const qreal x = 58;
    p.setFont(big);
    p.setPen(QColor(0, 60, 66, 140));
    // The dark copy one row lower is the shadow of the name. Both share baseline 31, and a faint
    // rule is drawn under them at row 36.
    p.drawText(QPointF(x, 31 + 1), QStringLiteral("Kaivora"));
    p.setPen(kWhite);
    p.drawText(QPointF(x, 31), QStringLiteral("Kaivora"));
    p.fillRect(QRectF(x + 1, 36, 140, 1), QColor(255, 255, 255, 90));
    shadowText(p, QRectF(x, 37, w - x, 16), QStringLiteral("主管药师 · 考试宝典"), small, QColor(226, 248, 250),
               QColor(0, 60, 66, 120), Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// Background of the backup and restore windows: the field's label on the left, a
// shield with the bank's disk, and the note on when to back up and restore.
QImage backupBackground()
{
    // The picture is 401×200: a soft gradient with a 3 px teal band on top, a right-aligned label
    // in the box from x 8 to 90, and a note panel below.
    const int w = 401, h = 200;
    QImage img = newImage(w, h);
    QPainter p(&img);
    setHints(p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(250, 253, 253));
    g.setColorAt(1.0, QColor(224, 241, 243));
    p.fillRect(img.rect(), g);
    p.fillRect(QRect(0, 0, w, 3), kTeal);

    p.setPen(QColor(0, 70, 76));
    p.setFont(uiFont(13, true));
    p.drawText(QRectF(8, 33, 82, 21), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("数据备份文件"));

    // Note panel under the field.
    const QRectF panel(16, 72, w - 32, 90);
    p.setPen(QPen(QColor(160, 206, 211), 1));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(panel, 5, 5);
    // The teal disc is centred 30 px into the panel at its mid height (x 46, y 117). The 32 px
    // disk icon is placed 16 px up and left of that point, so it sits centred on the disc.
    const QPointF badge(panel.left() + 30, panel.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawEllipse(badge, 21, 21);
    drawWithShadow(p, badge - QPointF(16, 16), 32, iconDisk, QColor(0, 60, 66, 90));
    p.setPen(QColor(60, 78, 80));
    p.setFont(uiFont(12, false));
    // The note wraps inside the panel, starting 56 px in, to the right of the disc.
    p.drawText(panel.adjusted(56, 10, -12, -10), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("提示：重装操作系统或重装本软件之前，请先备份数据；"
                              "重装完成后，再用“数据还原”恢复备份，"
                              "您的答题记录、收藏和错题等重要数据就不会丢失。"));
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    // Runs before the QGuiApplication is constructed. The font and the output folder are only set
    // up once the application exists.
    PictureTool::prepareHeadless();
    QGuiApplication app(argc, argv);
    // A status of 0 or more means main should end at once with that status. A negative status
    // means go on, with gOutDir now set.
    if (const int status = PictureTool::outputFolder(argc, argv, "make_artwork", "tp", gOutDir); status >= 0)
        return status;
    PictureTool::ensureFont("make_artwork");

    // Every picture button of the practice window comes from the one picture table;
    // only the drawing of its icon is this tool's own.
    const std::map<std::string, Draw> icons{
        {"kstk", iconBooks},      {"wdsc", iconStar},       {"rjdh", iconDialogue},
        {"mnkc", iconExamPaper},  {"cttk", iconWrongBook},  {"sjbf", iconDisk},
        {"sjhy", iconRestore},    {"rjsj", iconUpgrade},    {"zxkf", iconHeadset},
        {"zxsc", iconCart},       {"sybz", iconHelp},
        {"xsda", [](QPainter &p) { smallEye(p, false); }},
        {"ycda", [](QPainter &p) { smallEye(p, true); }},
        {"cxdt", smallRedo},      {"tjsj", smallSubmit},
        {"da", [](QPainter &p) { smallZoom(p, true); }},
        {"xiao", [](QPainter &p) { smallZoom(p, false); }},
        {"qpxs", smallFullScreen}, {"ckxs", smallExit},
        {"xxjl", smallTrend},
        // The glyphs of the page bar, drawn large for the toolbar.
        {"mrfx", [](QPainter &p) { p.translate(1, 1); p.scale(2.15, 2.15); smallReview(p); }},
        {"drst", [](QPainter &p) { p.translate(1, 1); p.scale(2.15, 2.15); smallImport(p); }},
    };
    // Title bar entries pick their glyph by stem through glyphs.at, which also throws for an
    // unlisted stem.
    const std::map<std::string, Glyph> glyphs{
        {"MinBtn", Glyph::Min}, {"MaxBtn", Glyph::Max}, {"resBtn", Glyph::Restore}, {"CloseBtn", Glyph::Close}};
    const State states[] = {Normal, Hover, Pressed};
    // files(entry) gives three names indexed like states: Normal, Hover, Pressed.
    for (const PictureTable::Entry &entry : PictureTable::kEntries) {
        const auto files = PictureTable::files(entry);
        const QString caption = QString::fromUtf8(entry.caption);
        for (int k = 0; k < 3; ++k) {
            // A state that shows another state's file has no picture of its own.
            if (k > 0 && files[k] == files[0])
                continue;
            // Drops the first four characters, the "/tp/" prefix, because save adds that folder
            // itself. For example, "/tp/x.bmp" becomes "x.bmp".
            const QString name = QString::fromStdString(files[k]).mid(int(std::strlen("/tp/")));
            QImage picture;
            switch (entry.bar) {
            case PictureTable::Bar::Title:
                picture = titleButton(glyphs.at(entry.stem), states[k]);
                break;
            case PictureTable::Bar::Toolbar:
                picture = toolbarButton(entry.width, caption, icons.at(entry.stem), states[k]);
                break;
            case PictureTable::Bar::PageBar:
                picture = pageButton(entry.width, caption, icons.at(entry.stem), states[k]);
                break;
            }
            save(picture, name);
        }
    }

    // The search field's picture where the page bar has no room for the field, and its icon.
    const Draw searchGlyph = [](QPainter &p) { smallSearch(p, kWhite); };
    // Three search pictures, ss-1.bmp to ss-3.bmp, for Normal, Hover and Pressed: 19 px wide with
    // no caption, so only the glyph is centred.
    for (int k = 0; k < 3; ++k)
        save(pageButton(19, QString(), searchGlyph, states[k]), QStringLiteral("ss-%1.bmp").arg(k + 1));
    // Unlike the buttons, the field icon has a white ground. The 1.5 px shift keeps the glyph and
    // its pen inside the 16 px square.
    QImage fieldIcon = newImage(16, 16);
    fieldIcon.fill(Qt::white);
    {
        QPainter p(&fieldIcon);
        setHints(p);
        p.translate(1.5, 1.5);
        smallSearch(p, kTeal);
    }
    save(fieldIcon, QStringLiteral("ss-icon.bmp"));

    // The close picture of the result window, in the style of the page bar.
    const ResultPictures::Picture &close = ResultPictures::kClose;
    // The three names are listed in the same order as states, so index k pairs each file with its
    // state.
    const char *closeFiles[] = {close.normal, close.hover, close.pressed};
    for (int k = 0; k < 3; ++k)
        save(pageButton(close.width, QString::fromUtf8(close.caption), smallClose, states[k]), QString::fromLatin1(closeFiles[k]));

    save(titleBackground(), QStringLiteral("title-bg.jpg"));
    save(toolbarBackground(), QStringLiteral("toolbar-bg.jpg"));
    save(logo(), QStringLiteral("logo.jpg"));
    save(pageBarBackground(), QStringLiteral("pagebar-bg.jpg"));
    save(treeHeadBackground(), QStringLiteral("treehead-bg.jpg"));
    save(nodeIcon(), QStringLiteral("node.bmp"));
    save(backupBackground(), QStringLiteral("sjbf-bg.jpg"));
    // The icons are written last, outside the tp folder. Their failures add to the same count as
    // the pictures.
    saveIcons();

    // Exit status is 1 if any picture or icon failed to write, and 0 otherwise.
    return gFailures ? 1 : 0;
}
