/*
 * Defines the widgets of a format-picking dialog and the dialog class that drives them. The form
 * base creates the child widgets, names them and sets their first texts; the dialog inherits it,
 * so it uses those pointers as its own members. They are null until setupUi has run, so nothing
 * may touch them earlier. The dialog keeps a separate category, item and button list for the
 * normal and the lossless side, next to a shared quality value and device format. Other code sets
 * selections through the public setters and slots, and learns of changes through the two signals.
 */
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include "format/CategoriesBtnWgt.h"
#include "format/FormatItemWidget.h"
#include "format/FormatSetting.h"
#include "format/QSettingDlg.h"
#include "format/VideoQuality.h"
#include "common/QualitySet.h"
#include "toolkit_a/QCheckButton.h"
#include "toolkit_a/QCustomComboBox.h"
#include "toolkit_a/QNinePointsImageDialog.h"
#include "toolkit_a/QTextImageButton.h"
#include "toolkit_b/controls/QBQBaseButton.h"

// Only pointers to these two classes appear here, so the declarations are enough; code that calls
// into them has to include their full headers.
class QPlistRead;
class QPropertyAnimation;

// The dialog's form. Its rectangles are placeholders: the dialog places its
// controls itself at construction and on every resize.
class Ui_FormatWidget
{
public:
    // Each widget is created with the form as its parent, so Qt deletes it together with the form.
    // These pointers do not own anything and must not be deleted separately.
    FormatItemWidget* m_formatItemDlg = nullptr;
    QSettingDlg* m_settingDlg = nullptr;
    QTextImageButton* m_btnCancel = nullptr;
    QTextImageButton* m_btnOk = nullptr;
    QLabel* m_LabPreset = nullptr;
    QCustomComboBox* m_cmbQuality = nullptr;
    QCheckButton* m_radCustomize = nullptr;
    QCheckButton* m_radLosslessMode = nullptr;
    CategoriesBtnWgt* m_btnCategoriesWgt = nullptr;
    FormatItemWidget* m_formatItemLosslessDlg = nullptr;
    CategoriesBtnWgt* m_btnCategoriesLosslessWgt = nullptr;
    QBQBaseButton* m_btnLosslessShow = nullptr;
    QBQBaseButton* m_btnLosslessHidden = nullptr;

