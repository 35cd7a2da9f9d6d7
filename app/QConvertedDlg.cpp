/*
 * Shows the converted files from the history in a sortable, filterable table and plays, reveals or
 * removes them. initData turns history entries into records in m_chunks; the model reads that
 * list, the sort model orders and filters it, and recordOf leads from a table index back to a
 * record. The records belong to this window, so the model has to let go of the list before they
 * are freed in bulk. Removals ask first, then pass paths to disposeFile, which alone decides which
 * files and history entries go. Playing runs a modal dialog whose previous and next steps come
 * back here and walk the visible rows.
 */
#include "app/QConvertedDlg.h"

#include "app/AskMessageDlg.h"
#include "app/QMusicChunk.h"
#include "app/QPlayDlgFactory.h"
#include "appstyle/QInitCtrlStyle.h"
#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"
#include "core/native/BqCommonInterface.h"
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/frame/QBQMessageBox.h"
#include "toolkit_b/system/QUiCommonInterface.h"
#include "toolkit_b/table/QBQBaseSortModel.h"
#include "toolkit_b/table/QBQBaseStyleDelegate.h"
#include "toolkit_b/table/QBQStyleButton.h"
#include "toolkit_b/table/QCheckHeaderView.h"
#include "toolkit_b/table/QDelegateControl.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QRegExp>
#include <QSet>

#include <algorithm>

