// Skin images of the skinned toolkit B: message box and its buttons.
#include "tools/skingen/SkinPaint.h"
#include "tools/skingen/SkinTable.h"

SKIN_AREA(toolkit_b)
{
    std::vector<SkinImage> images;

    // Message box: its logical size is the box's minimum (margins 8, title
    // bar 22, button bar 50); the box stretches it with 58-pixel corners.
    images.push_back({"/pic/bg_msg.png", SkinImage::NineGrid, QSize(275, 170),
                      [](QPainter& p, const QRectF& r, int) { SkinPaint::panel(p, r, 8, 22, 50); }});

    // Answer buttons: one 80 by 26 frame, nine-grid stretched to the text.
    images.push_back({"/pic/btn_common.png", SkinImage::StateStrip, QSize(80, 26),
                      [](QPainter& p, const QRectF& r, int state) { SkinPaint::buttonFace(p, r, state); }});

    // Close button in the title bar's left corner.
    images.push_back(
        {"/pic/btn_close.png", SkinImage::StateStrip, QSize(16, 16), [](QPainter& p, const QRectF& r, int state) {
             const QRectF disc = r.adjusted(1, 1, -1, -1);
             QColor glyph(170, 168, 186);
             if (state == 1) {
                 SkinPaint::roundBadge(p, disc, QColor(214, 72, 72));
                 glyph = Qt::white;
             } else if (state == 2) {
                 SkinPaint::roundBadge(p, disc, QColor(160, 48, 48));
                 glyph = QColor(240, 220, 220);
             } else if (state == 3) {
                 glyph = QColor(78, 77, 90);
             }
             SkinPaint::cross(p, r.adjusted(5, 5, -5, -5), glyph, 1.6);
         }});

    // Message icons, 40 by 40.
    images.push_back({"/pic/warning.png", SkinImage::Icon, QSize(40, 40), [](QPainter& p, const QRectF& r, int) {
                          SkinPaint::warningTriangle(p, r.adjusted(1, 2, -1, 0), QColor(240, 170, 40),
                                                     QColor(40, 30, 20));
                      }});
    images.push_back({"/pic/Success.png", SkinImage::Icon, QSize(40, 40), [](QPainter& p, const QRectF& r, int) {
                          SkinPaint::roundBadge(p, r.adjusted(2, 2, -2, -2), QColor(58, 168, 92));
                          SkinPaint::tick(p, r.adjusted(11, 13, -11, -13), Qt::white, 3.2);
                      }});
    images.push_back({"/pic/error.png", SkinImage::Icon, QSize(40, 40), [](QPainter& p, const QRectF& r, int) {
                          SkinPaint::roundBadge(p, r.adjusted(2, 2, -2, -2), QColor(206, 62, 62));
                          SkinPaint::cross(p, r.adjusted(13, 13, -13, -13), Qt::white, 3.2);
                      }});
    return images;
}
