/*
 * Draws the application's icons and login pictures with QPainter, at whatever size the target
 * rectangle has. Most icons join a glyph, one shape in one colour, with a frame that puts a disc,
 * a tile, a faint circle or a state badge around it. Small templates fix the colour and glyph at
 * compile time and open a Unit, so each combination becomes a plain function taking a painter and
 * a rectangle. The Painter constants at the end name these functions for the picture table. The
 * login pictures paint in the target's own coordinates instead.
 */
#include "RessourcesArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <initializer_list>

namespace artwork {

namespace {

// Every drawing works in a 100 x 100 box mapped onto the target rectangle.
struct Unit
{
    // Saving comes first so that the destructor can undo the mapping along with the pens, brushes
    // and modes set since. For a 48 x 48 target at (10, 20), the box's middle (50, 50) lands on
    // (34, 44). A target that is not square stretches the drawing.
    Unit(QPainter &p, const QRectF &r) : p(p)
    {
        p.save();
        p.translate(r.topLeft());
        p.scale(r.width() / 100.0, r.height() / 100.0);
    }
    ~Unit() { p.restore(); }
    // Only a reference: the painter has to outlive the Unit.
    QPainter &p;
};

// The width is in box units and scales with the picture: 12 becomes 5.76 pixels on a 48 pixel
// icon. The round caps reach half the width beyond the end points, so glyphs keep that much room
// at their edges.
QPen line(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Clears the brush as well, since a frame leaves its own brush set and would otherwise fill curves
// and circles that should stay hollow.
void stroke(QPainter &p, const QColor &c, qreal w)
{
    p.setPen(line(c, w));
    p.setBrush(Qt::NoBrush);
}

// A closed outline through the given corners.
QPainterPath closedPath(std::initializer_list<QPointF> corners)
{
    // The polygon alone leaves the path open; closing it joins the last corner to the first.
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

// The counterpart of stroke(): without NoPen, an outline left from earlier would make the shape
// thicker.
void fill(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

// ---- Glyphs, drawn in one colour ----------------------------------------

using Glyph = void (*)(QPainter &, const QColor &);

void gExclamation(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(44, 22, 12, 40), 6, 6);
    p.drawEllipse(QPointF(50, 75), 7, 7);
}

void gCross(QPainter &p, const QColor &c)
{
    stroke(p, c, 12);
    p.drawLine(QPointF(32, 32), QPointF(68, 68));
    p.drawLine(QPointF(68, 32), QPointF(32, 68));
}

// One polyline and not two lines, so that the corner gets a proper round join.
void gCheck(QPainter &p, const QColor &c)
{
    stroke(p, c, 12);
    p.drawPolyline(QPolygonF({QPointF(28, 52), QPointF(44, 68), QPointF(73, 35)}));
}

void gInfo(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawEllipse(QPointF(50, 28), 7.5, 7.5);
    p.drawRoundedRect(QRectF(43.5, 42, 13, 36), 5, 5);
}

// The hook is an open curve drawn with the pen, the dot a filled circle, hence the change from
// stroke() to fill() halfway.
void gQuestion(QPainter &p, const QColor &c)
{
    stroke(p, c, 11);
    QPainterPath path;
    path.moveTo(35, 38);
    path.cubicTo(35, 20, 65, 20, 65, 37);
    path.cubicTo(65, 48, 50, 49, 50, 60);
    p.drawPath(path);
    fill(p, c);
    p.drawEllipse(QPointF(50, 76), 7, 7);
}

void gPlus(QPainter &p, const QColor &c)
{
    stroke(p, c, 12);
    p.drawLine(QPointF(50, 28), QPointF(50, 72));
    p.drawLine(QPointF(28, 50), QPointF(72, 50));
}

void gMinus(QPainter &p, const QColor &c)
{
    stroke(p, c, 12);
    p.drawLine(QPointF(28, 50), QPointF(72, 50));
}

void gEllipsis(QPainter &p, const QColor &c)
{
    fill(p, c);
    for (qreal x : {30.0, 50.0, 70.0})
        p.drawEllipse(QPointF(x, 50), 7, 7);
}

void gPencil(QPainter &p, const QColor &c)
{
    // Saved here because the frame around may have its own scale, which has to come back unchanged
    // after the rotation.
    p.save();
    // The pencil is laid out flat around the origin and then turned by 45 degrees
    // counter-clockwise. Its point at (32, 0) ends near (73, 27), at the upper right.
    p.translate(50, 50);
    p.rotate(-45);
    fill(p, c);
    p.drawRoundedRect(QRectF(-28, -8, 44, 16), 2, 2);
    p.drawPolygon(QPolygonF({QPointF(19, -8), QPointF(32, 0), QPointF(19, 8)}));
    p.drawRoundedRect(QRectF(-38, -8, 7, 16), 3, 3);
    p.restore();
}

void gTrash(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(26, 26, 48, 8), 3, 3);
    p.drawRoundedRect(QRectF(42, 19, 16, 9), 3, 3);
    QPainterPath body = closedPath({{31, 38}, {69, 38}, {65, 80}, {35, 80}});
    p.drawPath(body);
    // DestinationOut removes what is already painted, the frame under the glyph included, so the
    // slots become transparent where the target has an alpha channel. Only the alpha of the pen
    // counts here; its black is never seen.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    stroke(p, Qt::black, 4);
    for (qreal x : {42.0, 50.0, 58.0})
        p.drawLine(QPointF(x, 46), QPointF(x, 72));
    // Back to normal painting, or whatever is drawn next in this state would erase too.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The front leaf is slanted and starts two units below the back one; that gap keeps them apart
// although both have the same colour.
void gFolderOpen(QPainter &p, const QColor &c)
{
    fill(p, c);
    QPainterPath back = closedPath({{20, 30}, {40, 30}, {46, 36}, {76, 36}, {76, 46}, {20, 46}});
    p.drawPath(back);
    QPainterPath front = closedPath({{26, 48}, {84, 48}, {74, 76}, {16, 76}});
    p.drawPath(front);
}

void gFolder(QPainter &p, const QColor &c)
{
    fill(p, c);
    QPainterPath path = closedPath({{18, 28}, {40, 28}, {47, 35}, {82, 35}, {82, 76}, {18, 76}});
    p.drawPath(path);
}

void gPrinter(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRect(QRectF(34, 20, 32, 16));
    p.drawRoundedRect(QRectF(18, 38, 64, 28), 6, 6);
    p.drawRect(QRectF(34, 58, 32, 24));
    // Cuts the two text lines out of the sheet, the second one shorter.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    stroke(p, Qt::black, 3.5);
    p.drawLine(QPointF(40, 66), QPointF(60, 66));
    p.drawLine(QPointF(40, 73), QPointF(54, 73));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void gCog(QPainter &p, const QColor &c)
{
    fill(p, c);
    QPainterPath gear;
    const int teeth = 8;
    // Sixteen steps of 22.5 degrees, in turn on the outer and the inner radius, make eight teeth.
    // Step 0 runs from -11.25 to 11.25 degrees at radius 34, step 1 from 11.25 to 33.75 at radius
    // 26.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = (i - 0.5) * M_PI / teeth;
        const qreal a1 = (i + 0.5) * M_PI / teeth;
        const qreal r = (i % 2 == 0) ? 34 : 26;
        const QPointF p0(50 + r * std::cos(a0), 50 + r * std::sin(a0));
        const QPointF p1(50 + r * std::cos(a1), 50 + r * std::sin(a1));
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 50), 11, 11);
    // The hole is taken out of the path, not erased from the picture, so the frame's colour stays
    // visible through it.
    p.drawPath(gear.subtracted(hole));
}

void gGrid(QPainter &p, const QColor &c)
{
    fill(p, c);
    // Rows start at 24, 43 and 62, each 14 high, which leaves gaps of 5. Each has a narrow cell
    // and a wide one.
    for (int row = 0; row < 3; ++row) {
        p.drawRoundedRect(QRectF(20, 24 + row * 19, 14, 14), 3, 3);
        p.drawRoundedRect(QRectF(39, 24 + row * 19, 41, 14), 3, 3);
    }
}

void gMagnifier(QPainter &p, const QColor &c)
{
    stroke(p, c, 10);
    p.drawEllipse(QPointF(44, 44), 19, 19);
    stroke(p, c, 13);
    p.drawLine(QPointF(59, 59), QPointF(76, 76));
}

void gListSearch(QPainter &p, const QColor &c)
{
    stroke(p, c, 7);
    // The first line runs the full width; the other two stop at 46 to leave room for the lens.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(18, 28 + i * 16), QPointF(i == 0 ? 78 : 46, 28 + i * 16));
    stroke(p, c, 7);
    p.drawEllipse(QPointF(62, 60), 12, 12);
    stroke(p, c, 9);
    p.drawLine(QPointF(71, 69), QPointF(82, 80));
}

void gEnvelope(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(18, 28, 64, 46), 5, 5);
    // Cuts the flap's fold out of the solid envelope.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    stroke(p, Qt::black, 5);
    p.drawPolyline(QPolygonF({QPointF(22, 33), QPointF(50, 55), QPointF(78, 33)}));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void gBarcode(QPainter &p, const QColor &c)
{
    fill(p, c);
    // Widths of the bars from left to right. They add up to 39 and the ten gaps to 22, so the code
    // spans 20 to 81. The loop's count of 11 has to follow the length of this list.
    const qreal widths[] = {4, 2, 6, 2, 3, 5, 2, 4, 2, 6, 3};
    qreal x = 20;
    for (int i = 0; i < 11; ++i) {
        p.drawRect(QRectF(x, 26, widths[i], 48));
        x += widths[i] + 2.2;
    }
}

void gChevronLeft(QPainter &p, const QColor &c)
{
    stroke(p, c, 12);
    p.drawPolyline(QPolygonF({QPointF(60, 26), QPointF(36, 50), QPointF(60, 74)}));
}

// The left chevron mirrored about x = 50; the up and down pair mirrors about y = 50 in the same
// way.
void gChevronRight(QPainter &p, const QColor &c)
{
    stroke(p, c, 12);
    p.drawPolyline(QPolygonF({QPointF(40, 26), QPointF(64, 50), QPointF(40, 74)}));
}

void gChevronUp(QPainter &p, const QColor &c)
{
    stroke(p, c, 12);
    p.drawPolyline(QPolygonF({QPointF(26, 60), QPointF(50, 36), QPointF(74, 60)}));
}

void gChevronDown(QPainter &p, const QColor &c)
{
    stroke(p, c, 12);
    p.drawPolyline(QPolygonF({QPointF(26, 40), QPointF(50, 64), QPointF(74, 40)}));
}

// Draws an arrow pointing up around the origin and turns it by the angle, in degrees clockwise: 0
// is up, 180 down, -90 left.
void gArrow(QPainter &p, const QColor &c, qreal angle)
{
    p.save();
    p.translate(50, 50);
    p.rotate(angle);
    stroke(p, c, 11);
    p.drawLine(QPointF(0, 26), QPointF(0, -20));
    p.drawPolyline(QPolygonF({QPointF(-20, -4), QPointF(0, -25), QPointF(20, -4)}));
    p.restore();
}

void gArrowUp(QPainter &p, const QColor &c)
{
    gArrow(p, c, 0);
}

void gArrowDown(QPainter &p, const QColor &c)
{
    gArrow(p, c, 180);
}

void gArrowLeft(QPainter &p, const QColor &c)
{
    gArrow(p, c, -90);
}

// A handwritten stroke made of four joined curves, with a thinner line beneath it to sign on.
void gSignature(QPainter &p, const QColor &c)
{
    stroke(p, c, 6);
    QPainterPath path;
    path.moveTo(18, 62);
    path.cubicTo(26, 30, 34, 28, 34, 48);
    path.cubicTo(34, 68, 44, 62, 50, 44);
    path.cubicTo(54, 34, 58, 60, 64, 56);
    path.cubicTo(70, 52, 74, 44, 82, 46);
    p.drawPath(path);
    stroke(p, c, 4);
    p.drawLine(QPointF(18, 76), QPointF(82, 76));
}

void gEraser(QPainter &p, const QColor &c)
{
    p.save();
    p.translate(50, 52);
    p.rotate(-40);
    fill(p, c);
    p.drawRoundedRect(QRectF(-30, -14, 60, 28), 5, 5);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // Here the alpha matters: 150 of 255 takes away about 59 percent, so this end of the eraser
    // stays as a paler part and is not cut out entirely.
    fill(p, QColor(0, 0, 0, 150));
    p.drawRect(QRectF(-30, -14, 22, 28));
    // Brings back the untilted box, so the line below is drawn level.
    p.restore();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    stroke(p, c, 4);
    p.drawLine(QPointF(20, 82), QPointF(80, 82));
}

void gHandset(QPainter &p, const QColor &c)
{
    fill(p, c);
    QPainterPath path;
    path.moveTo(30, 20);
    path.lineTo(40, 20);
    path.lineTo(46, 36);
    path.lineTo(38, 43);
    path.cubicTo(43, 53, 48, 58, 58, 63);
    path.lineTo(65, 55);
    path.lineTo(80, 61);
    path.lineTo(80, 71);
    path.cubicTo(80, 77, 75, 81, 69, 80);
    path.cubicTo(43, 77, 23, 57, 20, 31);
    // Ends on the starting point (30, 20), so the outline is closed without a further call.
    path.cubicTo(20, 25, 24, 20, 30, 20);
    p.drawPath(path);
}

void gPin(QPainter &p, const QColor &c)
{
    fill(p, c);
    QPainterPath path;
    path.moveTo(50, 86);
    path.cubicTo(34, 64, 24, 52, 24, 40);
    // Starts at the left end of the circle, exactly where the curve before stopped, and runs
    // clockwise over the top to (76, 40). Other angles would add a joining line.
    path.arcTo(QRectF(24, 14, 52, 52), 180, -180);
    path.cubicTo(76, 52, 66, 64, 50, 86);
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 40), 10, 10);
    p.drawPath(path.subtracted(hole));
}

// A sheet with its top right corner cut off. gNewDocument() and gInvoice() start from it and cut
// their marks into it.
void gDocument(QPainter &p, const QColor &c)
{
    fill(p, c);
    QPainterPath doc = closedPath({{26, 16}, {60, 16}, {76, 32}, {76, 84}, {26, 84}});
    p.drawPath(doc);
}

void gNewDocument(QPainter &p, const QColor &c)
{
    gDocument(p, c);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    stroke(p, Qt::black, 8);
    p.drawLine(QPointF(51, 40), QPointF(51, 68));
    p.drawLine(QPointF(37, 54), QPointF(65, 54));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void gInvoice(QPainter &p, const QColor &c)
{
    gDocument(p, c);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    stroke(p, Qt::black, 5);
    // Lines at 42, 54 and 66; the last stops at 52, like a short closing line.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(35, 42 + i * 12), QPointF(i == 2 ? 52 : 66, 42 + i * 12));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void gClipboard(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(24, 20, 52, 66), 6, 6);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    stroke(p, Qt::black, 5);
    p.drawPolyline(QPolygonF({QPointF(34, 46), QPointF(39, 51), QPointF(47, 42)}));
    p.drawLine(QPointF(53, 47), QPointF(67, 47));
    p.drawPolyline(QPolygonF({QPointF(34, 64), QPointF(39, 69), QPointF(47, 60)}));
    p.drawLine(QPointF(53, 65), QPointF(67, 65));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The ticks and lines left a pen and no brush, so the fill is set again before the clip is
    // drawn over the top edge.
    fill(p, c);
    p.drawRoundedRect(QRectF(38, 13, 24, 14), 4, 4);
}

void gFunnel(QPainter &p, const QColor &c)
{
    fill(p, c);
    QPainterPath path = closedPath({{18, 22}, {82, 22}, {57, 52}, {57, 78}, {43, 70}, {43, 52}});
    p.drawPath(path);
}

void gPower(QPainter &p, const QColor &c)
{
    stroke(p, c, 10);
    p.drawArc(QRectF(22, 24, 56, 56), 125 * 16, -250 * 16);
    p.drawLine(QPointF(50, 16), QPointF(50, 50));
}

void gHome(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawPolygon(QPolygonF({QPointF(50, 16), QPointF(86, 48), QPointF(14, 48)}));
    p.drawRect(QRectF(24, 46, 52, 36));
    // The door is cut with the brush that drew the walls; an opaque colour removes it fully.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.drawRoundedRect(QRectF(43, 58, 14, 24), 2, 2);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void gEye(QPainter &p, const QColor &c)
{
    fill(p, c);
    QPainterPath eye;
    eye.moveTo(12, 50);
    eye.quadTo(50, 10, 88, 50);
    eye.quadTo(50, 90, 12, 50);
    QPainterPath iris;
    iris.addEllipse(QPointF(50, 50), 15, 15);
    QPainterPath pupil;
    pupil.addEllipse(QPointF(50, 50), 7, 7);
    // Taking out the iris and adding back the smaller pupil leaves a clear ring from radius 7 to
    // 15 in a single path, through which the frame shows.
    p.drawPath(eye.subtracted(iris).united(pupil));
}

void gDevice(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(30, 12, 40, 76), 8, 8);
    // Screen and button are cut out of the solid body.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.drawRect(QRectF(35, 22, 30, 50));
    p.drawEllipse(QPointF(50, 80), 3.5, 3.5);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void gTruck(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(10, 28, 50, 38), 3, 3);
    QPainterPath cab = closedPath({{63, 38}, {78, 38}, {90, 52}, {90, 66}, {63, 66}});
    p.drawPath(cab);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.drawPolygon(QPolygonF({QPointF(68, 43), QPointF(76, 43), QPointF(83, 52), QPointF(68, 52)}));
    // Each wheel is first cleared to radius 10 and later drawn at radius 7, so a clear ring of 3
    // parts it from the body.
    p.drawEllipse(QPointF(28, 70), 10, 10);
    p.drawEllipse(QPointF(75, 70), 10, 10);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    fill(p, c);
    p.drawEllipse(QPointF(28, 70), 7, 7);
    p.drawEllipse(QPointF(75, 70), 7, 7);
}

// Top, left and right face are separate polygons; the gaps between them stand for the edges, as
// one colour allows no shading.
void gBox(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawPolygon(QPolygonF({QPointF(50, 14), QPointF(84, 28), QPointF(50, 42), QPointF(16, 28)}));
    p.drawPolygon(QPolygonF({QPointF(14, 33), QPointF(47, 47), QPointF(47, 88), QPointF(14, 73)}));
    p.drawPolygon(QPolygonF({QPointF(86, 33), QPointF(53, 47), QPointF(53, 88), QPointF(86, 73)}));
}

void gFlag(QPainter &p, const QColor &c)
{
    stroke(p, c, 7);
    p.drawLine(QPointF(28, 14), QPointF(28, 88));
    fill(p, c);
    QPainterPath flag;
    flag.moveTo(31, 18);
    flag.cubicTo(46, 10, 58, 28, 78, 20);
    flag.lineTo(78, 52);
    // The lower edge repeats the upper curve 32 units further down, in the opposite direction, so
    // the cloth has the same height all along.
    flag.cubicTo(58, 60, 46, 42, 31, 50);
    flag.closeSubpath();
    p.drawPath(flag);
}

void gCheckeredFlag(QPainter &p, const QColor &c)
{
    stroke(p, c, 7);
    p.drawLine(QPointF(26, 14), QPointF(26, 88));
    fill(p, c);
    // Cells of 10 x 9, filled where row plus column is even: ten of the twenty. Together they
    // cover 50 x 36, the very rectangle outlined afterwards.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            if ((row + col) % 2 == 0)
                p.drawRect(QRectF(30 + col * 10, 16 + row * 9, 10, 9));
    stroke(p, c, 2.5);
    p.drawRect(QRectF(30, 16, 50, 36));
}

void gPallet(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(20, 20, 28, 24), 2, 2);
    p.drawRoundedRect(QRectF(52, 20, 28, 24), 2, 2);
    p.drawRoundedRect(QRectF(34, 46, 32, 18), 2, 2);
    p.drawRect(QRectF(12, 68, 76, 7));
    // Three feet between the deck at 68 and the runner at 85.
    for (qreal x : {14.0, 46.0, 78.0})
        p.drawRect(QRectF(x, 75, 8, 10));
    p.drawRect(QRectF(12, 85, 76, 5));
}

void gCamera(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(14, 30, 72, 50), 8, 8);
    p.drawRoundedRect(QRectF(36, 22, 28, 12), 3, 3);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // Clears a circle of 17 for the lens, which is drawn at 10 afterwards, as with the truck's
    // wheels.
    p.drawEllipse(QPointF(50, 55), 17, 17);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    fill(p, c);
    p.drawEllipse(QPointF(50, 55), 10, 10);
}

