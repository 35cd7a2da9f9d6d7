/*
 * Declares the editor window and the small Ui class that holds its buttons. The window is also its
 * own worker, since it derives from QUtilThread as well as from the dialog, so the loading code
 * and the GUI code share one set of members. Atomic flags and the open-error text carry the
 * outcome of the load across. Settings travel in and out as whole VEEditConfig objects, while the
 * pages are held as pointers that start null, because some are built when first needed.
 */
#pragma once

#include "core/QUtilThread.h"
#include "core/VEEditConfig.h"
#include "toolkit_b/frame/QBQDialog.h"

#include <QImage>
#include <QString>

#include <atomic>

class BQInfoManager;
class BQPlayerManager;
class QAction;
class QAdjustOperationForm;
class QAudioOperationForm;
class QAudioTagForm;
class QBQBaseButton;
class QBQMenu;
class QEffectOperationForm;
class QLabel;
class QMediaForm;
class QMessageOpacityForm;
class QPlayerOperationForm;
class QProgressIndicator;
class QSubtitleOperationForm;
class QTimer;
class QTrimOperationForm;
class QVideoEditTag;
class QVideoEditingSettings;
class QWaitForDlg;

namespace Ui {
// A base of the window of the same name, so these buttons are public members of the window itself.
// The pointers are null until something assigns them.
class QVideoEditingDlg
{
public:
    QBQBaseButton* m_btnMin = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QBQBaseButton* m_btnCancel = nullptr;
    QBQBaseButton* m_btnOK = nullptr;
    QBQBaseButton* m_btnMax = nullptr;
    QBQBaseButton* m_btnNextFile = nullptr;
    QBQBaseButton* m_btnPreviousFile = nullptr;
    void setupUi(QDialog* dlg);
};
} // namespace Ui

// The editor window for one list item: loads the item on its worker behind
// a wait dialog, plays it in the preview, hosts the pages and hands the
// edited settings back.
class QVideoEditingDlg : public QBQDialog, public Ui::QVideoEditingDlg, public QUtilThread
{
    Q_OBJECT
    // Its tests reach the pages the window holds.
    friend class TestQVideoEditingDlg;

public:
    explicit QVideoEditingDlg(QWidget* parent = nullptr);
    ~QVideoEditingDlg() override;

    void setVideoFile(QString path, uint width, uint height);
    // The non-const reference means a caller has to pass a named config; a temporary will not
    // bind.
    void setEditConfig(VEEditConfig& config);
    void setIsWatermarkAudioStartTime(bool on);
    // Stores the flag and nothing more. It starts out true, so a caller that needs false has to
    // say so.
    void setIsNoPlayerAudio(bool on) { m_bNoPlayerAudio = on; }
    void getEditConfig(VEEditConfig& config);
    void getApplyConfig(VEEditConfig& target);
    void hideMediaForm();
    void setHiddenTag(int index);
    // The "Tag" tab is offered only for outputs whose format carries tags.
    void setOutputExtension(const QString& extension);
    // Static, so the question can be asked of an extension before there is any window.
    static bool carriesTags(const QString& extension);
    QString getTrimTimeLength();
    void setPlayer(void* handle, QString path, uint width, uint height);