    void setupUi(QWidget* form)
    {
        // A name the caller has already given the form is kept. Translation does not depend on it,
        // because the lookup context is a fixed string.
        if (form->objectName().isEmpty())
            form->setObjectName(QString::fromUtf8("FormatWidget"));
        form->resize(1040, 629);
        // As an example of how loose these rectangles are, this one runs from x 809 to 809 + 601 =
        // 1410, well past the form's width of 1040.
        m_formatItemDlg = place(new FormatItemWidget(form), "m_formatItemDlg", QRect(809, 127, 601, 301));
        // Later geometry calls are held to this minimum: asking for a width of 500 still gives
        // 600. The 0 leaves the height without a lower limit.
        m_formatItemDlg->setMinimumSize(600, 0);
        m_settingDlg = place(new QSettingDlg(form), "m_settingDlg", QRect(870, 350, 120, 80));
        m_btnCancel = place(new QTextImageButton(form), "m_btnCancel", QRect(820, 580, 75, 23));
        m_btnOk = place(new QTextImageButton(form), "m_btnOk", QRect(910, 580, 75, 23));
        m_LabPreset = place(new QLabel(form), "m_LabPreset", QRect(10, 610, 41, 16));
        QFont tahoma;
        tahoma.setFamily(QString::fromUtf8("Tahoma"));
        m_LabPreset->setFont(tahoma);
        m_cmbQuality = place(new QCustomComboBox(form), "m_cmbQuality", QRect(170, 610, 155, 21));
        // setFont stores a copy, so the label above keeps the default point size and only the
        // check buttons set after this line get 8 points.
        tahoma.setPointSize(8);
        m_radCustomize = place(new QCheckButton(form), "m_radCustomize", QRect(460, 25, 551, 16));
        m_radCustomize->setFont(tahoma);
        m_radLosslessMode = place(new QCheckButton(form), "m_radLosslessMode", QRect(460, 0, 511, 16));
        m_radLosslessMode->setFont(tahoma);
        m_btnCategoriesWgt = place(new CategoriesBtnWgt(form), "m_btnCategoriesWgt", QRect(810, 40, 211, 51));
        m_formatItemLosslessDlg =
            place(new FormatItemWidget(form), "m_formatItemLosslessDlg", QRect(19, 167, 600, 301));
        m_formatItemLosslessDlg->setMinimumSize(600, 0);
        m_btnCategoriesLosslessWgt =
            place(new CategoriesBtnWgt(form), "m_btnCategoriesLosslessWgt", QRect(20, 80, 211, 51));
        m_btnLosslessShow = place(new QBQBaseButton(form), "m_btnLosslessShow", QRect(630, 110, 100, 21));
        m_btnLosslessHidden = place(new QBQBaseButton(form), "m_btnLosslessHidden", QRect(630, 140, 100, 21));
        // Has to follow the creation of the widgets, since it calls setText through their pointers
        // without a null check.
        retranslateUi(form);
        // Connects only slots named on_<object name>_<signal>, which is why the names given in
        // place() matter to it. The dialog's slots below are not named that way and need explicit
        // connections.
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        // The context equals the dialog's class name, so these texts share their translations with
        // the dialog's own tr() calls. A text with no translation comes back as the English
        // source, and calling the function again after a language change replaces the old texts.
        auto tr = [](const char* text) { return QCoreApplication::translate("FormatWidget", text); };
        form->setWindowTitle(tr("Form"));
        m_btnCancel->setText(tr("Cancel"));
        m_btnOk->setText(tr("Ok"));
        m_LabPreset->setText(tr("Preset:"));
        m_radCustomize->setText(tr("Encoding mode - Customize file format, quality and codec (Slow)"));
        m_radLosslessMode->setText(tr("High - Speed mode - Fast and Lossless (Recommended)"));
        m_btnLosslessShow->setText(tr("show"));
        m_btnLosslessHidden->setText(tr("hide"));
    }

private:
    // Being a template, it hands back the concrete widget type, so the result can be assigned to a
    // typed member without a cast.
    template <typename W>
    static W* place(W* widget, const char* name, QRect rect)
    {
        widget->setObjectName(QString::fromUtf8(name));
        widget->setGeometry(rect);
        return widget;
    }
};

namespace Ui {
// The namespace lets the form carry the same name as the dialog class that derives from it.
class FormatWidget : public Ui_FormatWidget
{
};
} // namespace Ui

// The format dialog, one per process: the high-speed and the encoding mode,
// each with its category tabs and tile grid, the quality preset and the
// advanced settings panel. It stores the chosen profile on OK and puts the
// stored one back on Cancel.
class FormatWidget : public QNinePointsImageDialog, public Ui::FormatWidget
{
    Q_OBJECT
public:
    explicit FormatWidget(QWidget* parent = nullptr);
    ~FormatWidget() override;

    static FormatWidget* getFormatWidget(QWidget* parent);

    void setDefaultSet();
    void OnShowSettingDlg(bool show);
    void startShowSetDlgAnimtion(bool show);
    void startShowFormatAnimtion(bool collapsed);
    bool getIsLossless() const;

    void setFormatId(QString categories, QString itemID, bool apply);
    void setFormatIdLossLess(QString categories, QString itemID, bool apply);
    void setDefaultQuality(QualityItem quality);
    void saveDefaultQuality();
    void selectQuality(bool = true);
    void setCustomizedItem(bool on);
    static FormatSetting getFormatSetting();

    static void CenterDlg(QWidget* parent, QDialog* dlg);
    // Moves the dialog to at, or as near as keeps it whole on its screen.
    void placeOnScreen(QPoint at);
    static QString analysisItemIcon(QString category);
    QString getItemIcon() const;

    // This overload and the one taking a language hide the form's retranslateUi(QWidget*), so
    // inside the dialog that one must be called as Ui_FormatWidget::retranslateUi(this).
    void retranslateUi();
    // The texts and sizes for one interface language (numbered as
    // QConverterOperate::getLanguageType numbers them).
    void retranslateUi(int language);
    void resetControlLocation();

