#include "toolkit_b/controls/QBQBaseProgress.h"

#include "toolkit_b/controls/QBaseImageDraw.h"

#include <QConicalGradient>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <cmath>

class QBQBaseProgressPrivate
{
public:
    QImage* bottom = nullptr;
    QImage* top = nullptr;
    int imageWidth = 0;
    int imageHeight = 0;
    QBQBaseProgress::ProgressPolicy policy = QBQBaseProgress::Horizontal;
    double minimum = 0.0;
    double maximum = 100.0;
    double value = 0.0;
    bool capsOn = true;
    int capLength = -1;
    int startOffset = 0;
    int endOffset = 0;
    double nullPosition = 90.0;
    QBQBaseProgress::BarStyle barStyle = QBQBaseProgress::Donut;
    double outlinePenWidth = 1.0;
    double dataPenWidth = 1.0;
    QVector<QPair<double, QColor>> dataColours;
    bool rebuildBrush = false;
    QString format = QStringLiteral("%p%");
    int decimals = 1;
    int textAlignment = Qt::AlignCenter;
    float textOffsetX = 0;
    float textOffsetY = 0;
    int textFlags = 2;
    int updateInterval = 0;
    bool repaintPending = false;
    QElapsedTimer lastRepaint;
    QTimer* timer = nullptr;
};

QBQBaseProgress::QBQBaseProgress(QWidget* parent)
    : QWidget(parent)
    , d(new QBQBaseProgressPrivate)
{
    d->lastRepaint.start();
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE6, 0xE6, 0xE6));
    p.setColor(QPalette::Highlight, QColor(0x06, 0xB0, 0x25));
    p.setColor(QPalette::Base, QColor(0x06, 0xB0, 0x25, 0));
    p.setColor(QPalette::AlternateBase, QColor(0xFF, 0x00, 0x00, 0));
    setPalette(p);
    setAttribute(Qt::WA_TranslucentBackground);
}

QBQBaseProgress::~QBQBaseProgress()
{
    delete d->bottom;
    delete d->top;
    delete d;
}

void QBQBaseProgress::setProgressPolicy(ProgressPolicy policy)
{
    d->policy = policy;
    update();
}

QBQBaseProgress::ProgressPolicy QBQBaseProgress::progressPolicy() const
{
    return d->policy;
}

void QBQBaseProgress::setBarStyle(BarStyle style)
{
    if (style == d->barStyle)
        return;
    d->barStyle = style;
    update();
}

QBQBaseProgress::BarStyle QBQBaseProgress::barStyle() const
{
    return d->barStyle;
}

static QImage* loadSkin(const QString& path)
{
    const QImage image = QBaseImageDraw::loadImage(path);
    return image.isNull() ? nullptr : new QImage(image);
}

bool QBQBaseProgress::setBottomImage(QString path)
{
    delete d->bottom;
    d->bottom = loadSkin(path);
    if (!d->bottom)
        return false;
    d->imageWidth = d->bottom->width() / 2;
    d->imageHeight = d->bottom->height() / 2;
    update();
    return true;
}

bool QBQBaseProgress::setTopImage(QString path)
{
    delete d->top;
    d->top = loadSkin(path);
    if (!d->top)
        return false;
    update();
    return true;
}

double QBQBaseProgress::value() const
{
    return d->value;
}
double QBQBaseProgress::minimum() const
{
    return d->minimum;
}
double QBQBaseProgress::maximum() const
{
    return d->maximum;
}

void QBQBaseProgress::setFormat(QString format)
{
    if (format == d->format)
        return;
    d->format = format;
    valueFormatChanged();
}

void QBQBaseProgress::resetFormat()
{
    setFormat(QString());
}
QString QBQBaseProgress::format() const
{
    return d->format;
}
QString QBQBaseProgress::getFormatValue() const
{
    return valueToText(d->value);
}

void QBQBaseProgress::setTextAlignment(int alignment)
{
    if (alignment == d->textAlignment)
        return;
    d->textAlignment = alignment;
    update();
}

void QBQBaseProgress::setTextOffset(float x, float y)
{
    d->textOffsetX = x;
    d->textOffsetY = y;
    update();
}

