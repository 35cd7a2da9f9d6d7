#pragma once

#include "app/QMusicModel.h"
#include "app/Ui_QConvertedDlg.h"
#include "toolkit_b/frame/QBQDialog.h"

#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QStringList>

#include <vector>

class IBaseChunk;
class IHistoryPlayer;
class QAction;
class QBQBaseSortModel;
class QBQBaseStyleDelegate;
class QBQMenu;
class QBQScrollBar;
class QBQStyleButton;
class QCheckHeaderView;
class QDelegateControl;
class QMusicChunk;

// The "History" window: the converted files recorded in the history whose
// outputs still exist, to search, sort, play, reveal and remove. Every
// opening reads the history afresh.
class QConvertedDlg : public QBQDialog, public Ui::QConvertedDlg
{
    Q_OBJECT
public:
    explicit QConvertedDlg(QWidget* parent = nullptr);
    ~QConvertedDlg() override;

    QStringList getHeaderData();
    // Carries out a confirmed removal: mode 2 deletes the files too, 1 keeps
    // them. Gives the paths whose files could not be deleted; their records
    // stay in the history.
    QStringList disposeFile(QStringList paths, int mode);
    void playModeView(QModelIndex index);
    void playModeViewEx(QModelIndex index);
    void playIndex(int row);
    void removeChunk(void* record);
    void deleteMusicData();
    void resetControlLocation() override;

    // Read back for tests.
    QBQBaseSortModel* sortModel() const { return m_sortModel; }
    QMusicModel* musicModel() { return &m_musicModel; }
    QCheckHeaderView* headerView() const { return m_headerView; }
    QDelegateControl* delegateControl() const { return m_delegateControl; }
    QBQMenu* tableMenu() const { return m_menu; }
    QAction* playAction() const { return m_actPlay; }
    QAction* deleteAction() const { return m_actDelete; }
    QAction* deleteAllAction() const { return m_actDeleteAll; }
    QBQStyleButton* cellButton(int i) const;
    const std::vector<IBaseChunk*>& chunks() const { return *m_chunks; }
    int playRow() const { return m_playRow; }
    IBaseChunk* playingChunk() const { return m_playingChunk; }

public slots:
    void OnSearchString(QString text);
    void OnBtnClose();
    void OnBtnAllDelete();
    void clickSort(int column, Qt::SortOrder order);
    void PlayFile(QModelIndex index);
    void OpenFile(QModelIndex index);
    void ClickItemView(QModelIndex index);
    void doubleClickItemView(QModelIndex index);
    void showTableMenu(const QPoint& pos);
    void DeleteItemFile(QModelIndex index);
    void ActPlayFile();
    void ActDeleteFile();
    void ActDeleteAll();
    void OnBtnPrevious();
    void OnBtnNext();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initWindow();
    void initControls();
    void initScrollBar();
    void initHeaderView();
    void initSortModel();
    void initStyleDelegate();
    void initData();
    void initTableView();
    void InitMenu();

    QMusicChunk* recordOf(const QModelIndex& index) const;
    // The delete question; its answer, 0 for none.
    int ask(const QString& text);
    void showRowsOrNothing();
    void selectFirstRow();
    // After a failed delete the history holds records the table had let go.
    void reloadRows();
    void placeNothing();

    QBQScrollBar* m_vScrollBar = nullptr;
    QBQScrollBar* m_hScrollBar = nullptr;
    // Owned by the table once installed.
    QCheckHeaderView* m_headerView = nullptr;
    QMusicModel m_musicModel;
    QBQBaseSortModel* m_sortModel = nullptr;
    QBQBaseStyleDelegate* m_styleDelegate = nullptr;
    QDelegateControl* m_delegateControl = nullptr;
    QBQStyleButton* m_btnCellPlay = nullptr;
    QBQStyleButton* m_btnCellOpen = nullptr;
    QBQStyleButton* m_btnCellDelete = nullptr;
    std::vector<IBaseChunk*>* m_chunks = nullptr;
    IBaseChunk* m_playingChunk = nullptr;
    QPoint m_pressPos = QPoint(-1, -1);
    IHistoryPlayer* m_playDlg = nullptr;
    int m_playRow = -1;
    QBQMenu* m_menu = nullptr;
    QAction* m_actPlay = nullptr;
    QAction* m_actDelete = nullptr;
    QAction* m_actDeleteAll = nullptr;
    QPixmap m_logo;
};
