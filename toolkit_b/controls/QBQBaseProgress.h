/*
 * Declares a QWidget that shows a value within a range as a horizontal bar, a vertical bar or a
 * round display, as its policy says. Its state sits behind a private pointer, so subclasses such
 * as QBQBaseSlider work through the getters and setters. Qt enters the drawing at paintEvent,
 * while background, pictures, fill, text and the parts of the round display are separate protected
 * virtuals that a subclass can replace one at a time.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPair>
#include <QVector>
#include <QWidget>

class QBQBaseProgressPrivate;

// The skinned progress display: a horizontal or vertical bar from a track
// and a fill picture (or generated rounded shapes), or a round display, with
// a formatted text on top. Repaints can be limited to one per interval.
class QBQBaseProgress : public QWidget
{
    Q_OBJECT
public:
    // The values start at 1, so 0 names no policy. QBQBaseSlider maps pointer positions for
    // Horizontal and Vertical alone; under Round its track length is 0.
    enum ProgressPolicy
    {
        Horizontal = 1,
        Vertical = 2,
        Round = 3
    };
    enum BarStyle
    {
        Donut = 0,
        Pie = 1,
        Line = 2
    };

    explicit QBQBaseProgress(QWidget* parent = nullptr);
    ~QBQBaseProgress() override;

    void setProgressPolicy(ProgressPolicy policy);
    ProgressPolicy progressPolicy() const;
    void setBarStyle(BarStyle style);
    BarStyle barStyle() const;
    bool setBottomImage(QString path);
    bool setTopImage(QString path);
    double value() const;
    double minimum() const;
    double maximum() const;
    void setFormat(QString format);
    void resetFormat();
    QString format() const;
    QString getFormatValue() const;
    void setTextAlignment(int alignment);
    void setTextOffset(float x, float y);
    void setDecimals(int decimals);
    int decimals() const;
    void setCircle(bool on);
    void setCircleLenght(int length);
    // Not virtual: QBQBaseSlider hides it with a version that first makes room for its handle. A
    // call through a QBQBaseProgress pointer skips that step.
    void setOffset(int start, int end);
    int getTLOffset() const;
    int getRBOffset() const;
    void setOutlinePenWidth(double width);
    double outlinePenWidth() const;
    void setDataPenWidth(double width);
    double dataPenWidth() const;
    void setNullPosition(double degrees);
    double nullPosition() const;
    void setDataColors(QVector<QPair<double, QColor>> colours);
    void setUpdateInterval(int ms);
    int getDefaultCircle();
    QRect getBgRect() const;
    QPainterPath getProPath();

signals:
    void valueChanged(double value);

public slots:
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setValue(double value);
    // QBQBaseSlider has to redeclare both overloads, because redeclaring one name hides every base
    // overload of it.
    void setValue(int value);
    void UpdateTime();

protected:
    virtual void DrawBackground(QPainter& painter);
    virtual void DrawBottomImage(QPainter& painter, int cap);
    virtual void DrawTopImage(QPainter& painter, QImage& image, int cap);
    virtual void DrawProgress(QPainter& painter);
    virtual void DrawProgressText(QPainter& painter);
    virtual QString valueToText(double value) const;
    virtual void valueFormatChanged();
    virtual void drawBase(QPainter& painter, const QRectF& rect);
    virtual void drawRoundValue(QPainter& painter, const QRectF& rect, double value, double arcLength);
    // The last two parameters are non-const references, through which the override hands its
    // results back.
    virtual void calculateInnerRect(const QRectF& baseRect, double outerRadius, QRectF& innerRect, double& innerRadius);
    virtual void drawInnerBackground(QPainter& painter, const QRectF& innerRect);
    void paintEvent(QPaintEvent* event) override;

    // The filled fraction of the range; 0 for an empty range.
    double fraction() const;

private:
    void drawThreePieces(QPainter& painter, const QImage& image, const QRect& r, int cap, bool fill);
    void rebuildBrush();
    void scheduleRepaint();

    QBQBaseProgressPrivate* d;
};