void gClock(QPainter &p, const QColor &c)
{
    stroke(p, c, 8);
    p.drawEllipse(QPointF(50, 50), 32, 32);
    p.drawPolyline(QPolygonF({QPointF(50, 30), QPointF(50, 52), QPointF(64, 60)}));
}

void gHourglass(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(26, 14, 48, 7), 3, 3);
    p.drawRoundedRect(QRectF(26, 79, 48, 7), 3, 3);
    stroke(p, c, 6);
    QPainterPath glass;
    // Down the right wall and back up the left one; the waist at y = 50 is only 4 wide, from 48 to
    // 52.
    glass.moveTo(31, 21);
    glass.lineTo(69, 21);
    glass.cubicTo(69, 40, 52, 44, 52, 50);
    glass.cubicTo(52, 56, 69, 60, 69, 79);
    glass.lineTo(31, 79);
    glass.cubicTo(31, 60, 48, 56, 48, 50);
    glass.cubicTo(48, 44, 31, 40, 31, 21);
    p.drawPath(glass);
    fill(p, c);
    p.drawPolygon(QPolygonF({QPointF(38, 76), QPointF(62, 76), QPointF(50, 62)}));
}

// Draws a head and shoulders around a point, with all distances multiplied by s. At (50, 52) with
// 1.15 the head's middle lies at y = 52 - 18.4 = 33.6.
void gPerson(QPainter &p, const QColor &c, QPointF at, qreal s)
{
    fill(p, c);
    p.drawEllipse(QPointF(at.x(), at.y() - 16 * s), 11 * s, 11 * s);
    QPainterPath body;
    body.moveTo(at.x() - 22 * s, at.y() + 26 * s);
    body.cubicTo(at.x() - 22 * s, at.y() - 2 * s, at.x() + 22 * s, at.y() - 2 * s, at.x() + 22 * s,
                 at.y() + 26 * s);
    body.closeSubpath();
    p.drawPath(body);
}

