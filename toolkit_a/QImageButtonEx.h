#pragma once

#include "toolkit_a/QTextImageButton.h"

#include <QFont>

// A text button with an orange count badge at its top-right corner.
class QImageButtonEx : public QTextImageButton
{
    Q_OBJECT
public:
    explicit QImageButtonEx(QWidget* parent = nullptr);

    void resetCount();
    int itemCount() const { return m_nCount; }
    // The badge label for a count: "99+" from 100 on.
    static QString badgeText(int count);
    // The badge's circle in the button, and the font its label is drawn in:
    // as large as the Part asks, smaller where the label would not fit.
    QRect badgeRect() const;
    static QFont badgeFont(int count);

public slots:
    void addItemCount();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nCount = 0;
};
