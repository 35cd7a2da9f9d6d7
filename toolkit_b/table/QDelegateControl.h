#pragma once

#include <QList>
#include <Qt>

class QBQStyleButton;
class QBQStyleProgress;
class QDelegateControlPrivate;

// The group of cell buttons of one table column.
class QDelegateControl
{
public:
    explicit QDelegateControl(int column);
    ~QDelegateControl();
    QDelegateControl(const QDelegateControl&) = delete;
    QDelegateControl& operator=(const QDelegateControl&) = delete;

    bool addButton(QBQStyleButton* button);
    // A progress cell takes its place in the group as a button does.
    bool addProgress(QBQStyleProgress* progress);
    int column() const;
    QList<QBQStyleButton*> getDrawWidgetList() const;
    void setDrawAlignment(Qt::Alignment alignment);
    Qt::Alignment drawAlignment() const;
    void setDrawSpacing(int spacing);
    int drawSpacing() const;
    void setDrawWidth(int width);
    int drawWidth() const;
    void setDrawHeight(int height);
    int drawHeight() const;
    int allWidgetWidth() const;
    void refreshAllWidgetWidth();
    void setHoverShow(bool on);
    bool hoverShow() const;
    void setCustomDraw(bool on);
    bool customDraw() const;
    int count() const;
    // Null for an index outside the group.
    QBQStyleButton* widgetFromIndex(int i) const;

private:
    QDelegateControlPrivate* d;
};