void gPeople(QPainter &p, const QColor &c)
{
    QColor back = c;
    // The person behind keeps 65 percent of the colour's own alpha and is painted first, so the
    // front one covers it where they overlap.
    back.setAlphaF(c.alphaF() * 0.65);
    gPerson(p, back, QPointF(64, 50), 0.85);
    gPerson(p, c, QPointF(42, 54), 1.0);
}

void gPersonAction(QPainter &p, const QColor &c)
{
    gPerson(p, c, QPointF(40, 54), 1.0);
    fill(p, c);
    p.drawPolygon(QPolygonF({QPointF(74, 22), QPointF(62, 48), QPointF(71, 48), QPointF(66, 74),
                             QPointF(84, 42), QPointF(74, 42), QPointF(80, 22)}));
}

void gStaff(QPainter &p, const QColor &c)
{
    gPerson(p, c, QPointF(50, 52), 1.15);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    fill(p, Qt::black);
    // The tie, cut out of the chest.
    p.drawPolygon(QPolygonF({QPointF(50, 56), QPointF(45, 64), QPointF(50, 82), QPointF(55, 64)}));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void gChart(QPainter &p, const QColor &c)
{
    fill(p, c);
    // The three bars differ in height but all end at 82, just above the base line.
    p.drawRoundedRect(QRectF(20, 52, 14, 30), 2, 2);
    p.drawRoundedRect(QRectF(43, 30, 14, 52), 2, 2);
    p.drawRoundedRect(QRectF(66, 42, 14, 40), 2, 2);
    p.drawRect(QRectF(14, 84, 72, 4));
}

void gBell(QPainter &p, const QColor &c)
{
    fill(p, c);
    QPainterPath bell;
    bell.moveTo(20, 72);
    bell.cubicTo(28, 62, 28, 56, 28, 46);
    bell.cubicTo(28, 30, 38, 22, 50, 22);
    bell.cubicTo(62, 22, 72, 30, 72, 46);
    bell.cubicTo(72, 56, 72, 62, 80, 72);
    bell.closeSubpath();
    p.drawPath(bell);
    p.drawEllipse(QPointF(50, 79), 8, 8);
    p.drawEllipse(QPointF(50, 19), 5, 5);
}

void gCalendar(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(16, 22, 68, 62), 7, 7);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // Clears the page below the header strip; the eight day squares are then drawn into it.
    p.drawRect(QRectF(22, 40, 56, 38));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    fill(p, c);
    p.drawRoundedRect(QRectF(30, 14, 8, 16), 3, 3);
    p.drawRoundedRect(QRectF(62, 14, 8, 16), 3, 3);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(27 + col * 12, 46 + row * 14, 8, 8));
}

