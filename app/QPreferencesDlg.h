/*
 * Declares a window that owns its tabs, pages and scroll bar and lends out pointers to them. The
 * pointers from the page and tab getters are valid only while the window lives, and callers must
 * not delete them.
 */
#pragma once

#include "app/Ui_QPreferencesDlg.h"
#include "toolkit_b/frame/QBQDialog.h"

#include <QList>

class ConvertWidget;
class GeneralWidget;
class QBQScrollBar;

// The Preferences window: General and Convert pages behind two tabs. Ok saves
// both pages; Cancel and the close button save nothing.
class QPreferencesDlg : public QBQDialog, public Ui::QPreferencesDlg
{
    Q_OBJECT
public:
    // Starts at 1, while the tab tags start at 0, so the two numberings cannot be swapped.
    enum ShowSettingDlg
    {
        ShowGeneral = 1,
        ShowConvert = 2
    };

    explicit QPreferencesDlg(QWidget* parent = nullptr);
    ~QPreferencesDlg() override;

    void showPreferencesWgt(ShowSettingDlg page);
    void retranslateUi();

    GeneralWidget* generalPage() const { return m_generalWgt; }
    ConvertWidget* convertPage() const { return m_convertWgt; }
    QList<QBQBaseButton*> tabButtons() const { return m_tabBtnList; }

signals:
    void emitAutoUpdate(bool automatic);
    void emitLangugeChangeSet(bool changed);

public slots:
    void OnBtnOk();
    void OnLeftBtn();
    void setLanguge(QString languageFile);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resetControlLocation() override;

private:
    void Init();
    void InitBtn();
    void InitDlg();

    QList<QBQBaseButton*> m_tabBtnList;
    // The checked and disabled tab; OnLeftBtn releases it before it marks another.
    QBQBaseButton* m_currentTab = nullptr;
    GeneralWidget* m_generalWgt = nullptr;
    ConvertWidget* m_convertWgt = nullptr;
    QBQScrollBar* m_scrollBar = nullptr;
};