void QBQBaseProgress::setDecimals(int decimals)
{
    if (decimals < 0 || decimals == d->decimals)
        return;
    d->decimals = decimals;
    valueFormatChanged();
}

int QBQBaseProgress::decimals() const
{
    return d->decimals;
}
void QBQBaseProgress::setCircle(bool on)
{
    d->capsOn = on;
}
void QBQBaseProgress::setCircleLenght(int length)
{
    d->capLength = length;
}

void QBQBaseProgress::setOffset(int start, int end)
{
    const int length = d->policy == Horizontal ? width() : height();
    if (start + end >= length)
        start = end = 0;
    d->startOffset = start;
    d->endOffset = end;
    update();
}

int QBQBaseProgress::getTLOffset() const
{
    return d->startOffset;
}
int QBQBaseProgress::getRBOffset() const
{
    return d->endOffset;
}

void QBQBaseProgress::setOutlinePenWidth(double width)
{
    if (width == d->outlinePenWidth)
        return;
    d->outlinePenWidth = width;
    update();
}

double QBQBaseProgress::outlinePenWidth() const
{
    return d->outlinePenWidth;
}

void QBQBaseProgress::setDataPenWidth(double width)
{
    if (width == d->dataPenWidth)
        return;
    d->dataPenWidth = width;
    update();
}

double QBQBaseProgress::dataPenWidth() const
{
    return d->dataPenWidth;
}

void QBQBaseProgress::setNullPosition(double degrees)
{
    if (degrees == d->nullPosition)
        return;
    d->nullPosition = degrees;
    if (!d->dataColours.isEmpty())
        d->rebuildBrush = true;
    update();
}

double QBQBaseProgress::nullPosition() const
{
    return d->nullPosition;
}

void QBQBaseProgress::setDataColors(QVector<QPair<double, QColor>> colours)
{
    if (colours == d->dataColours)
        return;
    d->dataColours = colours;
    d->rebuildBrush = true;
    update();
}

void QBQBaseProgress::setUpdateInterval(int ms)
{
    d->updateInterval = ms;
    d->repaintPending = false;
    delete d->timer;
    d->timer = nullptr;
    if (ms > 0) {
        d->timer = new QTimer(this);
        connect(d->timer, &QTimer::timeout, this, &QBQBaseProgress::UpdateTime);
        d->timer->start(ms);
    }
}

void QBQBaseProgress::setRange(double minimum, double maximum)
{
    if (minimum > maximum)
        std::swap(minimum, maximum);
    d->minimum = minimum;
    d->maximum = maximum;
    d->value = qBound(minimum, d->value, maximum);
    if (!d->dataColours.isEmpty())
        d->rebuildBrush = true;
    update();
}

void QBQBaseProgress::setMinimum(double minimum)
{
    setRange(minimum, d->maximum);
}
void QBQBaseProgress::setMaximum(double maximum)
{
    setRange(d->minimum, maximum);
}

void QBQBaseProgress::setValue(double value)
{
    if (value == d->value)
        return;
    d->value = qBound(d->minimum, value, d->maximum);
    emit valueChanged(d->value);
    scheduleRepaint();
}

void QBQBaseProgress::setValue(int value)
{
    setValue(double(value));
}

void QBQBaseProgress::scheduleRepaint()
{
    if (d->updateInterval <= 0) {
        update();
        return;
    }
    if (d->lastRepaint.elapsed() >= d->updateInterval) {
        d->lastRepaint.restart();
        update();
    } else {
        d->repaintPending = true;
    }
}

void QBQBaseProgress::UpdateTime()
{
    if (d->repaintPending && d->lastRepaint.elapsed() >= 2 * d->updateInterval) {
        d->lastRepaint.restart();
        d->repaintPending = false;
        update();
    }
}

double QBQBaseProgress::fraction() const
{
    const double range = d->maximum - d->minimum;
    return range == 0.0 ? 0.0 : d->value / range;
}