namespace {

QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

// Records keep UTF-8 in std::string while the widgets and the history use QString; this function
// and toUtf8 are the crossing points between the two.
QString utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

std::string toUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// The file name without its extension; a name without "." stays whole.
QString baseName(const QString& path)
{
    // Only the last extension is cut: "/out/show.part1.mp4" gives "show.part1". Without a "/" the
    // search gives -1, so the name starts at 0 and the whole text is taken.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString playTitle(QMusicChunk* record)
{
    const std::string title = record->GetTitle();
    return utf8(title.empty() ? record->GetFileName() : title);
}

// A folder as the walk compares it: "/" for "\", no doubled "/", a trailing "/".
QString walkForm(QString folder)
{
    // An example: "C:\out\\a" becomes "C:/out//a", then "C:/out/a/". The loop is needed because
    // one pass over "///" still leaves "//". An empty folder stays empty rather than turning into
    // "/", and removeEmptyFolders relies on that to notice a missing output folder.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (folder.contains(QLatin1String("//")))
        folder.replace(QLatin1String("//"), QLatin1String("/"));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// True when folder lies strictly inside root, both as written and on the
// disk: a symbolic link on the way that leads elsewhere does not count.
bool strictlyInside(const QString& folder, const QString& root, const QString& canonicalRoot)
{
    // Both texts end in "/", so root "/out/" does not take "/out2/" for its own. The size test
    // leaves out root itself.
    if (root.isEmpty() || !folder.startsWith(root) || folder.size() <= root.size())
        return false;
    // The canonical path resolves links and "..", so "/out/../x/" passes the text test but fails
    // here. It is empty for a folder that doesn't exist, which also counts as not inside.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() && !canonicalRoot.isEmpty() && canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

// Removes the folders that deleting a file left empty, from the file's own
// folder up, staying strictly below the output folder and short of the
// record's preference folder; a symbolic link ends the walk.
void removeEmptyFolders(const QString& filePath, const QString& stopFolder)
{
    // With output folder "/out" and the deleted file "/out/a/b/x.mp4", the walk tries "/out/a/b",
    // then "/out/a", and ends at "/out/". If the stop folder is "/out/a", only "b" can go.
    const QString root = walkForm(QConverterOperate::getConverterPath());
    if (root.isEmpty())
        return;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString stop = walkForm(stopFolder);
    QString folder = walkForm(QFileInfo(filePath).path());
    while (folder != stop && strictlyInside(folder, root, canonicalRoot)) {
        // The trailing "/" is dropped so that the link test looks at the entry itself and not at
        // the folder a link leads to.
        const QString bare = folder.left(folder.size() - 1);
        if (QFileInfo(bare).isSymLink())
            return;
        const QDir dir(bare);
        // Hidden and system entries count as content too, so a folder holding just a dot file or a
        // dangling link is kept.
        if (!dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty())
            return;
        if (!QDir().rmdir(bare))
            return;
        const int slash = bare.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return;
        // The parent keeps its trailing "/", the form that both the comparison with stop and
        // strictlyInside expect.
        folder = bare.left(slash + 1);
    }
}

const QColor kTableBg(0x33, 0x32, 0x3E);

} // namespace

// The order of the steps matters. The header is in place before the model is set, the sort model
// exists before the delegate and the data, and initData creates m_chunks before initTableView
// hands it to the model and selects a row.
QConvertedDlg::QConvertedDlg(QWidget* parent)
    : QBQDialog(parent)
    , m_musicModel(nullptr)
{
    setupUi(this);
    initWindow();
    initControls();
    initScrollBar();
    initHeaderView();
    initSortModel();
    initStyleDelegate();
    initData();
    initTableView();
    InitMenu();
    m_logo = QPixmap(resource("/image/Converted_Dlg/convert_logo.png"));
    m_logo.setDevicePixelRatio(2.0);
    resetControlLocation();
    placeNothing();
}

// The view drops the sort model before that is deleted. m_musicModel is a member and outlives this
// body, so it is detached from the list before the records and then the vector are freed. The
// delegate and the cell buttons are deleted here because a Qt view does not own its delegate and
// the buttons were made without a parent.
QConvertedDlg::~QConvertedDlg()
{
    delete m_playDlg;
    m_tableView->setModel(nullptr);
    delete m_sortModel;
    delete m_styleDelegate;
    delete m_delegateControl;
    delete m_btnCellPlay;
    delete m_btnCellOpen;
    delete m_btnCellDelete;
    m_musicModel.setDatas(nullptr);
    deleteMusicData();
    delete m_chunks;
}

void QConvertedDlg::initWindow()
{
    QInitCtrlStyle::InitBg1(this);
    setWindowTitle(tr("History"));
    setDlgTitle(tr("History"));
    setFixedSize(726, 472);
    // setFixedSize sets both limits; this lowers the minimum height alone, so the width stays 726
    // while the height may lie between 418 and 472.
    setMinimumHeight(418);
}

void QConvertedDlg::initControls()
{
    m_btnClose->setButtonImage(resource("/image/btn_close.png"), true);
    m_btnMin->setButtonImage(resource("/image/btn_min.png"), true);
    m_btnMax->setButtonImage(resource("/image/btn_max.png"), true);
    m_btnMin->setEnabled(false);
    m_btnMax->setEnabled(false);

    QInitCtrlStyle::InitBQButton1(m_btnDelete, 80, 24);
    QInitCtrlStyle::InitBQButton1(m_btnCancel, 80, 24);
    m_btnDelete->setText(tr("Delete All"));
    m_btnCancel->setText(tr("Cancel"));
    // Cancel shares its place with Delete All in resetControlLocation, so just one of the two can
    // be shown at a time.
    m_btnCancel->hide();
    if (QConverterOperate::getLanguageType() == 3)
        QInitCtrlStyle::InitFont(m_btnDelete, 10);

    m_labNothing->setText(tr("Nothing here yet!"));
    // As the empty list page's text: #24232c all but vanished on the dark
    // body (1.2:1); this reads at more than 4.5:1.
    QInitCtrlStyle::InitPalette(m_labNothing, QPalette::WindowText, QColor(0xB4, 0xB3, 0xC2));
    QInitCtrlStyle::InitFont(m_labNothing, 16);

    QInitCtrlStyle::InitSearchEdit(m_editSearch);
    m_editSearch->setPlaceholderText(tr("Search"));

    connect(m_editSearch, &QLineEdit::textChanged, this, &QConvertedDlg::OnSearchString);
    connect(m_btnClose, &QPushButton::clicked, this, &QConvertedDlg::OnBtnClose);
    connect(m_btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnDelete, &QPushButton::clicked, this, &QConvertedDlg::OnBtnAllDelete);
}

void QConvertedDlg::initScrollBar()
{
    m_vScrollBar = new QBQScrollBar(Qt::Vertical);
    QInitCtrlStyle::InitBqScrollBar(m_vScrollBar);
    // The table takes ownership of a scroll bar set on it, so the destructor leaves both bars
    // alone.
    m_tableView->setVerticalScrollBar(m_vScrollBar);
    m_hScrollBar = new QBQScrollBar(Qt::Horizontal);
    QInitCtrlStyle::InitBqScrollBar(m_hScrollBar);
    m_tableView->setHorizontalScrollBar(m_hScrollBar);
}

void QConvertedDlg::initHeaderView()
{
    m_headerView = new QCheckHeaderView(Qt::Horizontal);
    m_headerView->setBackgroundImage(resource("/image/Converted_Dlg/header_bg.png"));
    m_headerView->setSlipImage(resource("/image/Converted_Dlg/header_slip.png"));
    m_headerView->setSelBackgroundImage(resource("/image/Converted_Dlg/header_select_bg.png"));
    m_headerView->setOrderFlagsImage(resource("/image/Converted_Dlg/order_flag_up.png"));
    m_headerView->setFixedHeight(25);
    m_headerView->setTextColor(QColor(0xD6, 0xD6, 0xD6));
    // A QHeaderView made by hand does not react to clicks, unlike the one QTableView builds for
    // itself; without this a click on a title would not sort.
    m_headerView->setSectionsClickable(true);
    m_headerView->setCheckVisable(false);
    m_headerView->setStretchLastSection(true);
    QInitCtrlStyle::InitFont(m_headerView, 12);
    m_tableView->setHorizontalHeader(m_headerView);
}

void QConvertedDlg::initSortModel()
{
    m_sortModel = new QBQBaseSortModel(m_tableView);
    m_sortModel->setSourceModel(&m_musicModel);
    m_sortModel->setDynamicSortFilter(true);
    // Key column -1 matches the search text against all columns, so typing "mp4" finds rows by
    // their format as well as by name.
    m_sortModel->setFilterKeyColumn(-1);
    m_sortModel->setItemBgColor(kTableBg, kTableBg);
    m_sortModel->setHoverBgColor(QColor(0x43, 0x42, 0x50), QColor(0xFF, 0xFF, 0xFF));
    m_sortModel->setItemTextColor(QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF));
    m_tableView->setSortModel(m_sortModel);
    m_tableView->setSourceModel(&m_musicModel);
    m_tableView->setModel(m_sortModel);
    connect(m_sortModel, &QBQBaseSortModel::emitSort, this, &QConvertedDlg::clickSort);
}

void QConvertedDlg::initStyleDelegate()
{
    m_styleDelegate = new QBQBaseStyleDelegate(m_tableView);
    m_styleDelegate->setBottomLineColor(QColor(0x2D, 0x2C, 0x37));
    m_styleDelegate->setSelectedBackgroundColor(QColor(0x56, 0x56, 0x72));
    m_styleDelegate->setSelectedTextColor(QColor(0xFF, 0xFF, 0xFF));
    // The last of the six columns, index 5, is the one that carries the cell buttons.
    m_delegateControl = new QDelegateControl(getHeaderData().size() - 1);

    auto makeButton = [](const QString& text, const char* image, const char* selected) {
        auto* button = new QBQStyleButton;
        button->setText(text);
        button->setButtonImage(resource(image), resource(selected), false);
        return button;
    };
    m_btnCellPlay = makeButton(QStringLiteral("play"), "/image/Converted_Dlg/btn_play.png",
                               "/image/Converted_Dlg/btn_play_selected.png");
    m_btnCellOpen = makeButton(QStringLiteral("sreach"), "/image/Converted_Dlg/btn_sreach.png",
                               "/image/Converted_Dlg/btn_sreach_selected.png");
    m_btnCellDelete = makeButton(QStringLiteral("delete"), "/image/Converted_Dlg/btn_delete.png",
                                 "/image/Converted_Dlg/btn_delete_selected.png");
    connect(m_btnCellPlay, &QBQStyleButton::emitClickIndex, this, &QConvertedDlg::PlayFile);
    connect(m_btnCellOpen, &QBQStyleButton::emitClickIndex, this, &QConvertedDlg::OpenFile);
    connect(m_btnCellDelete, &QBQStyleButton::emitClickIndex, this, &QConvertedDlg::DeleteItemFile);
    m_delegateControl->addButton(m_btnCellPlay);
    m_delegateControl->addButton(m_btnCellOpen);
    m_delegateControl->addButton(m_btnCellDelete);
    m_delegateControl->setDrawSpacing(10);
    m_delegateControl->setDrawWidth(std::max(m_btnCellOpen->width(), m_btnCellDelete->width()));
    m_delegateControl->setDrawHeight(std::max(m_btnCellOpen->height(), m_btnCellDelete->height()));
    m_delegateControl->refreshAllWidgetWidth();
    m_styleDelegate->addButtonWidget(m_delegateControl);
    m_tableView->setItemDelegate(m_styleDelegate);
    m_tableView->setStyleDelegate(m_styleDelegate);
    // Replaces the default triggers, among which is the double click; that gesture plays the row
    // in doubleClickItemView and must not open an editor.
    m_tableView->setEditTriggers(QAbstractItemView::EditKeyPressed);
}

// Appends to m_chunks and never clears it, so a caller that reloads has to empty the list first,
// as reloadRows does, or rows would appear twice. The history entries are copied into new records
// and freed here; the records stay until a removal or the destructor frees them.
void QConvertedDlg::initData()
{
    if (!m_chunks)
        m_chunks = new std::vector<IBaseChunk*>;
    QList<convertedInfo*> infos;
    QVideoSettingXml::analysisConvertedInfo(&infos);
    for (convertedInfo* info : infos) {
        // An output out of reach keeps its record; it is only not shown.
        if (!QFile::exists(info->strConvertedPath))
            continue;
        auto* record = new QMusicChunk;
        record->SetFilePath(toUtf8(info->strConvertedPath));
        record->SetFileName(toUtf8(baseName(info->strConvertedPath)));
        record->SetTitle(toUtf8(info->strTitle));
        record->setPlayTime(toUtf8(info->strTime));
        record->SetResolution(toUtf8(info->strResolution));
        record->SetFormat(toUtf8(info->strFormat));
        record->SetFileSize(toUtf8(info->strSize));
        m_chunks->push_back(record);
    }
    qDeleteAll(infos);
    m_musicModel.refresh();
    m_tableView->setVisible(!m_chunks->empty());
}

void QConvertedDlg::initTableView()
{
    m_tableView->setStyleSheet(QStringLiteral("QTableView{border:none;background:%1;}").arg(kTableBg.name()));
    m_tableView->setAcceptDrops(true);
    m_tableView->setMouseTracking(true);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tableView->setDragDropMode(QAbstractItemView::DragDrop);
    m_tableView->verticalHeader()->setVisible(false);
    m_tableView->setShowGrid(false);
    m_tableView->setSortingEnabled(true);
    m_tableView->setAlternatingRowColors(true);
    m_tableView->setFrameStyle(0);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->verticalHeader()->setDefaultSectionSize(27);
    m_musicModel.setHeaderList(getHeaderData());
    m_musicModel.setDatas(m_chunks);
    m_tableView->SetToolTip(true);
    // One width for each title in getHeaderData. Columns 0 to 4 take 270 + 4 * 80 = 590 pixels;
    // the last one stretches over what remains of the table, so its 80 is just a starting value.
    const int widths[] = {270, 80, 80, 80, 80, 80};
    for (int column = 0; column < 6; ++column)
        m_tableView->setColumnWidth(column, widths[column]);
    QHeaderView* header = m_tableView->horizontalHeader();
    header->setStretchLastSection(true);
    // One past the last column: no mark, rows in the history's order.
    header->setSortIndicator(6, Qt::DescendingOrder);
    header->setMinimumSectionSize(66);
    connect(m_tableView, &QAbstractItemView::pressed, this, &QConvertedDlg::ClickItemView);
    connect(m_tableView, &QAbstractItemView::doubleClicked, this, &QConvertedDlg::doubleClickItemView);
    connect(m_tableView, &QWidget::customContextMenuRequested, this, &QConvertedDlg::showTableMenu);
    // Comes last because it needs rows in the sort model, and those exist only after setDatas.
    selectFirstRow();
}

void QConvertedDlg::InitMenu()
{
    m_actPlay = new QAction(tr("Play"), this);
    m_actDelete = new QAction(tr("&Delete"), this);
    m_actDeleteAll = new QAction(tr("Delete ALL"), this);
    m_menu = new QBQMenu(this);
    QInitCtrlStyle::InitBqMenu(m_menu);
    m_menu->addAction(m_actPlay);
    m_menu->addAction(m_actDelete);
    m_menu->addAction(m_actDeleteAll);
    connect(m_actPlay, &QAction::triggered, this, &QConvertedDlg::ActPlayFile);
    connect(m_actDelete, &QAction::triggered, this, &QConvertedDlg::ActDeleteFile);
    connect(m_actDeleteAll, &QAction::triggered, this, &QConvertedDlg::ActDeleteAll);
}

// The empty sixth title heads the button column. The button column index in initStyleDelegate
// follows this list by itself, but the widths and the sort indicator in initTableView are written
// for six columns and must change with it.
QStringList QConvertedDlg::getHeaderData()
{
    return {tr("Name"), tr("Time"), tr("Reslution"), tr("Format"), tr("File Size"), QString()};
}

QBQStyleButton* QConvertedDlg::cellButton(int i) const
{
    return m_delegateControl ? m_delegateControl->widgetFromIndex(i) : nullptr;
}

// Maps a table index to its record, or null when the index is invalid or belongs to another model,
// such as the source model. The slots depend on that null to ignore stale or empty clicks.
QMusicChunk* QConvertedDlg::recordOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != m_sortModel)
        return nullptr;
    const QModelIndex source = m_sortModel->mapToSource(index);
    // The untyped pointer is read as IBaseChunk first and then cast down. Going straight from
    // void* to QMusicChunk would skip any address adjustment between the two types.
    return source.isValid() ? static_cast<QMusicChunk*>(static_cast<IBaseChunk*>(source.internalPointer())) : nullptr;
}