void gDisk(QPainter &p, const QColor &c)
{
    fill(p, c);
    QPainterPath disk = closedPath({{18, 18}, {70, 18}, {82, 30}, {82, 82}, {18, 82}});
    QPainterPath cut;
    cut.addRect(QRectF(30, 18, 32, 20));
    cut.addRoundedRect(QRectF(28, 52, 44, 30), 3, 3);
    // Shutter slot and label are removed from the path, so the frame's colour shows there. The
    // small slider is added back inside the slot.
    p.drawPath(disk.subtracted(cut));
    p.drawRect(QRectF(50, 22, 8, 13));
}

void gSparkle(QPainter &p, const QColor &c)
{
    fill(p, c);
    // Four curves between the tips, each with the centre as its control point, which pulls the
    // sides inward and gives the star its thin rays.
    auto star = [&](QPointF at, qreal r) {
        QPainterPath s;
        s.moveTo(at.x(), at.y() - r);
        s.quadTo(at.x(), at.y(), at.x() + r, at.y());
        s.quadTo(at.x(), at.y(), at.x(), at.y() + r);
        s.quadTo(at.x(), at.y(), at.x() - r, at.y());
        s.quadTo(at.x(), at.y(), at.x(), at.y() - r);
        p.drawPath(s);
    };
    star(QPointF(42, 56), 30);
    star(QPointF(74, 26), 14);
}