    // State the tests and the main window look at.
    bool isCollapsed() const { return m_bCollapsed; }
    bool isWarned() const { return m_bWarned; }
    VideoQuality quality() const { return m_quality; }
    QString devFormat() const { return m_devFormat; }
    QString curCategories() const { return m_curCategories; }
    QString curItemID() const { return m_curItemID; }
    QString curLosslessCategories() const { return m_curLosslessCategories; }
    QString curLosslessItemID() const { return m_curLosslessItemID; }
    // Returns a reference to the dialog's own list: it follows later changes and is valid only
    // while the dialog lives. Copy it if a snapshot is needed.
    const QList<QTextImageButton*>& typeButtons() const { return m_typeBtnList; }
    const QList<QTextImageButton*>& typeLosslessButtons() const { return m_typeLosslessBtnList; }
    QTextImageButton* curTypeButton() const { return m_curTypeBtn; }
    QTextImageButton* curTypeLosslessButton() const { return m_curTypeLosslessBtn; }

    static QString losslessWarning();

signals:
    void sendDevFormatChange(QString DevFormat);
    void settingChangeForFormat();

public slots:
    void setDevFormat(QString DevName);
    void ItemPress(QString categories, QString itemID);
    void OnClickLossless();
    void OnClickLosslessShow();
    void OnClickLosslessHidden();
    void OnClickCustomizeFormat();
    void ItemPressLossless(QString categories, QString itemID);

private slots:
    void OnBtnCancel();
    void OnClickBtnSet(QString);
    void OnTypeBtn();
    void OnTypeLosslessBtn();
    void OnClickFormatWgt();
    void OnBtnOk();
    void ItemChange(int index);
    void isSelCustomized(bool on);
    void valueChangeText(VideoQuality q);

protected:
    // Escape is Cancel: a plain reject would keep an unconfirmed mode in
    // the process-wide encode record.
    void reject() override;
    bool eventFilter(QObject* obj, QEvent* event) override;
    // Qt calls this with true for Tab and false for Shift+Tab; the result tells it whether the
    // focus moved.
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitDlg();
    void InitBtn();
    void InitLossless();
    void InitCustomizeFormat();
    void showLosslessMode(bool lossless);
    void showLosslessAdvanced(bool shown);
    void fold();
    void unfold();
    // The list is taken by reference and the slot as a member pointer, so one routine can serve
    // both rows, with OnTypeBtn or OnTypeLosslessBtn as the slot. Such a slot takes no argument,
    // so the clicked button is not passed to it.
    void addCategoryButtons(QPlistRead* reader, QList<QTextImageButton*>& list, CategoriesBtnWgt* row,
                            void (FormatWidget::*slot)());
    // Applies a found profile's saved-set state to the preset combo.
    void applyCustomState(const QString& itemID);
    void dropCustomizedItem();
    static QPlistRead* normalReader();
    static QPlistRead* losslessReader();

    // Shared by the whole class rather than held per object, so static functions can reach it
    // without a dialog pointer.
    static FormatWidget* m_myself;

    QList<QTextImageButton*> m_typeBtnList;
    QList<QTextImageButton*> m_typeLosslessBtnList;
    // Both current-button pointers start null, and the public getters return them as they are, so
    // callers must allow for null.
    QTextImageButton* m_curTypeBtn = nullptr;
    QTextImageButton* m_curTypeLosslessBtn = nullptr;
    QString m_curCategories;
    QString m_curItemID;
    QString m_curLosslessCategories;
    QString m_curLosslessItemID;
    QString m_devFormat;
    VideoQuality m_quality = VideoQuality_HighQuality;
    bool m_bWarned = false;
    bool m_bCollapsed = false;
    // A QPointer turns null by itself when the animation is deleted, for instance one started with
    // DeleteWhenStopped, so testing it tells whether the object still exists. A raw pointer would
    // be left dangling.
    QPointer<QPropertyAnimation> m_panelAnimation;
};