// A search can hide every row while m_chunks still has records, hence the second test on the sort
// model.
void QConvertedDlg::selectFirstRow()
{
    if (m_chunks->empty() || m_sortModel->rowCount() == 0)
        return;
    m_tableView->setCurrentIndex(m_sortModel->index(0, 0));
    m_tableView->selectRow(0);
}

// Looks at the records, not at the filtered rows: a search without a match leaves an empty table
// on screen, while an empty list hides the table and uncovers the logo and label behind it.
void QConvertedDlg::showRowsOrNothing()
{
    m_tableView->setVisible(!m_chunks->empty());
}

void QConvertedDlg::resetControlLocation()
{
    // At 726 x 472 the table is 710 x 384, and Delete All lands at x = 726 - 28 - 80 = 618, y =
    // 414 + (50 - 24) / 2 = 427. The search field is one pixel taller and halves to y = 426.
    const int W = width();
    const int H = height();
    m_btnClose->move(18, 13);
    m_btnMin->move(m_btnClose->x() + m_btnClose->width() + 8, 13);
    m_btnMax->move(m_btnMin->x() + m_btnMin->width() + 8, 13);
    m_tableView->setGeometry(8, 30, W - 16, H - 88);
    m_btnDelete->resize(80, 24);
    m_btnDelete->move(W - 28 - m_btnDelete->width(), H - 58 + (50 - m_btnDelete->height()) / 2);
    m_editSearch->resize(175, 25);
    m_editSearch->move(28, H - 58 + (50 - m_editSearch->height()) / 2);
    m_btnCancel->resize(80, 24);
    m_btnCancel->move(W - 28 - m_btnCancel->width(), H - 58 + (50 - m_btnCancel->height()) / 2);
}