void gRoute(QPainter &p, const QColor &c)
{
    stroke(p, c, 7);
    QPainterPath route;
    route.moveTo(22, 80);
    route.cubicTo(40, 80, 26, 56, 46, 56);
    route.cubicTo(62, 56, 58, 40, 64, 36);
    // Replaces only the pen with a dashed one. The empty brush from stroke() stays in force;
    // without it the route would be filled as an area.
    p.setPen(QPen(c, 7, Qt::DashLine, Qt::RoundCap));
    p.drawPath(route);
    fill(p, c);
    p.drawEllipse(QPointF(22, 80), 7, 7);
    p.save();
    // Draws the whole pin glyph at half size. Its tip (50, 86) comes to (71, 45), near the end of
    // the route.
    p.translate(46, 2);
    p.scale(0.5, 0.5);
    gPin(p, c);
    p.restore();
}

void gInto(QPainter &p, const QColor &c)
{
    stroke(p, c, 8);
    p.drawPolyline(QPolygonF({QPointF(56, 18), QPointF(80, 18), QPointF(80, 82), QPointF(56, 82)}));
    p.drawLine(QPointF(18, 50), QPointF(62, 50));
    p.drawPolyline(QPolygonF({QPointF(46, 34), QPointF(62, 50), QPointF(46, 66)}));
}

