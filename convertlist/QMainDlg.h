#pragma once

#include <QList>
#include <QStringList>

#include "common/convertedInfo.h"
#include "convertlist/QDropWidget.h"
#include "convertlist/Ui_QMainDlg.h"

class BqVideoConvertItem;
class QAction;
class QBQMenu;
class QBQScrollBar;
class QConvertBarManager;
class QLoadingDlg;
class QMultiConvertController;
class QNewConvertObject;
class QSaveFileDlg;
class QTimer;
class VideoConvertBar;

// The list page in the middle of the main window: the import with its
// progress dialog, one row per item, the empty-list picture, the context
// menus, and the conversion control the main window starts and stops.
class QMainDlg : public QDropWidget, public Ui::QMainDlg
{
    Q_OBJECT
public:
    explicit QMainDlg(QWidget* parent = nullptr);
    ~QMainDlg() override;

    bool isMeger() const { return m_bMeger; }
    bool isConverting() const { return m_bConverting; }
    QConvertBarManager* barManager() const { return m_barManager; }
    QLoadingDlg* loadingDlg() const { return m_loadingDlg; }
    QBQMenu* menu() const { return m_menu; }
    QBQScrollBar* scrollBar() const { return m_scrollBar; }
    // The open-file dialog's filter as the user sees it.
    static QString importFilter();

    bool createSaveDir();
    void showIsLosslassDlg(QWidget* parent, bool lossless, bool mergeable);
    void startMeger();
    void startConvert();
    void CenterDlg(QWidget* parent, QWidget* dialog);
    void SaveConvertedInfo(convertedInfo* info);
    // "hh:mm:ss" of whole seconds, with leading zeros also below an hour.
    static QString durationText(quint64 microseconds);
    QSaveFileDlg* saveFileDlg() const { return m_saveFileDlg; }
    QNewConvertObject* sequentialDriver() const { return m_newConvertObj; }
    QMultiConvertController* parallelDriver() const { return m_multiController; }
    int pendingCount() const { return m_convertList.size(); }
    BqVideoConvertItem* playItem() const { return m_playItem; }

signals:
    void sendConvertItem(VideoConvertBar* convertBar);
    void sendSelectAllItem();
    void sendMainListIsEmpty(bool hasRows);
    void sendFormatChanged();
    void sendLosslessChanged();
    void emitIsStartConverter(bool converting);
    void sendConvertedCount();
    // At the end of a run: how many of its items failed (0 for none).
    void sendRunFailures(int count);

public slots:
    void addImportFile();
    void addImportFile(QStringList fileNames);
    void setIsMeger(bool bMeger);
    void OnConvert();
    void OnConvert(bool bMerger);
    void OnStopConvert();
    void retranslateUi();

    void addConvertItem(BqVideoConvertItem* item);
    void loadingExecuteState(LoadingData data);
    void executeFinished();
    void stopAddFile();
    void containerIsEmpty(bool bEmpty);
    void ScrollBarShow(bool flag);
    void respondShowTreeMenu();
    void respondEditEmit();
    void respondPlayerEmit();
    void playerNextFile();
    void playerPreFile();
    void OnACtionConvert();
    void OnACtionImport();

    void StartConverter();
    void StopConverter();
    void ConvertStateChanged(BqVideoConvertItem* item);
    void ConverterOneProgress(BqVideoConvertItem* item, int oneProgress);
    void ConverterFinishedOne(BqVideoConvertItem* item, bool success);
    void ConverterFinishedOneItemTrim(BqVideoConvertItem* item, bool success);
    void ConverterFinishedAll();
    void ConverterPro(float progress);
    void ConvertOnePro(float progress);
    void ConvertedFinished(bool success);
    void ConvertTotalFinished();
    void MergerFinished(bool success);
    void MergerTotalFinished();
    void OnStopSave();
    void ConverterSumProgress(int sumProgress);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void executeEnded() override;

private:
    void Init();
    void InitLayout();
    void InitMenu();
    void InitKeys();
    void InitConnect();
    void InitBarManager();
    void InitConvertObj();
    void InitConvertController();
    void placeDragLabel();
    void limitContentWidth(bool scrollBarShown);
    void itemEnded(BqVideoConvertItem* item, bool success);
    void runAfterAllAction();
    void showInPlayer(QObject* player, BqVideoConvertItem* item, int index);
    void queueImportedItem(BqVideoConvertItem* item);
    void makeQueuedRows();

    QBQScrollBar* m_scrollBar = nullptr;
    QBQMenu* m_menu = nullptr;
    QAction* m_actConvert = nullptr;
    QAction* m_actRename = nullptr;
    QAction* m_actDelete = nullptr;
    QAction* m_actDeleteAll = nullptr;
    QAction* m_actOpenFile = nullptr;
    QAction* m_actImport = nullptr;
    QAction* m_actClearInvalid = nullptr;
    // Delete and Ctrl+A anywhere in the window, apart from the menu's
    // entries, which are disabled while a menu for no row is up.
    QAction* m_keyDelete = nullptr;
    QAction* m_keySelectAll = nullptr;
    QConvertBarManager* m_barManager = nullptr;
    QLoadingDlg* m_loadingDlg = nullptr;
    BqVideoConvertItem* m_playItem = nullptr;
    // Where m_playItem stood when shown: next and previous go on from there
    // once a conversion has taken it out of the list.
    int m_playIndex = -1;
    bool m_bMeger = false;
    QNewConvertObject* m_newConvertObj = nullptr;
    convertedInfo m_mergeInfo;
    QSaveFileDlg* m_saveFileDlg = nullptr;
    QMultiConvertController* m_multiController = nullptr;
    bool m_bConverting = false;
    QList<BqVideoConvertItem*> m_convertList;
    // Set while our own Stop or Cancel runs: the drivers report it within
    // the call, as they report a failure.
    bool m_bStopping = false;
    int m_nRunFailures = 0;
    // Imported items wait here for their rows, which are made a few at a
    // time so that the window keeps answering during a large import; the
    // import's end is reported once the last of them has its row.
    QList<BqVideoConvertItem*> m_queuedItems;
    QTimer* m_rowTimer = nullptr;
    bool m_bEndQueued = false;
};