void QConvertedDlg::placeNothing()
{
    m_labNothing->move((width() - m_labNothing->width()) / 2, (height() - m_labNothing->height()) / 2 + 60);
}

void QConvertedDlg::paintEvent(QPaintEvent* event)
{
    QBQDialog::paintEvent(event);
    if (!m_logo.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The pixmap's size is in device pixels and its ratio is 2, so it covers half of that on
        // screen: a 200 x 100 image is drawn 100 x 50, and the centring has to use the halved
        // size.
        const int pw = m_logo.width();
        const int ph = m_logo.height();
        painter.drawPixmap((width() - pw / 2) / 2, (height() - ph / 2) / 2 - 20, m_logo);
    }
    placeNothing();
}

void QConvertedDlg::OnSearchString(QString text)
{
    // Clearing the text brings all rows back, since an empty pattern matches everything.
    if (m_chunks->empty())
        return;
    // Fixed text: a typed "(" or "[" is a character to find, not a pattern.
    m_sortModel->setFilterRegExp(QRegExp(text, Qt::CaseInsensitive, QRegExp::FixedString));
}

void QConvertedDlg::OnBtnClose()
{
    close();
}

void QConvertedDlg::clickSort(int, Qt::SortOrder)
{
}

void QConvertedDlg::PlayFile(QModelIndex index)
{
    playModeView(index);
}

