/*
 * Declares a spinner that owns a timer and paints itself. Starting and stopping control the timer,
 * while the policy, colour and delay can be set in either state. A subclass can replace the figure
 * by overriding DrawAnimation, which paintEvent calls only when something is to be shown.
 */
#pragma once

#include <QColor>
#include <QWidget>

class QProgressIndicatorPrivate;

// A spinning busy indicator: twelve spokes, bars or dots, one colour,
// turning 30 degrees per tick.
class QProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    enum IndicatorPolicy
    {
        IndicatorBars = 1,
        IndicatorDots = 2
    };

    // The figure's measures for a side length, as DrawAnimation uses them.
    struct Geometry
    {
        // Distances are from the centre; left is zero or negative, so that a spoke straddles its
        // axis.
        int outer, inner, length, width, radius, dot, left;
    };
    static Geometry geometryFor(int side);

    explicit QProgressIndicator(QWidget* parent = nullptr);
    ~QProgressIndicator() override;

    int animationDelay() const;
    bool isAnimated() const;
    bool isDisplayedWhenStopped() const;
    QColor color() const;
    int angle() const;
    void setIndicatorPolicy(IndicatorPolicy policy);
    IndicatorPolicy indicatorPolicy() const;
    QSize sizeHint() const override;
    // Returns the width itself, asking for a square.
    int heightForWidth(int w) const override;

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(const QColor& color);

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    virtual void DrawAnimation(QPainter& painter);

private:
    // Owned here and deleted in the destructor.
    QProgressIndicatorPrivate* d;
};