int QBQBaseProgress::getDefaultCircle()
{
    if (!d->capsOn)
        return 0;
    int thickness;
    if (d->bottom)
        thickness = d->policy == Horizontal ? d->bottom->height() : d->bottom->width();
    else
        thickness = d->policy == Horizontal ? height() : width();
    const int limit = thickness / 2;
    if (d->capLength > limit)
        d->capLength = limit;
    return d->capLength < 0 ? limit : d->capLength;
}

QRect QBQBaseProgress::getBgRect() const
{
    if (d->policy == Horizontal) {
        int top = 0, h = height();
        if (d->bottom) {
            h = d->bottom->height() / 2;
            top = (height() - h) / 2;
        }
        return QRect(QPoint(d->startOffset, top), QPoint(width() - 1 - d->endOffset, top + h - 1));
    }
    if (d->policy == Vertical) {
        int left = 0, w = width();
        if (d->bottom) {
            w = d->bottom->width() / 2;
            left = (width() - w) / 2;
        }
        return QRect(QPoint(left, d->startOffset), QPoint(left + w - 1, height() - 1 - d->endOffset));
    }
    return rect();
}

QPainterPath QBQBaseProgress::getProPath()
{
    QRectF r = getBgRect();
    const double f = fraction();
    if (d->policy == Horizontal)
        r.setWidth(r.width() * f);
    else if (d->policy == Vertical)
        r.setTop(r.bottom() - r.height() * f);
    return QBaseImageDraw::GetRoundedRectanglePath(r, getDefaultCircle());
}

void QBQBaseProgress::rebuildBrush()
{
    QGradient* gradient;
    QLinearGradient linear;
    QConicalGradient conical(0.5, 0.5, d->nullPosition);
    if (d->policy == Horizontal) {
        linear = QLinearGradient(0, 0.5, 1, 0.5);
        gradient = &linear;
    } else if (d->policy == Round) {
        gradient = &conical;
    } else {
        linear = QLinearGradient(0.5, 1, 0.5, 0);
        gradient = &linear;
    }
    gradient->setCoordinateMode(QGradient::StretchToDeviceMode);
    for (const auto& stop : d->dataColours)
        gradient->setColorAt(1 - stop.first, stop.second);
    QPalette p = palette();
    p.setBrush(QPalette::Highlight, QBrush(*gradient));
    setPalette(p);
}

void QBQBaseProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (d->rebuildBrush) {
        d->rebuildBrush = false;
        rebuildBrush();
    }
    DrawBackground(painter);
    DrawProgress(painter);
    DrawProgressText(painter);
}

void QBQBaseProgress::DrawBackground(QPainter& painter)
{
    if (d->policy == Round) {
        const int side = qMin(width(), height());
        drawBase(painter, QRectF(1, 1, side - 2, side - 2));
        return;
    }
    const int cap = getDefaultCircle();
    if (!d->bottom) {
        painter.fillPath(QBaseImageDraw::GetRoundedRectanglePath(getBgRect(), cap), palette().window());
        return;
    }
    DrawBottomImage(painter, cap);
}

void QBQBaseProgress::DrawBottomImage(QPainter& painter, int cap)
{
    if (!d->bottom)
        return;
    if (d->policy == Horizontal && d->bottom->height() > height())
        resize(width(), d->bottom->height());
    else if (d->policy == Vertical && d->bottom->width() > width())
        resize(d->bottom->width(), height());
    drawThreePieces(painter, *d->bottom, getBgRect(), cap, false);
}

