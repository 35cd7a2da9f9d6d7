#pragma once

#include "editor/QBaseItem.h"

class QLabel;

// One thumbnail of the editor's effect and frame pickers: a cover picture
// with its title under it.
class QHorizontalListItem : public QBaseItem
{
    Q_OBJECT
public:
    explicit QHorizontalListItem(QWidget* parent = nullptr);

    // An empty image path keeps the current cover.
    void setItem(QString image, QString title);
    void setCoverImage(QString path);
    void setMouseState(int state) override;

    QString text() const { return m_strText; }
    QLabel* coverLabel() const { return m_pCover; }
    QLabel* titleLabel() const { return m_pTitle; }

    // Small enough that a row and its scroll bar fit the pages' 86-pixel lists.
    static QSize itemSize() { return QSize(80, 70); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void restyle();
    void showTitle();

    QLabel* m_pCover = nullptr;
    QLabel* m_pTitle = nullptr;
    QString m_strText;
};