void QConvertedDlg::OpenFile(QModelIndex index)
{
    QMusicChunk* record = recordOf(index);
    if (!record)
        return;
    QUiCommonInterface::revealInFileManager(this, BqCommonInterface::revealPath(record->GetFilePath()));
}

// Notes where on the screen a row was pressed. showTableMenu compares this with the cursor to tell
// a menu asked for on a row from one asked for on empty space.
void QConvertedDlg::ClickItemView(QModelIndex index)
{
    m_pressPos = QPoint(-1, -1);
    if (index.isValid())
        m_pressPos = QCursor::pos();
}

void QConvertedDlg::doubleClickItemView(QModelIndex index)
{
    playModeView(index);
}

void QConvertedDlg::showTableMenu(const QPoint&)
{
    const QPoint cursor = QCursor::pos();
    // Play and Delete are offered only while the cursor is exactly where the last row press was
    // noted. After a press at (500, 300), a menu opened at (520, 420) offers just Delete All.
    const bool onRow = cursor == m_pressPos;
    m_actPlay->setEnabled(onRow);
    m_actDelete->setEnabled(onRow);
    m_actDeleteAll->setEnabled(true);
    if (onRow) {
        m_menu->popup(m_pressPos);
        // Each press serves one menu; otherwise a later request at the same point would still pass
        // for a row.
        m_pressPos = QPoint(-1, -1);
    } else {
        m_menu->popup(cursor);
    }
}