// The bracket of gInto() mirrored to the left side, with the arrow still pointing right and so
// leading out of it.
void gOutOf(QPainter &p, const QColor &c)
{
    stroke(p, c, 8);
    p.drawPolyline(QPolygonF({QPointF(44, 18), QPointF(20, 18), QPointF(20, 82), QPointF(44, 82)}));
    p.drawLine(QPointF(38, 50), QPointF(82, 50));
    p.drawPolyline(QPolygonF({QPointF(66, 34), QPointF(82, 50), QPointF(66, 66)}));
}

// ---- Frames ----------------------------------------------------------------

QColor rgb(quint32 v)
{
    // fromRgb() ignores the top byte, so a six-digit palette value such as 0xD64541 comes out
    // fully opaque.
    return QColor::fromRgb(v);
}

// A round badge with a soft top light, the glyph in white.
void disc(QPainter &p, quint32 colour, Glyph glyph)
{
    const QColor base = rgb(colour);
    // The gradient's centre lies above the middle of the disc, which makes the light seem to come
    // from the top.
    QRadialGradient g(QPointF(50, 30), 70);
    g.setColorAt(0, base.lighter(118));
    g.setColorAt(1, base.darker(108));
    p.setPen(Qt::NoPen);
    // A faint shadow, painted first and two units lower, so only its bottom rim remains visible
    // under the disc.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(50, 52), 46, 46);
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    glyph(p, Qt::white);
}

// A rounded tile, as a small app icon.
void tile(QPainter &p, quint32 colour, Glyph glyph, qreal glyphScale = 0.72)
{
    const QColor base = rgb(colour);
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, base.lighter(112));
    g.setColorAt(1, base.darker(110));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawRoundedRect(QRectF(4, 6, 92, 92), 22, 22);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 22, 22);
    p.save();
    // Move, scale, move back: this shrinks the glyph about the middle of the box. With 0.72, x =
    // 20 becomes 50 - 0.72 * 30 = 28.4, while 50 stays in place.
    p.translate(50, 50);
    p.scale(glyphScale, glyphScale);
    p.translate(-50, -50);
    glyph(p, Qt::white);
    p.restore();
}

// A plain glyph in one colour on nothing.
void bare(QPainter &p, quint32 colour, Glyph glyph)
{
    glyph(p, rgb(colour));
}

// White glyph on a faint dark disc, readable on the action bar and on white.
void toolbar(QPainter &p, Glyph glyph)
{
    p.setPen(Qt::NoPen);
    // Partly transparent, so the surface below shows through while the white glyph still has
    // something dark behind it.
    p.setBrush(QColor(20, 16, 60, 70));
    p.drawEllipse(QPointF(50, 50), 48, 48);
    p.save();
    p.translate(50, 50);
    p.scale(0.78, 0.78);
    p.translate(-50, -50);
    glyph(p, Qt::white);
    p.restore();
}

// A picture with a small state badge at its bottom right.
void withBadge(QPainter &p, Glyph main, quint32 mainColour, quint32 badgeColour, Glyph badge)
{
    p.save();
    // Shrinks the main glyph towards the top left, its right edge from 100 to 88, to make room for
    // the badge.
    p.translate(2, 0);
    p.scale(0.86, 0.86);
    main(p, rgb(mainColour));
    p.restore();
    // The white ring separates the badge from a picture that may have a similar colour.
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(rgb(badgeColour));
    p.drawEllipse(QPointF(74, 74), 22, 22);
    p.save();
    // Places the middle of the badge glyph at (74, 74) and draws it at 0.4, so its box spans 54 to
    // 94, within the circle's 52 to 96.
    p.translate(74, 74);
    p.scale(0.4, 0.4);
    p.translate(-50, -50);
    badge(p, Qt::white);
    p.restore();
}

// Palette of the drawings.
constexpr quint32 Red = 0xD64541, Amber = 0xF0A030, Blue = 0x3A8DDE, Purple = 0x5B4E9E,
                  Violet = 0x8475AE, Green = 0x5DAE3C, Teal = 0x1F9AA6, Orange = 0xEE7C32,
                  Slate = 0x4A5568, Grey = 0x9AA0A6, Indigo = 0x3D3580, Pink = 0xC2467C,
                  Brown = 0xA4724A;

// Colour and glyph are template arguments, so each use yields a function of its own that needs no
// captured state.
template<quint32 C, Glyph G>
void discOf(QPainter &p, const QRectF &r)
{
    // The Unit needs a name: an unnamed one would be destroyed at the end of this line, and the
    // drawing would land unscaled.
    Unit u(p, r);
    disc(p, C, G);
}

template<quint32 C, Glyph G>
void tileOf(QPainter &p, const QRectF &r)
{
    Unit u(p, r);
    tile(p, C, G);
}

template<quint32 C, Glyph G>
void bareOf(QPainter &p, const QRectF &r)
{
    Unit u(p, r);
    bare(p, C, G);
}

template<Glyph G>
void toolbarOf(QPainter &p, const QRectF &r)
{
    Unit u(p, r);
    toolbar(p, G);
}

// The arguments go picture glyph, picture colour, badge colour, badge glyph; the two colours stand
// side by side and are easily swapped.
template<Glyph G, quint32 C, quint32 B, Glyph BG>
void badgeOf(QPainter &p, const QRectF &r)
{
    Unit u(p, r);
    withBadge(p, G, C, B, BG);
}

void gErase(QPainter &p, const QColor &c)
{
    // A text field with a clearing cross.
    stroke(p, c, 7);
    p.drawRoundedRect(QRectF(14, 30, 72, 40), 8, 8);
    p.drawLine(QPointF(56, 42), QPointF(72, 58));
    p.drawLine(QPointF(72, 42), QPointF(56, 58));
}

