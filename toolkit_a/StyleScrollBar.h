#pragma once

#include <QScrollBar>

// A slim vertical scroll bar styled by a style sheet, to which arrow rules
// built from image paths are appended.
class StyleScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit StyleScrollBar(QWidget* parent = nullptr);

    void setImageUpallow(QString normalPath, QString hoverPath);
    void setImageDownallow(QString normalPath, QString hoverPath);

private:
    void appendRule(const QString& rule, QString path);
};
