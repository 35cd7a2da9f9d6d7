// Skin images of the editor's preview panel: the handle sheet of the dashed
// crop and watermark frames, and the logo of the audio-only view.
#include "tools/skingen/SkinTable.h"

#include <QPainterPath>

namespace {

const QColor kAccent(146, 52, 255);

// A 6 by 6 handle: white border, accent inside.
void handle(QPainter& p, int x, int y)
{
    p.fillRect(QRect(x, y, 6, 6), Qt::white);
    p.fillRect(QRect(x + 1, y + 1, 4, 4), kAccent);
}

// The sheet is cut at pixel offsets (6 by 6 handles at the corners and edge
// centres, a 16 by 16 centre piece), so it is painted one to one.
void borderSheet(QPainter& p, const QRectF&, int)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y : {0, 11, 22})
        for (int x : {0, 11, 22})
            if (x != 11 || y != 11)
                handle(p, x, y);
    // Centre cross at (6, 6), 16 by 16: white bars with a dark edge.
    p.fillRect(QRect(13, 6, 2, 16), QColor(0, 0, 0, 160));
    p.fillRect(QRect(6, 13, 16, 2), QColor(0, 0, 0, 160));
    p.fillRect(QRect(13, 7, 2, 14), Qt::white);
    p.fillRect(QRect(7, 13, 14, 2), Qt::white);
}

// A beamed pair of notes inside a soft ring.
void audioLogo(QPainter& p, const QRectF& r, int)
{
    const QPointF c = r.center();
    p.setPen(QPen(QColor(146, 52, 255, 110), 3));
    p.setBrush(QColor(40, 38, 52));
    p.drawEllipse(c, r.width() / 2 - 3, r.height() / 2 - 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 214, 214));
    const double s = r.width() / 100.0;
    p.drawEllipse(QPointF(c.x() - 16 * s, c.y() + 18 * s), 9 * s, 7 * s);
    p.drawEllipse(QPointF(c.x() + 16 * s, c.y() + 12 * s), 9 * s, 7 * s);
    p.drawRect(QRectF(c.x() - 9 * s, c.y() - 22 * s, 3 * s, 40 * s));
    p.drawRect(QRectF(c.x() + 23 * s, c.y() - 28 * s, 3 * s, 40 * s));
    QPainterPath beam;
    beam.moveTo(c.x() - 9 * s, c.y() - 22 * s);
    beam.lineTo(c.x() + 26 * s, c.y() - 28 * s);
    beam.lineTo(c.x() + 26 * s, c.y() - 20 * s);
    beam.lineTo(c.x() - 9 * s, c.y() - 14 * s);
    beam.closeSubpath();
    p.drawPath(beam);
}

} // namespace

SKIN_AREA(editor_preview)
{
    std::vector<SkinImage> images;
    images.push_back({"/VEditSource/bg_border_line.png", SkinImage::Icon, QSize(28, 28), borderSheet, true});
    images.push_back({"/image/PlayDlg/bg_audio.png", SkinImage::Icon, QSize(100, 100), audioLogo});
    return images;
}