// Blocks until the question is answered. Callers stop at 0 and pass any other answer on as the
// mode of disposeFile.
int QConvertedDlg::ask(const QString& text)
{
    AskMessageDlg question(this);
    CenterDlg(question);
    question.setMsgText(text);
    return question.exec();
}

void QConvertedDlg::DeleteItemFile(QModelIndex index)
{
    QMusicChunk* record = recordOf(index);
    if (!record)
        return;
    const int answer = ask(tr("Do you want to delete the seleted files or just move the \nfiles from the list?"));
    if (answer == 0)
        return;
    if (record == m_playingChunk)
        m_playingChunk = nullptr;
    // removeChunk takes an untyped pointer and reads it as IBaseChunk, so the conversion has to
    // happen here, while the real type is still known.
    removeChunk(static_cast<IBaseChunk*>(record));
    m_musicModel.refresh();
    // The path is copied out before the record is freed, because disposeFile and its message still
    // need it.
    const QStringList paths{utf8(record->GetFilePath())};
    delete record;
    const QStringList failed = disposeFile(paths, answer);
    if (!failed.isEmpty())
        reloadRows();
    showRowsOrNothing();
}

void QConvertedDlg::ActPlayFile()
{
    // Asking for one column gives a single index per selected row; recordOf then finds the record
    // from it.
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows(1);
    if (rows.isEmpty())
        return;
    playModeView(rows.first());
}

