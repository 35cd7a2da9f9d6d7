#pragma once

#include <QImage>
#include <QModelIndex>
#include <QPoint>
#include <QPushButton>

class QDelegateStyleWidget;
class QBQStyleButtonPrivate;

// A cell button template: never shown itself; the style delegate paints it
// in every row and reports clicks with the row's index.
class QBQStyleButton : public QPushButton
{
    Q_OBJECT
public:
    explicit QBQStyleButton(QWidget* parent = nullptr);
    ~QBQStyleButton() override;

    bool setButtonImage(QString normal, QString selected, bool grid);
    void SetBgSelected(bool selected);
    void setBtnState(int state);
    int getBtnState() const;
    void setShow(bool show);
    bool isShow() const;
    void setColumn(int column);
    int getColumn() const;
    void setPos(QPoint pos);
    QPoint getPos() const;
    void clickWidgt(const QModelIndex& index);

    QDelegateStyleWidget* buttonStyle() const;

signals:
    void emitClickIndex(const QModelIndex& index);

private:
    QBQStyleButtonPrivate* d;
    QImage* m_currentImage = nullptr;
};