void QBQBaseProgress::drawThreePieces(QPainter& painter, const QImage& picture, const QRect& r, int c, bool fill)
{
    QImage image = picture;
    const int w = image.width() / 2;
    const int h = image.height() / 2;
    if (d->policy == Horizontal) {
        const int H = d->imageHeight > 0 ? d->imageHeight : h;
        if (c > 0 && d->capsOn) {
            QBaseImageDraw::drawImage(painter, QRect(r.left(), r.top(), c, r.height()), QRect(0, 0, c, H), image);
            QBaseImageDraw::drawImage(painter, QRect(r.right() - c + 1, r.top(), c, r.height()), QRect(w - c, 0, c, H),
                                      image);
        }
        const QRect middle(r.left() + c, r.top(), r.width() - 2 * c, r.height());
        if (middle.width() <= 0)
            return;
        if (!fill || c > 0)
            QBaseImageDraw::drawImage(painter, middle, QRect(c, 0, w - 2 * c, H), image);
        else
            QBaseImageDraw::drawImage(painter, middle, QRect(0, 0, int(w * fraction()), H), image);
        return;
    }
    const int W = d->imageWidth > 0 ? d->imageWidth : w;
    if (c > 0 && d->capsOn) {
        QBaseImageDraw::drawImage(painter, QRect(r.left(), r.top(), r.width(), c), QRect(0, 0, W, c), image);
        QBaseImageDraw::drawImage(painter, QRect(r.left(), r.bottom() - c + 1, r.width(), c), QRect(0, h - c, W, c),
                                  image);
    }
    const QRect middle(r.left(), r.top() + c, r.width(), r.height() - 2 * c);
    if (middle.height() <= 0)
        return;
    if (!fill || c > 0) {
        QBaseImageDraw::drawImage(painter, middle, QRect(0, c, W, h - 2 * c), image);
    } else {
        const int rows = int(h * fraction());
        QBaseImageDraw::drawImage(painter, middle, QRect(0, h - rows, W, rows), image);
    }
}

void QBQBaseProgress::DrawTopImage(QPainter& painter, QImage& image, int cap)
{
    const QRect track = getBgRect();
    if (d->policy == Horizontal) {
        const int L = width() - d->startOffset - d->endOffset;
        const double f = fraction() * L + 0.5;
        if (f > 2 * cap) {
            drawThreePieces(painter, image, QRect(track.left(), track.top(), int(f), track.height()), cap, true);
        } else if (d->capsOn && cap > 0) {
            const double half = f / 2;
            const int n = int(half);
            const int w = image.width() / 2;
            const int H = d->imageHeight > 0 ? d->imageHeight : image.height() / 2;
            if (n <= 0)
                return;
            QBaseImageDraw::drawImage(painter, QRect(track.left(), track.top(), n, track.height()), QRect(0, 0, n, H),
                                      image);
            QBaseImageDraw::drawImage(painter, QRect(int(track.left() + half), track.top(), n, track.height()),
                                      QRect(int(w - half + 1), 0, n, H), image);
        }
        return;
    }
    if (d->policy != Vertical)
        return;
    const int L = height() - d->startOffset - d->endOffset;
    const double f = fraction() * L + 0.5;
    if (f > 2 * cap) {
        const int top = int(height() - d->endOffset - f + 1);
        drawThreePieces(painter, image, QRect(track.left(), top, track.width(), int(f)), cap, true);
    } else if (d->capsOn && cap > 0) {
        const double half = (f + 0.5) / 2;
        const int n = int(half);
        const int h = image.height() / 2;
        const int W = d->imageWidth > 0 ? d->imageWidth : image.width() / 2;
        if (n <= 0)
            return;
        const int bottom = height() - d->endOffset;
        QBaseImageDraw::drawImage(painter, QRect(track.left(), bottom - n, track.width(), n), QRect(0, h - n, W, n),
                                  image);
        QBaseImageDraw::drawImage(painter, QRect(track.left(), bottom - 2 * n, track.width(), n), QRect(0, 0, W, n),
                                  image);
    }
}

void QBQBaseProgress::DrawProgress(QPainter& painter)
{
    if (d->policy == Round) {
        const int side = qMin(width(), height());
        if (side <= 0)
            return;
        QImage canvas(2 * side, 2 * side, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            QPainter p(&canvas);
            p.setRenderHint(QPainter::Antialiasing, true);
            const QRectF base(2, 2, 2 * side - 4, 2 * side - 4);
            drawRoundValue(p, base, d->value, 360.0 * fraction());
            QRectF inner;
            double innerRadius = 0;
            calculateInnerRect(base, 2 * side, inner, innerRadius);
            drawInnerBackground(p, inner);
        }
        canvas.setDevicePixelRatio(2);
        painter.drawImage(QRectF(0, 0, side, side), canvas);
        return;
    }
    const int cap = getDefaultCircle();
    if (d->top) {
        DrawTopImage(painter, *d->top, cap);
        return;
    }
    const QRect track = getBgRect();
    if (track.width() <= 0 || track.height() <= 0)
        return;
    QImage fill(track.size() * 2, QImage::Format_ARGB32_Premultiplied);
    fill.fill(Qt::transparent);
    {
        QPainter p(&fill);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(QBaseImageDraw::GetRoundedRectanglePath(QRectF(0, 0, fill.width(), fill.height()), 2 * cap),
                   palette().highlight());
    }
    fill.setDevicePixelRatio(2);
    d->imageWidth = track.width();
    d->imageHeight = track.height();
    DrawTopImage(painter, fill, cap);
}

