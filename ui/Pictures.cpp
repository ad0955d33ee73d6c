// The program's pictures, drawn on a 16-unit grid at any size.

#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QPixmap Blank(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// Draws on a 16-unit grid scaled to the picture's size.
struct Canvas {
  // At size 32 one grid unit is 2 pixels, so a 0.9-unit pen draws 1.8 pixels wide. The pixmap must
  // outlive this painter.
  explicit Canvas(QPixmap &pixmap) : painter(&pixmap) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixmap.width() / 16.0, pixmap.height() / 16.0);
  }
  QPainter painter;
};
} // namespace

QPixmap TubesPicture(int size, QColor left, QColor middle, QColor right) {
  QPixmap pixmap = Blank(size);
  Canvas c(pixmap);
  c.painter.setPen(QPen(QColor(0, 128, 0), 0.9));
  const QColor colours[] = {left, middle, right};
  // Tops at 1.5, 4.5 and 7.5 make each tube three units shorter than its left neighbour, while all
  // three share the same base.
  const double tops[] = {1.5, 4.5, 7.5};
  for (int i = 0; i < 3; ++i) {
    // x runs 1.2, 6.0 and 10.8; with a 3.6-unit width the right tube ends at 14.4, inside the
    // 16-unit grid.
    const double x = 1.2 + i * 4.8;
    QPainterPath tube;
    tube.moveTo(x, tops[i]);
    tube.lineTo(x, 13.5);
    // The half circle on the 3.6-unit square from y 12 runs from the left side down through y 15.6
    // to the right side, giving the round base.
    tube.arcTo(QRectF(x, 12, 3.6, 3.6), 180, 180);
    tube.lineTo(x + 3.6, tops[i]);
    tube.closeSubpath();
    c.painter.setBrush(colours[i]);
    c.painter.drawPath(tube);
  }
  return pixmap;
}

QPixmap ProgramPicture(int size) { return TubesPicture(size, Qt::yellow, Qt::cyan, Qt::magenta); }

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48})
    icon.addPixmap(ProgramPicture(size));
  return icon;
}

QPixmap RiskPicture(int size) {
  QPixmap pixmap = Blank(size);
  Canvas c(pixmap);
  QPainter &p = c.painter;
  // Document behind.
  p.setPen(QPen(Qt::darkGray, 0.6));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 0.8, 8, 10));
  p.setPen(QPen(Qt::gray, 0.6));
  for (double y = 3; y < 9; y += 2)
    p.drawLine(QPointF(8, y), QPointF(13, y));
  // Gauge.
  p.setPen(QPen(Qt::black, 0.6));
  p.setBrush(QColor(230, 230, 230));
  // Angles are in sixteenths of a degree, so this draws the upper half of a circle centred at
  // (11.5, 12), which is where the red needle starts.
  p.drawPie(QRectF(7.5, 8, 8, 8), 0, 180 * 16);
  p.setPen(QPen(Qt::red, 0.8));
  p.drawLine(QPointF(11.5, 12), QPointF(14, 9.5));
  // Clock.
  p.setPen(QPen(Qt::black, 0.6));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(0.5, 0.5, 5, 5));
  p.drawLine(QPointF(3, 3), QPointF(3, 1.5));
  p.drawLine(QPointF(3, 3), QPointF(4.3, 3));
  // Test tube with red liquid.
  QPainterPath tube;
  tube.moveTo(2, 6.5);
  tube.lineTo(2, 14);
  // This path is never closed, so the outline has no line across the tube's mouth, while the brush
  // still fills it.
  tube.arcTo(QRectF(2, 12.5, 3.5, 3.2), 180, 180);
  tube.lineTo(5.5, 6.5);
  p.setBrush(Qt::white);
  p.drawPath(tube);
  // The liquid is inset 0.3 units from the glass and starts at y 10, so only the lower part shows
  // red; fillPath draws no outline.
  QPainterPath liquid;
  liquid.moveTo(2.3, 10);
  liquid.lineTo(2.3, 14);
  liquid.arcTo(QRectF(2.3, 12.7, 2.9, 2.8), 180, 180);
  liquid.lineTo(5.2, 10);
  liquid.closeSubpath();
  p.fillPath(liquid, Qt::red);
  return pixmap;
}