    // Reads an atomic, so it can be polled while the worker is running. Whether the source opened
    // is a separate question, answered by openError().
    bool isLoaded() const { return m_bThreadFinished; }
    int currentTag() const { return m_currentTag; }
    // This accessor and the inline ones after it return the stored pointer and build nothing, so
    // callers can get null while the object does not exist yet. Use page() where a page must
    // exist.
    QVideoEditTag* editTag() const { return m_editTag; }
    QMediaForm* mediaForm() const { return m_mediaForm; }
    BQPlayerManager* playerManager() const { return m_player; }
    QVideoEditingSettings* editSettings() const { return m_editSettings; }
    QTrimOperationForm* trimPage() const { return m_trimForm; }
    QPlayerOperationForm* playerBar() const { return m_playerForm; }
    // Operation 1 to 6's page, built here if its tab was never chosen.
    QWidget* page(int index);
    QAdjustOperationForm* adjustPage();
    QEffectOperationForm* effectPage();
    QAudioTagForm* tagPage();
    QSubtitleOperationForm* subtitlePage();
    QAudioOperationForm* audioPage();
    QBQMenu* snapshotMenu() const { return m_menu; }
    QMessageOpacityForm* messageForm() const { return m_msgForm; }
    QWaitForDlg* waitDialog() const { return m_waitDlg; }
    QString snapshotSuffix() const { return m_imgSuffix; }
    QString snapshotFolder() const { return m_imgFolder; }
    // Empty unless the source could not be opened; then the reason shown.
    QString openError() const { return m_openError; }
    QLabel* openErrorLabel() const { return m_lblOpenError; }

signals:
    void emitAddSubtitleToCmb(QString, QString);
    void emitThreadComplete();
    void emitPreviousFile();
    void emitNextFile();
    // The config goes by value, so a receiver cannot alter the window's copy through it. A queued
    // connection would need the type known to Qt's meta-type system.
    void emitConvertFile(VEEditConfig);
    void emitAudioTagChange(VEAudioTagInfo, QString);
    void emitMediaCoverImage(QImage);
    void emitPlayer();

public slots:
    void loadingTimer();
    void threadComplete();
    void startPlayerCon();
    void onOK();
    void dlgClose();
    void selectedTag(int index);
    void onApplyToAll();
    void onSnapshot();
    void onSnapshotMenu();
    void openImgPath();
    void showPathSettingDlg();
    void onWatermartTextSetting();
    void onSubtitleSetting();
    void isHaveVideo(bool have);
    void updateMediaFormGeometry();
    void showOpacityMsgDlg(QString text);

protected:
    // The worker's part of the load. Qt widgets belong to the GUI thread, so anything to be shown
    // has to be left in members such as m_openError and picked up there after completion.
    void OnExecute() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initData();
    void initControls();
    void initMenu();
    void ininScreenshotsInfo();
    void initEditTag();
    void layoutControls();
    QWidget* hostPage(QWidget* built, QWidget* page);
    void showOpenError();
    // Static, so the reason depends on the three arguments and not on the window's state.
    static QString openFailure(const QString& path, bool disc, BQInfoManager* info);

    BQPlayerManager* m_player = nullptr;
    BQInfoManager* m_info = nullptr;
    QVideoEditingSettings* m_editSettings = nullptr;
    QVideoEditTag* m_editTag = nullptr;
    int32_t m_currentTag = 0;
    QMediaForm* m_mediaForm = nullptr;
    QPlayerOperationForm* m_playerForm = nullptr;
    QTrimOperationForm* m_trimForm = nullptr;
    QAdjustOperationForm* m_adjustForm = nullptr;
    QEffectOperationForm* m_effectForm = nullptr;
    // This page and the next two are held as plain QWidget pointers, while subtitlePage() and
    // audioPage() return concrete types, so those two need a conversion.
    QWidget* m_watermarkForm = nullptr;
    QWidget* m_subtitleForm = nullptr;
    QWidget* m_audioForm = nullptr;
    QAudioTagForm* m_tagForm = nullptr;
    QMessageOpacityForm* m_msgForm = nullptr;
    QString m_imgSuffix;
    QString m_imgFolder;
    // A second full config beside m_editConfig; writing to one leaves the other as it was.
    VEEditConfig m_applyConfig;
    VEEditConfig m_editConfig;
    // One flag for each group of settings, kept apart from the values in m_applyConfig. They start
    // false.
    bool m_bApplyCrop = false;
    bool m_bApplyVideoEffect = false;
    bool m_bApplyWatermark = false;
    bool m_bApplyEffectOverlay = false;
    bool m_bApplyFrameOverlay = false;
    bool m_bApplySubtitleChoice = false;
    bool m_bApplyAudioChoice = false;
    bool m_bApplySubtitleStyle = false;
    bool m_bApplyBackground = false;
    bool m_bApplyAudio = false;
    QString m_path;
    uint m_width = 0;
    uint m_height = 0;
    bool m_bFedPlayer = false;
    // The compiler cannot check what a void pointer refers to, so setPlayer() relies on its caller
    // for the right kind of handle.
    void* m_playerHandle = nullptr;
    QBQMenu* m_menu = nullptr;
    QAction* m_actOpenFolder = nullptr;
    QAction* m_actSettings = nullptr;
    QTimer* m_loadTimer = nullptr;
    QWaitForDlg* m_waitDlg = nullptr;
    QProgressIndicator* m_indicator = nullptr;
    // These three are atomic because the worker and the GUI thread share this object; as plain
    // bools, a write on one side and a read on the other would be a data race.
    std::atomic<bool> m_bThreadFinished{false};
    std::atomic<bool> m_bWorkerDone{false};
    std::atomic<bool> m_bClosing{false};
    bool m_bNoPlayerAudio = true;
    bool m_bChildDlg = false;
    bool m_bShown = false;
    // Written by the worker before it reports completion.
    QString m_openError;
    QLabel* m_lblOpenError = nullptr;
};
