/*
 * Declares a proxy style whose button drawing is split into virtual steps, so that a derived style
 * can replace the background or the text alone.
 */
#pragma once

#include <QImage>
#include <QProxyStyle>

class QDelegateStyleWidgetPrivate;

// Paints a cell button's push-button element from its state strip.
class QDelegateStyleWidget : public QProxyStyle
{
    Q_OBJECT
public:
    // QProxyStyle takes ownership of a base style passed in; with null it uses the application's
    // default style.
    explicit QDelegateStyleWidget(QStyle* base = nullptr);
    ~QDelegateStyleWidget() override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    virtual void DrawButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    virtual void DrawBackground(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    virtual void DrawBottonText(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    // Gives write access to the strip; a null image turns the custom drawing off.
    QImage* currentImage();
    void setGrid(bool grid);
    bool grid() const;

private:
    QDelegateStyleWidgetPrivate* d;
};
