#pragma once

#include "toolkit_a/QTextImageButton.h"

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

public slots:
    void addItemCount();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nCount = 0;
};