void QConvertedDlg::ActDeleteFile()
{
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows(1);
    if (rows.isEmpty())
        return;
    const int answer = ask(tr("Do you want to delete the seleted files or just move the \nfiles from the list?"));
    if (answer == 0)
        return;
    // All records are looked up before the first is removed, since the indexes describe the list
    // as it stands now and would no longer fit once records leave it.
    std::vector<QMusicChunk*> records;
    QStringList paths;
    for (const QModelIndex& row : rows) {
        QMusicChunk* record = recordOf(row);
        if (!record)
            continue;
        if (record == m_playingChunk)
            m_playingChunk = nullptr;
        records.push_back(record);
        paths << utf8(record->GetFilePath());
    }
    for (QMusicChunk* record : records) {
        removeChunk(static_cast<IBaseChunk*>(record));
        delete record;
    }
    m_musicModel.refresh();
    const QStringList failed = disposeFile(paths, answer);
    if (!failed.isEmpty())
        reloadRows();
    showRowsOrNothing();
}

void QConvertedDlg::ActDeleteAll()
{
    OnBtnAllDelete();
}

// Works on the whole history, not on the rows a search leaves visible. Suppose GetConvertedPath
// gives a and b while the history also holds c, and b cannot be deleted: disposeFile drops a, the
// pass below drops c, and b stays and is shown again by reloadRows.
void QConvertedDlg::OnBtnAllDelete()
{
    if (m_chunks->empty())
        return;
    const int answer = ask(tr("Do you want to delete all files or just move the \nfiles from the list?"));
    if (answer == 0)
        return;
    m_playingChunk = nullptr;
    const QStringList paths = QVideoSettingXml::GetConvertedPath();
    const QStringList failed = disposeFile(paths, answer);

    // The records of outputs out of reach go too: Delete All empties the
    // history but for files that could not be deleted.
    QList<convertedInfo*> infos;
    QVideoSettingXml::analysisConvertedInfo(&infos);
    QStringList unreachable;
    // Files that failed to delete are in this set, so their records are not mistaken for
    // unreachable ones and remain in the history.
    const QSet<QString> listed(paths.begin(), paths.end());
    for (convertedInfo* info : infos)
        if (!listed.contains(info->strConvertedPath))
            unreachable << info->strConvertedPath;
    qDeleteAll(infos);
    if (!unreachable.isEmpty())
        QVideoSettingXml::DeleteConvertedPath(unreachable);

    // The model lets go of the list before the records are freed and gets the same, now empty,
    // vector back.
    m_musicModel.setDatas(nullptr);
    deleteMusicData();
    m_musicModel.setDatas(m_chunks);
    if (!failed.isEmpty())
        reloadRows();
    showRowsOrNothing();
}

QStringList QConvertedDlg::disposeFile(QStringList paths, int mode)
{
    QStringList failed;
    if (paths.isEmpty())
        return failed;
    if (mode == 2) {
        for (const QString& path : paths) {
            const QFileInfo file(path);
            // exists() follows links and is false for a dangling one, so the link test is needed
            // to remove that too. A file already gone is no failure: its empty folders are cleaned
            // up and its record is dropped.
            if (file.exists() || file.isSymLink()) {
                // A symbolic link goes itself; what it points at stays.
                if (!QFile::remove(path)) {
                    failed << path;
                    continue;
                }
            }
            // The preference folder is asked for here, while the history still holds the record;
            // the entries go only after the loop.
            removeEmptyFolders(path, QVideoSettingXml::getPreferencePath(path));
        }
    }
    // With paths a, b, c and b failed, a and c leave the history. One entry is taken out per
    // failure, so a path listed twice that failed twice is removed twice. In mode 1 nothing can
    // fail and all paths go.
    QStringList done = paths;
    for (const QString& path : failed)
        done.removeOne(path);
    if (!done.isEmpty())
        QVideoSettingXml::DeleteConvertedPath(done);
    if (!failed.isEmpty()) {
        const QString text = failed.size() == 1
            ? tr("The file could not be deleted:\n%1").arg(failed.first())
            : tr("The files could not be deleted:\n%1").arg(failed.join(QLatin1Char('\n')));
        QBQMessageBox::ShowMessage(this, text, QString(), QBQMessageBox::WarningIcon);
    }
    return failed;
}

