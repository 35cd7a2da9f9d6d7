#pragma once

#include <QIcon>
#include <QMenu>

class QBQMenuStyle;
class QBQMenuStyleAttribute;
class QBQMenuPrivate;

// A frameless, translucent popup menu drawn by its own proxy style.
class QBQMenu : public QMenu
{
    Q_OBJECT
public:
    explicit QBQMenu(QWidget* parent = nullptr);
    QBQMenu(QString title, QWidget* parent = nullptr);
    ~QBQMenu() override;

    void InitMenu();
    QAction* addMenu(QBQMenu* menu);
    QBQMenu* addMenu(QString title);
    QBQMenu* addMenu(QIcon icon, QString title);
    void setStyleAttribute(QBQMenuStyleAttribute* attribute);
    QBQMenuStyleAttribute* styleAttribute() const;
    QBQMenuStyle* menuStyle() const;
    void setBackgroundImage(QString path, bool flag);
    void setRadioImage(QString path);
    void setCheckStateImage(QString checkedPath, QString uncheckedPath);
    void setFrameWidth(int width);
    void setFrameColor(QColor colour);
    void setAreaColor(QColor colour);
    void setSeparatorColor(QColor colour);
    void setItemColor(QColor colour);
    void setItemTextColor(QColor colour);
    void setItemSelectColor(QColor colour);
    void setItemTextSelectColor(QColor colour);
    void setItemEabledColor(QColor colour);
    void setItemTextEabledColor(QColor colour);
    void setItemWidth(int width);
    void setItemHeight(int height);

protected:
    bool event(QEvent* event) override;

private:
    QBQMenuPrivate* d;
};