void QBQBaseProgress::DrawProgressText(QPainter& painter)
{
    if (d->format.isEmpty())
        return;
    painter.save();
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect r(QPoint(int(width() * d->textOffsetX), int(height() * d->textOffsetY)),
                  QPoint(width() - 1, height() - 1));
    painter.drawText(r, d->textAlignment, valueToText(d->value));
    painter.restore();
}

QString QBQBaseProgress::valueToText(double v) const
{
    QString text = d->format;
    const double range = d->maximum - d->minimum;
    if (d->textFlags & 1)
        text.replace(QLatin1String("%v"), QString::number(v, 'f', d->decimals));
    if (d->textFlags & 2)
        text.replace(QLatin1String("%p"),
                     QString::number(range == 0.0 ? 0.0 : (v - d->minimum) / range * 100, 'f', d->decimals));
    if (d->textFlags & 4)
        text.replace(QLatin1String("%m"), QString::number(range + 1, 'f', d->decimals));
    return text;
}

void QBQBaseProgress::valueFormatChanged()
{
    d->textFlags = 0;
    if (d->format.contains(QLatin1String("%v")))
        d->textFlags |= 1;
    if (d->format.contains(QLatin1String("%p")))
        d->textFlags |= 2;
    if (d->format.contains(QLatin1String("%m")))
        d->textFlags |= 4;
    update();
}

void QBQBaseProgress::drawBase(QPainter& painter, const QRectF& r)
{
    const QColor shadow = palette().color(QPalette::Shadow);
    const QColor base = palette().color(QPalette::Base);
    switch (d->barStyle) {
    case Donut:
        painter.setPen(QPen(shadow, d->outlinePenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(palette().base());
        painter.drawEllipse(r);
        break;
    case Pie:
        painter.setPen(QPen(base, d->outlinePenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(palette().base());
        painter.drawEllipse(r);
        break;
    case Line: {
        const double half = d->outlinePenWidth / 2;
        painter.setPen(QPen(base, d->outlinePenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(r.adjusted(half, half, -half, -half));
        break;
    }
    }
}

void QBQBaseProgress::drawRoundValue(QPainter& painter, const QRectF& r, double value, double arcLength)
{
    if (value == d->minimum)
        return;
    if (d->barStyle == Line) {
        const double w = d->outlinePenWidth;
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2 * d->dataPenWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(r.adjusted(w, w, -w, -w), int(d->nullPosition * 16), int(-arcLength * 16));
        return;
    }
    QPainterPath path;
    path.moveTo(r.center());
    path.arcTo(r, d->nullPosition, -arcLength);
    path.closeSubpath();
    painter.setBrush(palette().highlight());
    painter.setPen(QPen(palette().color(QPalette::Shadow), d->dataPenWidth));
    painter.drawPath(path);
}

void QBQBaseProgress::calculateInnerRect(const QRectF&, double outerRadius, QRectF& innerRect, double& innerRadius)
{
    innerRadius = d->barStyle == Line ? outerRadius - d->outlinePenWidth : 0.75 * outerRadius;
    const double offset = (outerRadius - innerRadius) / 2;
    innerRect = QRectF(offset, offset, innerRadius, innerRadius);
}

void QBQBaseProgress::drawInnerBackground(QPainter& painter, const QRectF& inner)
{
    if (d->barStyle != Donut)
        return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(inner);
    painter.restore();
    painter.setBrush(palette().alternateBase());
    painter.setPen(QPen(palette().color(QPalette::Shadow), d->dataPenWidth));
    painter.drawEllipse(inner);
}