QPixmap OpenBookPicture(int size) {
  QPixmap pixmap = Blank(size);
  Canvas c(pixmap);
  QPainter &p = c.painter;
  p.setPen(QPen(QColor(0, 0, 128), 0.7));
  p.setBrush(Qt::white);
  QPainterPath left, right;
  left.moveTo(8, 4);
  left.cubicTo(6, 2.5, 3, 2.5, 1, 3.5);
  left.lineTo(1, 13);
  left.cubicTo(3, 12, 6, 12, 8, 13.5);
  left.closeSubpath();
  right.moveTo(8, 4);
  right.cubicTo(10, 2.5, 13, 2.5, 15, 3.5);
  right.lineTo(15, 13);
  right.cubicTo(13, 12, 10, 12, 8, 13.5);
  right.closeSubpath();
  p.drawPath(left);
  p.drawPath(right);
  p.setPen(QPen(Qt::gray, 0.5));
  // Lines fall at y 5.5, 7.3, 9.1 and 10.9, four per page, each 0.3 lower at its spine end.
  for (double y = 5.5; y < 11.5; y += 1.8) {
    p.drawLine(QPointF(2.5, y), QPointF(6.8, y + 0.3));
    p.drawLine(QPointF(9.2, y + 0.3), QPointF(13.5, y));
  }
  return pixmap;
}

QPixmap BulbPicture(int size) {
  QPixmap pixmap = Blank(size);
  Canvas c(pixmap);
  QPainter &p = c.painter;
  p.setPen(QPen(QColor(128, 96, 0), 0.7));
  p.setBrush(QColor(255, 230, 0));
  p.drawEllipse(QRectF(3.5, 0.8, 9, 9));
  p.drawRect(QRectF(6, 9, 4, 2));
  p.setBrush(Qt::gray);
  p.drawRect(QRectF(6, 11, 4, 3));
  p.setPen(QPen(Qt::darkGray, 0.6));
  p.drawLine(QPointF(6, 12.5), QPointF(10, 12.5));
  p.setBrush(Qt::darkGray);
  p.drawRect(QRectF(7, 14, 2, 1.2));
  return pixmap;
}

QPixmap DoorPicture(int size) {
  QPixmap pixmap = Blank(size);
  Canvas c(pixmap);
  QPainter &p = c.painter;
  p.setPen(QPen(Qt::black, 0.7));
  p.setBrush(QColor(160, 100, 40));
  p.drawRect(QRectF(2, 1, 8, 14));
  p.setBrush(QColor(40, 40, 40));
  p.drawPolygon(QPolygonF({QPointF(2, 1), QPointF(6, 2.5), QPointF(6, 15.5), QPointF(2, 15)}));
  p.setPen(QPen(QColor(0, 150, 0), 1.6));
  p.drawLine(QPointF(5, 8), QPointF(13.5, 8));
  p.setBrush(QColor(0, 150, 0));
  // The arrowhead is drawn without a pen so that the 1.6-unit shaft pen does not blunt its tip;
  // the shaft ends at 13.5, inside the head.
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({QPointF(15.5, 8), QPointF(12, 5), QPointF(12, 11)}));
  return pixmap;
}

QPixmap HeadPicture(int size) {
  QPixmap pixmap = Blank(size);
  Canvas c(pixmap);
  QPainter &p = c.painter;
  // Unlike the other pictures, the whole grid is filled, so this one has no transparent
  // background.
  p.fillRect(QRectF(0, 0, 16, 16), Qt::red);
  p.setPen(QPen(QColor(128, 96, 0), 0.6));
  p.setBrush(Qt::yellow);
  p.drawEllipse(QRectF(3, 2, 10, 11));
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(5.5, 5.5, 1.5, 1.5));
  p.drawEllipse(QRectF(9, 5.5, 1.5, 1.5));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 0.7));
  // The arc from 200 to 340 degrees is the lower part of the ellipse, which forms the mouth.
  p.drawArc(QRectF(5.5, 6.5, 5, 4), 200 * 16, 140 * 16);
  return pixmap;
}

QPixmap FlagPicture(int size) {
  QPixmap pixmap = Blank(size);
  Canvas c(pixmap);
  QPainter &p = c.painter;
  p.setPen(QPen(Qt::black, 0.8));
  p.drawLine(QPointF(1.5, 1), QPointF(1.5, 15.5));
  const QColor quarters[4] = {Qt::red, QColor(0, 170, 0), QColor(0, 90, 255), Qt::yellow};
  // Each right cell sits one unit lower than its left neighbour, which gives the waved look.
  const QRectF cells[4] = {{2, 1.5, 6, 4.5}, {8, 2.5, 6.5, 4.5}, {2, 6, 6, 4.5}, {8, 7, 6.5, 4.5}};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    QPainterPath wave;
    const QRectF &r = cells[i];
    wave.moveTo(r.topLeft());
    // Control points one unit above each edge bow the top and bottom alike upward by half a unit
    // at the middle.
    wave.quadTo(QPointF(r.center().x(), r.top() - 1), r.topRight());
    wave.lineTo(r.bottomRight());
    wave.quadTo(QPointF(r.center().x(), r.bottom() - 1), r.bottomLeft());
    wave.closeSubpath();
    p.fillPath(wave, quarters[i]);
  }
  return pixmap;
}
