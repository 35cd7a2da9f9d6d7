#pragma once

#include "toolkit_b/controls/QBQBaseRectImageDraw.h"

#include <QLineEdit>

class QBQLineEditPrivate;

// A transparent, borderless line edit over a skin, with an optional
// placeholder colour and a positive-numbers-only rule.
class QBQLineEdit : public QLineEdit, public QBQBaseRectImageDraw
{
    Q_OBJECT
public:
    explicit QBQLineEdit(QWidget* parent = nullptr);
    ~QBQLineEdit() override;

    bool setBackgroundImage(QString path);
    void onlyInputNumber();
    void setAlignment(Qt::Alignment alignment) { QLineEdit::setAlignment(alignment); }
    Qt::Alignment alignment() const { return QLineEdit::alignment(); }
    void setPalette(const QPalette& palette);
    void setPlaceholderText(const QString& text);
    void setPlaceholderTextColor(QColor colour, bool on);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyTextColour(const QColor& colour);

    QBQLineEditPrivate* d;
};
