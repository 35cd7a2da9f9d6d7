#pragma once

#include "app/Ui_GeneralWidget.h"

#include <QLabel>
#include <QWidget>

// The General page of the preferences: automatic updates and what the main
// window's close button does. Only changed choices are written on Ok.
class GeneralWidget : public QWidget, public Ui::GeneralWidget
{
    Q_OBJECT
public:
    explicit GeneralWidget(QWidget* parent = nullptr);

    void saveSetting();
    void retranslateUi();

    // The language group is hidden; nothing calls these yet.
    void InitLanguage();
    bool getChangeLanguage() const;

    // Shown when the desktop has no system tray: "Minimize to Tray" then
    // minimises to the taskbar.
    QLabel* noTrayLabel() const { return m_labNoTray; }

signals:
    void sendUpdate(bool automatic);
    void sendLanguageName(QString languageFile);

public slots:
    void OnChanegeUpdate();
    void OnChangeClose();
    void languageChange(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitCtrl();
    void placeControls();

    QLabel* m_labNoTray = nullptr;
    bool m_bAutoUpdate = false;
    bool m_bCloseDlg = false;
    int m_nLanguageIndex = 0;
};
