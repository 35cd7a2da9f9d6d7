#pragma once

#include "app/DriverInfo.h"
#include "app/Ui_MainWindow.h"
#include "toolkit_b/frame/QBQMainWindow.h"

#include <QList>
#include <QSystemTrayIcon>

class DriveScanner;
class FormatWidget;
class QAction;
class QBQMenu;
class QMainDlg;
class QMenu;
class QMenuBar;
class QTranslator;

// The one top-level window: title strip, the import and history row, the
// list page in the middle and the bottom bar with format, output folder,
// merge and Convert. Its constructor runs the program's start-up.
class MainWindow : public QBQMainWindow, public Ui::MainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void resetControlLocation() override;
    void bConvertState(bool converting);
    void SetOutPath(QString path);
    void retranslateUi();

    QMainDlg* mainDlg() const { return m_mainDlg; }
    FormatWidget* formatWidget() const { return m_formatWidget; }
    QBQMenu* settingMenu() const { return m_menuSetting; }
    QBQMenu* loadMenu() const { return m_menuLoad; }
    const QList<QAction*>& dvdActions() const { return m_dvdActList; }
    // A drive's entry in the load menu: its mount point and its name.
    static QString driveActionText(const DriverInfo& info);
    QMenuBar* windowMenuBar() const { return m_menuBar; }
    // The bottom bar's count of the last run's failed items.
    QLabel* failedLabel() const { return m_labFailed; }
    // Made on the first minimise to a tray.
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }

signals:
    void emitFormatChange();
    void emitLosslessChange();

public slots:
    void OnMaxSize();
    void OnRestoreSize();
    void OnClose();
    // Hides to the tray when the desktop has one, else minimises to the taskbar.
    void minimizeToTray();
    void OnMenu();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void ActOnPreferDlg();
    void setAutoUpdate(bool on);
    void LangugeChangeSet(bool);
    void ActOnHome();
    void ActOnHelp();
    void ActOnUpdates();
    void ActShowLog();
    void ActOnAbout();
    void onAddFile();
    void showRunFailures(int count);
    void onLoadDVD();
    void OnLoadMenu();
    void onConverted();
    void dvdFloder();
    void isoFiles();
    void dvdAction();
    void mainListIsEmpty(bool hasRows);
    void isStartConverter(bool converting);
    void OnSelFolder();
    void OnOpenConverterPath();
    void OnFormat();
    void OnConvert();
    void OnMerge();
    void OnStopConvert();
    void VolumeChanged();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void init();
    void setGlobalFunction();
    void initWindow();
    void InitControls();
    void initFormat();
    void changeFormatSetting();
    void InitMenu();
    void InitKeys();
    void InitDVDMenu();
    // The drive list comes from a scan off the GUI thread; the actions
    // are built once it reports.
    void scanDrives();
    void onDrivesFound(const QList<DriverInfo>& drives);
    void getDvdActList(QList<QAction*>& list, const QList<DriverInfo>& drives);
    void InitLogInfo();
    void InitAppInfo();

    // Built but not called at start-up.
    void InitSystemTray();
    void InitUpdater();
    void InitDirverData();
    void resizeShow();
    void deleteActList();
    void InitLanguge();
    bool setLanguge(QString name);

    QBQMenu* m_menuSetting = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QAction* m_actHome = nullptr;
    QAction* m_actHelp = nullptr;
    QAction* m_actAbout = nullptr;
    QAction* m_actPreferences = nullptr;
    QAction* m_actUpdates = nullptr;
    QMenu* m_menuHelp = nullptr;
    QBQMenu* m_menuLoad = nullptr;
    QAction* m_actLoadDvdFolder = nullptr;
    QAction* m_actLoadIsoFiles = nullptr;
    QList<QAction*> m_dvdActList;
    DriveScanner* m_driveScanner = nullptr;
    QAction* m_actTrayHide = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    bool m_bFormatPlaced = false;
    QAction* m_actTrayShow = nullptr;
    QAction* m_actTrayQuit = nullptr;
    QBQMenu* m_menuTray = nullptr;
    QTranslator* m_translator = nullptr;
    QMainDlg* m_mainDlg = nullptr;
    bool m_bLossless = false;
    FormatWidget* m_formatWidget = nullptr;
    QLabel* m_labFailed = nullptr;
    // Ctrl+O: presses Add Files, so it does nothing while that is disabled.
    QAction* m_actAddFilesKey = nullptr;
};
