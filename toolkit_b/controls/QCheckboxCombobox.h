#pragma once

#include "toolkit_b/controls/QBQComboBox.h"

class QComboboxCheckbox;
class QCheckboxComboboxPrivate;

// A skinned combo box whose popup rows carry check boxes: any number of
// ticks in check mode, or one tick mirroring the current row.
class QCheckboxCombobox : public QBQComboBox
{
    Q_OBJECT
public:
    explicit QCheckboxCombobox(QWidget* parent = nullptr);
    ~QCheckboxCombobox() override;

    void setCheckImage(QString checkedPath, QString uncheckedPath);
    void setItemCheckboxable(bool on);
    void setCheckMode(bool multi);
    bool checkMode() const;
    void setCheckboxPos(QPoint pos);
    bool itemCheckState(int index) const;
    void setCheckState(int index, bool on);
    void setCheckAll(bool on);
    void deleteAllItem();
    void clearItemWidgt();
    QString getSelectItemText() const;
    // The entry that stands for all the others ("All Audio"): the shown text
    // names the checked entries themselves and leaves it out.
    void setGroupItemText(const QString& text);
    QComboboxCheckbox* checkbox(int index) const;

signals:
    void emitClickCheckbox(int index);
    void emitStateChange(int index, int state);

public slots:
    void clickCheckbox();
    void clickRadio();
    void slotStateChanged(int state);
    void selectChange(int index);
    void hidePopup() override;

protected:
    void AddItemWidget(QBQComboBoxItem* row, int index) override;
    void removeItemWidgt(QBQComboBoxItem* row) override;
    void setShowText(QString text) override;

private:
    int rowOf(QObject* checkbox) const;
    QComboboxCheckbox* boxAt(int index) const;
    // Unticks every entry and ticks the one given (single-select mode).
    void mirrorCurrent(int index);
    void tickWaiting(int index, bool on);

    QCheckboxComboboxPrivate* d;
};