// Frees every record and builds new ones, so no record pointer taken before this call may be used
// after it.
void QConvertedDlg::reloadRows()
{
    m_musicModel.setDatas(nullptr);
    deleteMusicData();
    initData();
    m_musicModel.setDatas(m_chunks);
    selectFirstRow();
}

// Returns only when the player closes. While exec runs, the player's steps call OnBtnPrevious and
// OnBtnNext, which move m_playRow and m_playingChunk through playModeViewEx. The dialog is made
// anew for each playback, and if the factory gives none, nothing is left marked as playing.
void QConvertedDlg::playModeView(QModelIndex index)
{
    QMusicChunk* record = recordOf(index);
    if (!record)
        return;
    m_playRow = index.row();
    m_playingChunk = record;
    const QString title = playTitle(record);
    const QString path = utf8(record->GetFilePath());
    if (!m_playDlg) {
        m_playDlg = QPlayDlgFactory::create(this);
        if (!m_playDlg) {
            m_playingChunk = nullptr;
            return;
        }
        m_playDlg->connectSteps(
            this, [this] { OnBtnPrevious(); }, [this] { OnBtnNext(); });
    }
    m_playDlg->setPlayFileName(title);
    m_playDlg->setPlayFile(path);
    m_playDlg->dialog()->exec();
    delete m_playDlg;
    m_playDlg = nullptr;
    m_playingChunk = nullptr;
}

// Switches the open player to another row without starting a second dialog. When the step leads
// back to the playing record, as it does in a list of one row, playback is left undisturbed.
void QConvertedDlg::playModeViewEx(QModelIndex index)
{
    if (!index.isValid())
        return;
    m_playRow = index.row();
    QMusicChunk* record = recordOf(index);
    if (!record || record == m_playingChunk)
        return;
    m_playingChunk = record;
    if (m_playDlg) {
        m_playDlg->setPlayFileName(playTitle(record));
        m_playDlg->setPlayFile(utf8(record->GetFilePath()));
    }
}

// The row counts in the sort model's order. A row past the end gives an invalid index, which
// playModeView ignores.
void QConvertedDlg::playIndex(int row)
{
    if (row >= 0)
        playModeView(m_sortModel->index(row, 0));
}

// Steps through the rows as sorted and filtered, wrapping at the top: with four rows 2 goes to 1
// and 0 goes to 3. With no rows the result is -1 and nothing happens.
void QConvertedDlg::OnBtnPrevious()
{
    const int n = m_sortModel->rowCount();
    if (m_playRow < 1) {
        m_playRow = n - 1;
        if (m_playRow < 0)
            return;
    } else {
        --m_playRow;
    }
    playModeViewEx(m_sortModel->index(m_playRow, 0));
}

void QConvertedDlg::OnBtnNext()
{
    const int n = m_sortModel->rowCount();
    // Wraps at the end: with four rows 2 goes to 3 and 3 goes to 0. With no rows the 0 yields an
    // invalid index, which playModeViewEx rejects.
    m_playRow = m_playRow + 1 < n ? m_playRow + 1 : 0;
    playModeViewEx(m_sortModel->index(m_playRow, 0));
}

// Takes the record out of the list without freeing it; that is left to the caller. A record not in
// the list is ignored.
void QConvertedDlg::removeChunk(void* record)
{
    if (!m_chunks)
        return;
    auto it = std::find(m_chunks->begin(), m_chunks->end(), static_cast<IBaseChunk*>(record));
    if (it != m_chunks->end())
        m_chunks->erase(it);
}

// Frees the records but keeps the vector, which the model may be given again. Detach the model
// first, or it would be left pointing at freed records.
void QConvertedDlg::deleteMusicData()
{
    if (!m_chunks)
        return;
    for (IBaseChunk* record : *m_chunks)
        delete record;
    m_chunks->clear();
}
