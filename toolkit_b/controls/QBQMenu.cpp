#include "toolkit_b/controls/QBQMenu.h"

#include "toolkit_b/controls/QBQMenuStyle.h"
#include "toolkit_b/controls/QBaseImageDraw.h"
#include "toolkit_b/controls/QBQMenuStyleAttribute.h"

class QBQMenuPrivate
{
public:
    QBQMenuStyle* style = nullptr;
    bool backgroundFlag = false;
    bool areaColourSet = false;
};

QBQMenu::QBQMenu(QWidget* parent)
    : QMenu(parent)
    , d(new QBQMenuPrivate)
{
    InitMenu();
}

QBQMenu::QBQMenu(QString title, QWidget* parent)
    : QMenu(title, parent)
    , d(new QBQMenuPrivate)
{
    InitMenu();
}

QBQMenu::~QBQMenu()
{
    // The style goes after the widget stops using it.
    QBQMenuStyle* style = d->style;
    setStyle(nullptr);
    delete style;
    delete d;
}

void QBQMenu::InitMenu()
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    QBQMenuStyle* old = d->style;
    d->style = new QBQMenuStyle;
    setStyle(d->style);
    delete old;
}

QAction* QBQMenu::addMenu(QBQMenu* menu)
{
    return QMenu::addMenu(menu);
}

QBQMenu* QBQMenu::addMenu(QString title)
{
    QBQMenu* menu = new QBQMenu(title, this);
    QMenu::addMenu(menu);
    return menu;
}

QBQMenu* QBQMenu::addMenu(QIcon icon, QString title)
{
    QBQMenu* menu = addMenu(title);
    menu->setIcon(icon);
    return menu;
}

void QBQMenu::setStyleAttribute(QBQMenuStyleAttribute* attribute)
{
    if (attribute)
        *d->style->attribute() = *attribute;
}

QBQMenuStyleAttribute* QBQMenu::styleAttribute() const
{
    return d->style->attribute();
}
QBQMenuStyle* QBQMenu::menuStyle() const
{
    return d->style;
}

void QBQMenu::setBackgroundImage(QString path, bool flag)
{
    d->backgroundFlag = flag;
    d->style->attribute()->backgroundImage = QImage(path);
    repaint();
}

void QBQMenu::setRadioImage(QString path)
{
    d->style->attribute()->radioImage = QBaseImageDraw::loadImage(path);
}

void QBQMenu::setCheckStateImage(QString checkedPath, QString uncheckedPath)
{
    d->style->attribute()->uncheckedImage = QBaseImageDraw::loadImage(uncheckedPath);
    d->style->attribute()->checkedImage = QBaseImageDraw::loadImage(checkedPath);
}

void QBQMenu::setFrameWidth(int width)
{
    d->style->attribute()->frameWidth = width;
}
void QBQMenu::setFrameColor(QColor colour)
{
    d->style->attribute()->frameColor = colour;
}

void QBQMenu::setAreaColor(QColor colour)
{
    d->style->attribute()->areaColor = colour;
    d->areaColourSet = true;
}

void QBQMenu::setSeparatorColor(QColor colour)
{
    d->style->attribute()->separatorColor = colour;
}
void QBQMenu::setItemColor(QColor colour)
{
    d->style->attribute()->itemColor = colour;
}
void QBQMenu::setItemTextColor(QColor colour)
{
    d->style->attribute()->itemTextColor = colour;
}
void QBQMenu::setItemSelectColor(QColor colour)
{
    d->style->attribute()->itemSelectColor = colour;
}
void QBQMenu::setItemTextSelectColor(QColor colour)
{
    d->style->attribute()->itemTextSelectColor = colour;
}
void QBQMenu::setItemEabledColor(QColor colour)
{
    d->style->attribute()->itemDisabledColor = colour;
}
void QBQMenu::setItemTextEabledColor(QColor colour)
{
    d->style->attribute()->itemDisabledTextColor = colour;
}
void QBQMenu::setItemWidth(int width)
{
    d->style->attribute()->itemWidth = width;
}
void QBQMenu::setItemHeight(int height)
{
    d->style->attribute()->itemHeight = height;
}

bool QBQMenu::event(QEvent* event)
{
    return QWidget::event(event);
}