void gPlay(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawPolygon(QPolygonF({QPointF(36, 24), QPointF(78, 50), QPointF(36, 76)}));
}

void gStop(QPainter &p, const QColor &c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(28, 28, 44, 44), 5, 5);
}

// Lets a picture without content be called like the others, with no test for an absent function.
void none(QPainter &, const QRectF &) { }

// Gives waitFrame(), which also wants the lit dot, the two-argument form of the other drawings.
void waitMovieFrame0(QPainter &p, const QRectF &r)
{
    waitFrame(p, r, 0);
}

void loginBackground(QPainter &p, const QRectF &r, quint32 top, quint32 bottom)
{
    // The login frame waits for this picture. Top to bottom, each line is
    // one colour: several times quicker to fill than a slanted gradient.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, rgb(top));
    g.setColorAt(1, rgb(bottom));
    p.fillRect(r, g);
    // Soft shapes of light, as roads seen from above. So faint that their
    // edges show no steps unsmoothed, and unsmoothed they draw in a fraction
    // of the time.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    // Both radii come from the width, so the shape stays a circle at any proportion. On 480 x 800
    // it is centred at (432, 96) with radius 264.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.9, r.top() + r.height() * 0.12), r.width() * 0.55,
                  r.width() * 0.55);
    p.setBrush(QColor(255, 255, 255, 12));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.05, r.bottom() - r.height() * 0.08), r.width() * 0.7,
                  r.width() * 0.7);
    // The width follows the picture, 5.76 at 480 wide, but never drops below 2, so the dashes stay
    // visible on small targets.
    QPen road(QColor(255, 255, 255, 28), qMax(2.0, r.width() * 0.012), Qt::DashLine, Qt::RoundCap);
    p.setPen(road);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    // Starts and ends 10 units outside the rectangle, so the road seems to run on past both edges.
    path.moveTo(r.left() - 10, r.top() + r.height() * 0.78);
    path.cubicTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.62, r.left() + r.width() * 0.55,
                 r.top() + r.height() * 0.95, r.right() + 10, r.top() + r.height() * 0.7);
    p.drawPath(path);
}

void loginBackgroundSaaSArt(QPainter &p, const QRectF &r)
{
    loginBackground(p, r, 0x6A5BC0, 0x2A2366);
}

void loginBackgroundV14Art(QPainter &p, const QRectF &r)
{
    loginBackground(p, r, 0x2B8FA6, 0x18385C);
}

void loginBandArt(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255, 235));
    g.setColorAt(1, QColor(240, 238, 250, 235));
    p.fillRect(r, g);
    // A green line along the bottom edge. Its 3 units are in the target's coordinates and do not
    // grow with the band.
    p.fillRect(QRectF(r.left(), r.bottom() - 3, r.width(), 3), rgb(0x97D700));
}

void loginLogoArt(QPainter &p, const QRectF &r)
{
    // Emblem at the left, the name beside it.
    const qreal h = r.height();
    const QRectF emblem(r.left(), r.top(), h, h);
    // tileOf() undoes its own mapping on return, so the text below is placed in the target's
    // coordinates again.
    tileOf<Purple, gTruck>(p, emblem);
    QFont name(QStringLiteral("DejaVu Sans"));
    name.setBold(true);
    // 33 pixels at a height of 72. The lower bound of 8 keeps the size valid when the picture is
    // tiny.
    name.setPixelSize(qMax(8, int(h * 0.46)));
    p.setPen(Qt::white);
    p.setFont(name);
    // At 240 x 72 the text starts 82.8 from the left and has 157.2 of width. At 72 x 72 the width
    // would be -10.8, which ends the function before any text is drawn.
    const QRectF text(r.left() + h * 1.15, r.top(), r.width() - h * 1.15, h * 0.62);
    // Squeezed to its emblem (a square), the name has no room; its fonts
    // would only be loaded to draw outside the picture.
    if (text.width() <= 0)
        return;
    p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Trelmo"));
    QFont tag(QStringLiteral("DejaVu Sans"));
    tag.setPixelSize(qMax(6, int(h * 0.22)));
    p.setFont(tag);
    p.setPen(QColor(255, 255, 255, 210));
    // Begins at 64 percent of the height, just under the name's box, which ends at 62 percent.
    p.drawText(QRectF(text.left() + 2, r.top() + h * 0.64, text.width(), h * 0.36), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("TMS Mobilit\u00e9"));
}

} // namespace

// Draws five dots in a ring with one of them lit. Raising lit by one moves the light one dot
// clockwise, and any run of whole numbers works, as it wraps at five.
void waitFrame(QPainter &p, const QRectF &r, int lit)
{
    Unit u(p, r);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // Dot 0 is at the top, as y grows downwards and the angle starts at -90 degrees; each
        // further dot is 72 degrees clockwise.
        const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
        const QPointF at(50 + 28 * std::cos(a), 50 + 28 * std::sin(a));
        // The second remainder is needed because % keeps the sign in C++. With lit 0 and dot 1, -1
        // % 5 is -1, which becomes 4: the dot lit longest ago.
        const int age = ((lit - i) % 5 + 5) % 5; // 0: lit, then fading behind it
        QColor c = age == 0 ? rgb(0x9FCF67) : rgb(0xABABAB);
        // Ages 1 to 4 give an alpha of 0.85, 0.70, 0.55 and 0.40, a tail that fades behind the
        // light.
        if (age != 0)
            c.setAlphaF(1.0 - age * 0.15);
        p.setBrush(c);
        p.drawEllipse(at, age == 0 ? 11 : 8, age == 0 ? 11 : 8);
    }
}

// Message boxes
const Painter alert = discOf<Amber, gExclamation>;
const Painter cancel = discOf<Red, gCross>;
const Painter clear = discOf<Grey, gMinus>;
const Painter help = discOf<Purple, gQuestion>;
const Painter info = discOf<Blue, gInfo>;
const Painter more = discOf<Teal, gEllipsis>;
const Painter save = discOf<Green, gDisk>;
const Painter add = discOf<Green, gPlus>;
const Painter remove = discOf<Red, gTrash>;
const Painter edit = discOf<Orange, gPencil>;

// Action popup entries and field buttons
const Painter open = tileOf<Blue, gFolderOpen>;
// The bin of remove in the tile frame, which marks popup entries and buttons off from the round
// message badges.
const Painter deleteEntry = tileOf<Red, gTrash>;
const Painter process = tileOf<Purple, gCog>;
const Painter print = tileOf<Slate, gPrinter>;
const Painter model = tileOf<Teal, gGrid>;
const Painter lookup = tileOf<Orange, gListSearch>;
const Painter mail = tileOf<Pink, gEnvelope>;
const Painter parcelScan = tileOf<Brown, gBarcode>;
const Painter fieldInfo = tileOf<Violet, gInfo>;
const Painter dayBefore = bareOf<Purple, gChevronLeft>;
const Painter dayAfter = bareOf<Purple, gChevronRight>;
const Painter signature = tileOf<Indigo, gSignature>;
const Painter erase48 = bareOf<Grey, gEraser>;
// The tile draws its glyph at 0.72, so the eraser is smaller here than in erase48, where it fills
// the box.
const Painter erase48On = tileOf<Red, gEraser>;
const Painter close = discOf<Slate, gCross>;

// List cells
const Painter phone = tileOf<Green, gHandset>;
const Painter map = tileOf<Red, gPin>;
const Painter unknown = discOf<Grey, gQuestion>;

// Login
const Painter loginBackgroundSaaS = loginBackgroundSaaSArt;
const Painter loginBackgroundV14 = loginBackgroundV14Art;
const Painter loginBand = loginBandArt;
const Painter loginLogo = loginLogoArt;

// Home tiles
const Painter tileTracking = tileOf<Blue, gRoute>;
const Painter tileOrders = tileOf<Orange, gClipboard>;
const Painter tileInvoices = tileOf<Green, gInvoice>;
const Painter tileThirdParties = tileOf<Teal, gPeople>;
const Painter tileStaff = tileOf<Purple, gStaff>;
const Painter tileHome = tileOf<Indigo, gHome>;
const Painter tileDashboard = tileOf<Pink, gChart>;
const Painter tileNotifications = tileOf<Amber, gBell>;
const Painter tileThirdPartyActions = tileOf<Violet, gPersonAction>;
const Painter tileStaffTime = tileOf<Slate, gCalendar>;
const Painter tilePda = tileOf<Brown, gDevice>;
const Painter tileBarcode = tileOf<Red, gBarcode>;

// Mission steps
const Painter loadTruck = badgeOf<gTruck, Slate, Green, gArrowDown>;
const Painter unloadTruck = badgeOf<gTruck, Slate, Orange, gArrowUp>;
const Painter startTruck = badgeOf<gTruck, Slate, Blue, gPlay>;
const Painter stopTruck = badgeOf<gTruck, Slate, Red, gStop>;
const Painter stepFlag = bareOf<Orange, gFlag>;
const Painter finishFlag = bareOf<Slate, gCheckeredFlag>;
const Painter into = bareOf<Green, gInto>;
const Painter outOf = bareOf<Orange, gOutOf>;

// Parcels
const Painter parcel = bareOf<Brown, gBox>;
// The variants keep the brown box, so that a parcel's state is read from the badge alone.
const Painter parcelOk = badgeOf<gBox, Brown, Green, gCheck>;
const Painter parcelError = badgeOf<gBox, Brown, Red, gCross>;
const Painter parcelPatch = badgeOf<gBox, Brown, Amber, gExclamation>;
const Painter parcelView = badgeOf<gBox, Brown, Blue, gEye>;
const Painter pallet = bareOf<Brown, gPallet>;

// Waiting and loading
const Painter waitMovie = waitMovieFrame0;
const Painter waiting = bareOf<Grey, gClock>;
const Painter loading = bareOf<Blue, gHourglass>;
const Painter loaded = discOf<Green, gCheck>;
const Painter error = discOf<Red, gExclamation>;
const Painter nothing = none;

// Toolbar and navigation
const Painter search = toolbarOf<gMagnifier>;
const Painter newRecord = toolbarOf<gNewDocument>;
const Painter eraseText = toolbarOf<gErase>;
const Painter garbage = toolbarOf<gTrash>;
const Painter filter = toolbarOf<gFunnel>;
const Painter shutdown = toolbarOf<gPower>;
const Painter home = toolbarOf<gHome>;
const Painter view = toolbarOf<gEye>;
const Painter pda = toolbarOf<gDevice>;
// The same function as info; the drawing does not depend on a size, so none is fixed here.
const Painter info48 = discOf<Blue, gInfo>;
const Painter up = toolbarOf<gChevronUp>;
const Painter down = toolbarOf<gChevronDown>;
const Painter arrowUp = toolbarOf<gArrowUp>;
const Painter arrowDown = toolbarOf<gArrowDown>;
const Painter navigateLeft = toolbarOf<gArrowLeft>;
const Painter browse = toolbarOf<gFolder>;
const Painter photo = toolbarOf<gCamera>;
const Painter gloss = toolbarOf<gSparkle>;

} // namespace artwork
