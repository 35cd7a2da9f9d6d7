/*
 * Implements one row of the convert list: it shows an item's thumbnail, name, length, size and
 * format, and lets the user pick tracks, rename, select and reorder. Binding goes through
 * setVideoItemInfo or updateItemInfo, which store the item pointer, prepare the texts that
 * paintEvent draws and fill the two track lists. Choices made in those lists are written straight
 * back into the item's m_editConfig. Selection, deletion, editing and reordering are only reported
 * by signals, for the receiver to carry out. Button pictures are shared between rows, through
 * static strips and a cache of their halves.
 */
#include "convertlist/VideoConvertBar.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryFile>

#include "appstyle/QInitCtrlStyle.h"
#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"
#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"
#include "core/MD5.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/controls/QBaseImageDraw.h"
#include "toolkit_b/controls/SkinImageCache.h"

// Shared by all rows: the first constructor loads them and ReleaseResources frees them. They are
// null before and after that, which is why the layout and button code tests for null.
QImage* VideoConvertBar::g_btnEditImage = nullptr;
QImage* VideoConvertBar::g_btnEditTImage = nullptr;
QImage* VideoConvertBar::g_btnMarkImage = nullptr;
QImage* VideoConvertBar::g_btnCloseImage = nullptr;

namespace {

const int kRowHeight = 71;
// The skin's red (the drop line's), lightened to read on the dark rows.
const QColor kErrorColour(255, 110, 110);
// Marks a drag as coming from a list row. The picture travels under this type, while the row's
// index travels as the plain text of the same mime data.
const char* const kDragMime = "application/x-dnditemdata";

QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

// Takes the pointer by reference, so the static member itself is filled. Only a null pointer
// causes a load, so later rows cost nothing, and a row made after ReleaseResources loads the strip
// again.
void loadShared(QImage*& image, const char* relative)
{
    if (!image)
        image = new QImage(SkinImageCache::image(resource(relative), 2.0));
}

// "a.b.mp4" gives "a.b"; a name without a dot comes back unchanged.
QString cutAtLastDot(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// The half of a two-row strip for a row state: upper while selected.
QRect stripHalf(const QImage* strip, int state)
{
    if (!strip || strip->isNull())
        return QRect();
    const int half = strip->height() / 2;
    // State 2 takes the upper half, states 0 and 1 the lower one. For a strip 80 high these are
    // the rows 0 to 39 and 40 to 79.
    return QRect(0, state >= 2 ? 0 : half, strip->width(), half);
}

// One copy of each half of a shared strip for all rows, at the ratio the
// buttons draw it (a copy per row cost every row its own pictures).
QImage sharedHalf(const QImage* strip, int state)
{
    static QHash<QPair<qint64, int>, QImage> halves;
    const QRect part = stripHalf(strip, state);
    if (part.isEmpty())
        return QImage();
    // The cache key belongs to the image's contents, so a strip that is freed and loaded again
    // gets entries of its own instead of matching old ones. The top edge tells the two halves
    // apart.
    const QPair<qint64, int> key(strip->cacheKey(), part.y());
    auto found = halves.constFind(key);
    if (found != halves.constEnd())
        return *found;
    QImage half = strip->copy(part);
    // At ratio 2.0 the picture is drawn at half its pixel size: 40 pixels take up 20 units on the
    // row.
    half.setDevicePixelRatio(2.0);
    halves.insert(key, half);
    return half;
}

// Loaded at the first paint and kept until the program ends; ReleaseResources does not touch it.
// The same holds for iconStrip.
const QImage& backgroundStrip()
{
    static const QImage image = QBaseImageDraw::loadImage(resource("/image/videodisplay/Videoprogress_bg.png"));
    return image;
}

const QImage& iconStrip()
{
    static const QImage image = QBaseImageDraw::loadImage(resource("/image/videodisplay/item_Icon.png"));
    return image;
}

// The length the output will have. A trimmed range ends on a frame, a few
// milliseconds off the second the user chose: it shows rounded to that
// second (a 6.994 s trim reads 00:00:07.00).
uint64_t shownLength(const BqVideoConvertItem* item)
{
    // Times are in microseconds. A trim end of 0, or one at or past the duration, means the end of
    // the video.
    const uint64_t end =
        item->m_nTrimEnd && item->m_nTrimEnd < item->m_nDuration ? item->m_nTrimEnd : item->m_nDuration;
    // An empty or reversed range, or one that covers the whole video, shows the full duration, and
    // that is not rounded.
    if (end <= item->m_nTrimStart || (item->m_nTrimStart == 0 && end == item->m_nDuration))
        return item->m_nDuration;
    // Adding half a second before the whole-number division rounds to the nearest second: 6994000
    // + 500000 = 7494000, which divides to 7 and gives 7000000.
    return (end - item->m_nTrimStart + 500000) / 1000000 * 1000000;
}

QString normalisedFolder(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // One pass is not enough for longer runs: "////" first becomes "//" and only then "/".
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

} // namespace

// The order matters: setupUi creates the widgets everything below uses, and the shared strips must
// be loaded before resetStaticControls and setButtonImage read them. No item is bound yet, so the
// methods that need one return early until setVideoItemInfo or updateItemInfo has run.
VideoConvertBar::VideoConvertBar(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    setMouseTracking(true);
    loadShared(g_btnEditImage, "/image/videodisplay/btn_edit.png");
    loadShared(g_btnEditTImage, "/image/videodisplay/btn_t.png");
    loadShared(g_btnMarkImage, "/image/videodisplay/mask_img.png");
    loadShared(g_btnCloseImage, "/image/videodisplay/btn_delete.png");
    // Equal minimum and maximum fix the row's height while its width stays free.
    setMinimumHeight(kRowHeight);
    setMaximumHeight(kRowHeight);

    m_videoIconWidget->setMouseTracking(true);
    m_videoIconWidget->setFixedSize(76, 55);
    m_videoIconWidget->setIcon(resource("/image/videodisplay/play_icon.png"));

    m_btnPlayer->setButtonImage(resource("/image/videodisplay/btn_player.png"), true);
    m_btnPlayer->hide();
    connect(m_btnPlayer, &QPushButton::clicked, this, &VideoConvertBar::emitPlayer);

    QPalette progress = m_progressBar->palette();
    // The alpha values keep the bar translucent, so the thumbnail below it stays visible during a
    // conversion.
    progress.setColor(QPalette::All, QPalette::Window, QColor(0, 0, 0, 76));
    progress.setColor(QPalette::All, QPalette::Highlight, QColor(86, 86, 114, 178));
    progress.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    m_progressBar->setPalette(progress);
    m_progressBar->setCircle(false);
    m_progressBar->setProgressPolicy(QBQBaseProgress::ProgressPolicy(2));
    m_progressBar->setDecimals(0);
    QInitCtrlStyle::InitFont(m_progressBar, 14);
    QFont progressFont = m_progressBar->font();
    progressFont.setWeight(75);
    m_progressBar->setFont(progressFont);
    m_progressBar->hide();

    m_labVideoName->setFixedWidth(200);
    m_labVideoName->setPixelSize(12);
    m_labVideoName->setIgnoreExten(false);
    // State 0 gives the rename and edit buttons their unselected pictures.
    resetStaticControls(0);
    m_btnClose->setButtonImage(g_btnCloseImage, true, false);
    m_btnMask->setButtonImage(g_btnMarkImage, true, false);
    m_btnMask->setEnabled(false);
    m_btnMask->setStaticState(true);
    m_btnMask->hide();
    // The failed state's place: over the thumbnail, where the progress shows.
    m_converterState->setGeometry(m_videoIconWidget->geometry());
    m_converterState->setAlignment(Qt::AlignCenter);
    // Without this a label does not paint its palette's Window colour, and the dark backing set
    // below would not show.
    m_converterState->setAutoFillBackground(true);
    m_converterState->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont failedFont(QStringLiteral("Tahoma"));
    failedFont.setPixelSize(14);
    failedFont.setBold(true);
    m_converterState->setFont(failedFont);
    QPalette failedPalette = m_converterState->palette();
    failedPalette.setColor(QPalette::All, QPalette::WindowText, kErrorColour);
    failedPalette.setColor(QPalette::All, QPalette::Window, QColor(20, 20, 26, 170));
    m_converterState->setPalette(failedPalette);
    m_converterState->hide();
    // enterEvent shows these buttons and leaveEvent hides them again, so a new row starts without
    // them.
    setHoverButtonsVisible(false);
    connect(m_btnEditName, &QPushButton::clicked, this, &VideoConvertBar::OnBtnEditName);
    connect(m_btnEdit, &QPushButton::clicked, this, &VideoConvertBar::OnBtnEdit);
    connect(m_btnClose, &QPushButton::clicked, this, &VideoConvertBar::OnBtnDelete);
    connect(m_labVideoName, &RetractLabel::emitChangeName, this, &VideoConvertBar::ChangeName);

    InitCombox();
    // The version without arguments, which replaces the form's placeholder state text.
    retranslateUi();
    setAcceptDrops(true);
}

// The members are guarded pointers, so a bar that was never made, or has gone with its view, reads
// as null. What is left to delete is a bar made for a combo that had no popup list to take it.
VideoConvertBar::~VideoConvertBar()
{
    // An installed bar belongs to its popup view, which deletes it.
    for (QBQScrollBar* bar : {m_pComboScrollBar.data(), m_pSubtitleScrollBar.data()})
        if (bar && !bar->parent())
            delete bar;
}

// Setting the pointers to null makes a second call harmless and lets loadShared fill them again.
// Halves already copied by sharedHalf stay in its cache.
void VideoConvertBar::ReleaseResources()
{
    for (QImage** image : {&g_btnEditImage, &g_btnEditTImage, &g_btnMarkImage, &g_btnCloseImage}) {
        delete *image;
        *image = nullptr;
    }
}

// Covers just the texts that do not depend on the item. The lossless suffix and the fixed entries
// of the track lists are translated when updateBar and InitComboxList run, so they need those
// calls to change language.
void VideoConvertBar::retranslateUi()
{
    m_converterState->setText(QObject::tr("Failed"));
    m_btnClose->setToolTip(QObject::tr("&Delete"));
    m_btnEditName->setToolTip(QObject::tr("Rename"));
    m_btnEdit->setToolTip(QObject::tr("Edit"));
}

void VideoConvertBar::RefreshBtn(QImage& strip, QRect part, QBQBaseButton* button)
{
    if (!button || strip.isNull())
        return;
    QImage copy = strip.copy(part);
    button->setButtonImage(copy, true);
}

void VideoConvertBar::resetIconImage()
{
    m_videoIconWidget->ResetVideoImage();
}

// Removes the item's output folder if it is a real, empty folder below the converter's output
// path. Both paths are first brought to one form, with single forward slashes and none at the end,
// so that they can be compared as text.
void VideoConvertBar::removeOutPutDir()
{
    if (!m_pVideoItem)
        return;
    QString own = normalisedFolder(m_pVideoItem->m_strOutputDir);
    QString shared = normalisedFolder(QConverterOperate::getConverterPath());
    while (own.endsWith(QLatin1Char('/')))
        own.chop(1);
    // With the end slash gone, the test below can add exactly one. That makes it match whole
    // folder names: "/out" is a parent of "/out/a" but not of "/output/a".
    while (shared.endsWith(QLatin1Char('/')))
        shared.chop(1);
    // Only an empty folder below the output folder goes: never the output
    // folder itself, a folder above it or one elsewhere on the disk.
    if (shared.isEmpty() || !own.startsWith(shared + QLatin1Char('/')))
        return;
    const QFileInfo info(own);
    // A link to a folder also counts as a folder, so links are ruled out separately.
    if (!info.isDir() || info.isSymLink())
        return;
    // Hidden and system entries count too, so a folder that merely looks empty stays.
    if (QDir(own).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        QDir().rmdir(own);
}

// ---- Binding and texts ----

QString VideoConvertBar::getThumbnailPath(const QString& source, const QString& ext)
{
    // The file name is the MD5 of the source path, so the same path leads to the same thumbnail
    // file on each call, while files of equal name in different folders do not collide. The folder
    // is created if it is missing.
    const QString folder = QIAnyUtil::getAppDataPath() + QStringLiteral("/Temp");
    QDir().mkpath(folder);
    // The digest is taken over the path exactly as spelled: another letter case or slash style
    // gives another thumbnail name.
    const QByteArray utf8 = source.toUtf8();
    MD5 digest;
    digest.update(utf8.constData(), unsigned(utf8.size()));
    digest.finalize();
    return folder + QLatin1Char('/') + QString::fromStdString(digest.hexdigest()) + QLatin1Char('.') + ext;
}

// Needs m_pVideoItem to be set, and setVideoItemInfo sees to that. The listed item is the
// manager's entry for the index and may be a different object from the bound one, so its path is
// copied to both the row and the bound item. Without a cover the paths stay as they were.
void VideoConvertBar::storeThumbnail(BqVideoConvertItem* listed)
{
    if (!listed->m_pCoverImage)
        return;
    // An imported item comes with its file, written by the import's worker;
    // only an item made elsewhere has it written here.
    if (listed->m_strThumbPath.isEmpty())
        listed->storeThumbnail(getThumbnailPath(m_pVideoItem->m_strFilePath, QStringLiteral("JPG")));
    m_strThumbPath = listed->m_strThumbPath;
    m_pVideoItem->m_strThumbPath = m_strThumbPath;
}

// Works without an item as well: the cover is then null and just the generic picture is handed
// over.
void VideoConvertBar::setThumbnail()
{
    QImage* cover = m_pVideoItem ? m_pVideoItem->m_pCoverImage : nullptr;
    // A cover that did not decode leaves the generic picture showing.
    if (cover && cover->isNull())
        cover = nullptr;
    m_videoIconWidget->setAllImage(resource("/image/videodisplay/Video_icon.png"), cover, QString());
}

// The full binding of an item, which also resets its track data through UpdateDataCombox. The
// pointer is stored first because storeThumbnail, updateBar and the list code all read it. If the
// manager has no item at this index, the settings are still applied to the item, but the row's
// picture, texts and lists are left as they are.
void VideoConvertBar::setVideoItemInfo(BqVideoConvertItem* item)
{
    if (!item)
        return;
    m_nIndex = item->Index();
    BqVideoConvertItem* listed = BqVideoConvertManager::getConvertManagerObject()->GetItem(m_nIndex);
    m_pVideoItem = item;
    AttributeSetting* settings = getAttributeSetting();
    item->setEditConfigBLossless(settings);
    item->setEditConfigFormat(settings);
    if (!listed)
        return;
    storeThumbnail(listed);
    setThumbnail();
    updateBar();
    // updateBar does not set the length, so each binding path does it itself.
    m_strDuration = timeToQString(shownLength(item));
    UpdateDataCombox();
    update();
}

// The row takes everything of its new item, its conversion state with it:
// a row never keeps the look (or the enabled close button) of the item
// that stood there before.
void VideoConvertBar::updateItemInfo(BqVideoConvertItem* item)
{
    if (!item)
        return;
    // Refreshed even for the item already bound, as its index may differ from the last call.
    m_nIndex = item->Index();
    // For the same item the texts, the picture and the lists are left alone and only the state is
    // applied. A new item goes through UpdateCombox, which does not call resetTrackData, so the
    // track choices stored in its configuration are what the lists show.
    if (item != m_pVideoItem) {
        m_pVideoItem = item;
        updateBar();
        m_strThumbPath = item->m_strThumbPath;
        setThumbnail();
        m_strDuration = timeToQString(shownLength(item));
        UpdateCombox();
    }
    // Comes after the item has been swapped, because a failed state reads its reason from
    // m_pVideoItem.
    setConvertState(item->getConvertState());
    update();
}

// Prepares the name, format and resolution texts from the item and the current settings;
// drawIconText later draws the last two. A change of output settings shows only after this has run
// again.
void VideoConvertBar::updateBar()
{
    if (!m_pVideoItem)
        return;
    AttributeSetting* settings = getAttributeSetting();
    m_labVideoName->setText(cutAtLastDot(m_pVideoItem->m_strFileName));
    m_strFormat = m_pVideoItem->getOutExtentName(settings).toUpper();
    if (settings->bLossless)
        m_strFormat += QObject::tr(" (Lossless)");
    // An output without pictures has no size to show.
    m_strResolution.clear();
    if (m_pVideoItem->hasOutputPicture(*settings)) {
        const bool lossless = settings->bLossless;
        // A lossless output keeps the source's picture size; otherwise the size comes from the
        // settings. The text reads like 1920x1080.
        m_strResolution = QStringLiteral("%1x%2")
                              .arg(lossless ? m_pVideoItem->m_nVideoWidth : m_pVideoItem->getVideoWidth(*settings))
                              .arg(lossless ? m_pVideoItem->m_nVideoHeight : m_pVideoItem->getVideoHeight(*settings));
    }
    update();
}

// Fractions are cut to hundredths, not rounded: 3725678000 microseconds are 3725678 ms and read
// 01:02:05.67. Hours do not wrap at 24, and the field grows beyond two digits when needed.
QString VideoConvertBar::timeToQString(unsigned long long microseconds)
{
    const unsigned long long ms = microseconds / 1000ULL;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000ULL, 2, 10, QLatin1Char('0'))
        .arg((ms / 60000ULL) % 60ULL, 2, 10, QLatin1Char('0'))
        .arg((ms / 1000ULL) % 60ULL, 2, 10, QLatin1Char('0'))
        .arg((ms % 1000ULL) / 10ULL, 2, 10, QLatin1Char('0'));
}

QString VideoConvertBar::getVideoName() const
{
    return m_pVideoItem ? m_pVideoItem->m_strFileName : QString("");
}
QString VideoConvertBar::getVideoPath() const
{
    return m_pVideoItem ? m_pVideoItem->m_strFilePath : QString("");
}
QString VideoConvertBar::getOutputPath() const
{
    return m_pVideoItem ? m_pVideoItem->getOutputPath() : QString("");
}
// Asks the item instead of using m_nIndex, so it follows an index that changed after binding.
// Without an item it gives 0.
int VideoConvertBar::getIndex() const
{
    return m_pVideoItem ? m_pVideoItem->Index() : 0;
}

// ---- States ----

void VideoConvertBar::setProgress(double value)
{
    m_progressBar->setValue(value);
}

// Takes the state from the item again; without an item the controls stay as they are.
void VideoConvertBar::ConvertStateUpdateUI()
{
    if (m_pVideoItem)
        setConvertState(m_pVideoItem->getConvertState());
}

// Turns the state into three switches. Idle and converted leave everything usable; converting
// locks the controls and shows the progress bar; waiting locks them without the bar; failed keeps
// the controls but disables the thumbnail. An unknown value returns before anything is touched.
void VideoConvertBar::setConvertState(QConvertState state)
{
    bool controls = true;
    bool thumbnail = true;
    bool overlay = false;
    switch (int(state)) {
    case QConvertState_Idle:
    case QConvertState_Converted:
        break;
    case QConvertState_Converting:
        controls = thumbnail = false;
        overlay = true;
        break;
    case QConvertState_Waiting:
        controls = thumbnail = false;
        break;
    case QConvertState_Failed:
        thumbnail = false;
        break;
    default:
        return;
    }
    const bool failed = int(state) == QConvertState_Failed;
    m_converterState->setVisible(failed);
    // Empty in the other states, so the loop below also clears the tooltip of an earlier failure.
    const QString reason = failed && m_pVideoItem ? m_pVideoItem->failureReason() : QString();
    // The label lets the mouse through to the play button below it, which
    // carries the same tooltip.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_converterState, m_videoIconWidget, m_btnPlayer})
        widget->setToolTip(reason);
    m_progressBar->setVisible(overlay);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_btnClose, m_btnPlayer, m_btnEditName, m_btnEdit, m_cmbAudio, m_cmbSubtitle})
        widget->setEnabled(controls);
    m_videoIconWidget->setEnabled(thumbnail);
}

void VideoConvertBar::setMouseState(QConvertMouseState state)
{
    m_mouseState = state;
    update();
}

// Visibility follows the mouse while setConvertState handles enabling, and neither changes the
// other. The track lists are not part of this, so they stay visible without the mouse.
void VideoConvertBar::setHoverButtonsVisible(bool visible)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_btnClose, m_btnPlayer, m_btnEditName, m_btnEdit})
        widget->setVisible(visible);
}

// ---- Layout and painting ----

void VideoConvertBar::RefreshLocation()
{
    const int h = height();
    const int w = width();
    // With a row 71 high and a thumbnail 55 high this gives y = 8.
    m_videoIconWidget->move(8, (h - m_videoIconWidget->height()) / 2);
    const QRect thumb = m_videoIconWidget->geometry();
    m_btnPlayer->move(thumb.x() + (thumb.width() - m_btnPlayer->width()) / 2,
                      thumb.y() + (thumb.height() - m_btnPlayer->height()) / 2);
    m_btnMask->move(10, (h - m_btnMask->height()) / 2);
    // In a row 1000 wide, a close button 20 wide lands at x = 950.
    m_btnClose->move(w - 30 - m_btnClose->width(), (h - m_btnClose->height()) / 2);
    const int editW = g_btnEditImage ? g_btnEditImage->width() / 8 : 0;
    // One half of the strip has half its height, and drawing it at ratio 2.0 halves that again,
    // hence the division by four. A missing strip counts as size 0.
    const int editH = g_btnEditImage ? g_btnEditImage->height() / 4 : 0;
    m_btnEdit->move(m_btnClose->x() - editW - 20, (h - editH) / 2);
    m_cmbSubtitle->move(m_btnEdit->x() - 30 - m_cmbSubtitle->width(), h - 10 - m_cmbSubtitle->height());
    m_cmbAudio->move(m_cmbSubtitle->x() - 16 - m_cmbAudio->width(), h - 10 - m_cmbAudio->height());
    const int value = int(m_progressBar->value());
    m_progressBar->setGeometry(8, (h - thumb.height()) / 2, thumb.width(), thumb.height());
    m_progressBar->setValue(value);
    m_converterState->setGeometry(thumb);
    // Has to come last, as it measures from the thumbnail and the edit button.
    layoutName();
}

void VideoConvertBar::resetStaticControls(int state)
{
    // Runs in every paint: only a change of half touches the controls, as
    // new palettes and images would ask for another paint.
    const int half = state >= 2 ? 0 : 1;
    // m_nButtonHalf remembers which half the buttons show now.
    if (half == m_nButtonHalf)
        return;
    m_nButtonHalf = half;
    // White, but the form's own colour while disabled.
    QPalette name = m_labVideoName->palette();
    name.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    name.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    m_labVideoName->setPalette(name);
    for (auto [strip, button] :
         {std::make_pair(g_btnEditTImage, m_btnEditName), std::make_pair(g_btnEditImage, m_btnEdit)}) {
        // If the strip is missing, the button keeps the picture it has.
        QImage half = strip ? sharedHalf(strip, state) : QImage();
        if (!half.isNull())
            button->setButtonImage(half, true);
    }
}

// Draws the length, the resolution and the format, each behind its icon, at fixed distances from
// the thumbnail's right edge. With that edge at 83 the length's icon is at 91 and its text runs
// from 108 to 198, where the resolution's icon begins. A group with empty text draws no icon
// either, and the others do not move up to fill the gap.
void VideoConvertBar::drawIconText(QPainter& painter, int state)
{
    painter.save();
    painter.setPen(QColor(214, 214, 214));
    QFont font = this->font();
    font.setFamily(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    QImage icons = iconStrip();
    // The sheet is divided into eight columns and four rows; the loop reads its first three
    // columns, one for each text, and one of the top two rows.
    const int iconW = icons.width() / 8;
    const int iconH = icons.height() / 4;
    const int row = state >= 2 ? 0 : 1;
    const int r = m_videoIconWidget->geometry().right();
    const int bandTop = 43;
    const int bandHeight = 15;
    const struct
    {
        // The text is a reference to the row's member, so the table is valid only within this
        // call.
        int iconX, textX, width;
        const QString& text;
    } groups[] = {{r + 8, r + 25, 90, m_strDuration},
                  {r + 115, r + 132, 90, m_strResolution},
                  {r + 222, r + 239, 180, m_strFormat}};
    for (int column = 0; column < 3; ++column) {
        const auto& group = groups[column];
        if (!icons.isNull() && !group.text.isEmpty())
            QBaseImageDraw::drawImage(painter, QRect(group.iconX, bandTop + (bandHeight - iconH) / 2, iconW, iconH),
                                      QRect(column * iconW, row * iconH, iconW, iconH), icons);
        if (!group.text.isEmpty())
            painter.drawText(QRect(group.textX, bandTop, group.width, bandHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(group.text, Qt::ElideRight, group.width));
    }
    painter.restore();
}

// Marks the edge where a dragged row would be inserted; without a drag over this row there is
// nothing to draw.
void VideoConvertBar::drawDrapLine(QPainter& painter)
{
    if (m_dragState != QDragMouseState_Above && m_dragState != QDragMouseState_Below)
        return;
    painter.save();
    painter.setPen(QPen(QColor(215, 63, 63), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The pen is 2 wide and centred on its line, so at y = 0 half of it would fall outside the
    // row.
    const int y = m_dragState == QDragMouseState_Above ? 1 : height() - 1;
    painter.drawLine(0, y, width() - 1, y);
    painter.restore();
}

void VideoConvertBar::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 0, 0));
    // A disabled row loses its hover or selected look here, before the state picks any picture.
    if (!isEnabled())
        m_mouseState = QConvertMouseState_Normal;
    const int state = int(m_mouseState);
    const bool known = state >= 0 && state <= 2;
    QImage background = backgroundStrip();
    if (!background.isNull()) {
        // Background frames stand side by side, one column for each state; a state outside 0 to 2
        // uses the first.
        const int frameW = background.width() / 8;
        const int frameH = background.height() / 2;
        QBaseImageDraw::drawImage(painter, rect(), QRect((known ? state : 0) * frameW, 0, frameW, frameH), background);
    }
    if (known)
        m_btnMask->setBtnState(state);
    resetStaticControls(state);
    drawIconText(painter, state);
    drawDrapLine(painter);

    // Repeated at each paint because the name's shown width can change without a resize. This does
    // not go on forever: the label's width is set only when it differs, and moving a widget to
    // where it already is does nothing.
    layoutName();
}

// The name takes the row's free width up to the edit button, and the
// rename button follows the name as shown.
void VideoConvertBar::layoutName()
{
    const int h = height();
    const int left = m_videoIconWidget->geometry().right() + 10;
    // With the thumbnail's right edge at 83, left is 93. An edit button at 700 and a rename button
    // 20 wide then leave 700 - 20 - 27 - 93 = 560 for the name. In a narrow row the minimum of 200
    // wins.
    const int free = m_btnEdit->x() - 20 - (m_btnEditName->width() + 7) - left;
    const int width = qMax(200, free);
    if (m_labVideoName->width() != width) {
        // The name is set again after a change of width so that the label can fit it to the new
        // space.
        m_labVideoName->setFixedWidth(width);
        m_labVideoName->setText(m_labVideoName->getName());
    }
    // Centres the label in the upper half of the row, 4 lower: with a row 71 high and a label 22
    // high, y is (35 - 22) / 2 + 4 = 10.
    m_labVideoName->move(left, (h / 2 - m_labVideoName->height()) / 2 + 4);
    const int text = m_labVideoName->getTextWidth();
    // A width of 0 or less counts as the full label. A name longer than the label is capped, so
    // the rename button stays left of the edit button while there is room.
    const int shown = text > 0 ? qMin(text, width) : width;
    m_btnEditName->move(left + shown + 1 + 6, (h / 2 - m_btnEditName->height()) / 2 + 4);
}

void VideoConvertBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RefreshLocation();
}

void VideoConvertBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RefreshLocation();
    emit emitRepaint();
}

// ---- Mouse signals and drag reorder ----

void VideoConvertBar::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled())
        return;
    setAcceptDrops(true);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const Qt::MouseButton button = event->button();
    const bool selected = m_mouseState == QConvertMouseState_Selected;
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    if (modifiers == Qt::ShiftModifier) {
        if (button == Qt::LeftButton) {
            // Shift with the left button leaves the row's own state alone; the receiver decides
            // which rows the range covers.
            emit emitMouseShiftPress();
            return;
        }
        if (!selected) {
            m_mouseState = QConvertMouseState_Selected;
            update();
            emit emitMousePress();
        }
        emit emitshowTreeMenu();
        return;
    }
    if (modifiers == Qt::ControlModifier) {
        if (button == Qt::LeftButton) {
            // The state changes before the signal goes out, so a directly connected slot that
            // reads the row sees the new one.
            m_mouseState = selected ? QConvertMouseState_Normal : QConvertMouseState_Selected;
            emit emitMouseCtrlPress();
            update();
            return;
        }
        if (!selected) {
            m_mouseState = QConvertMouseState_Selected;
            emit emitMousePress();
        }
        update();
        emit emitshowTreeMenu();
        return;
    }
    if (button == Qt::LeftButton) {
        m_mouseState = QConvertMouseState_Pressed;
        emit emitMousePress();
        // Only a plain left press arms a drag; mouseMoveEvent measures the distance from this
        // point.
        m_bDragReady = true;
        m_dragStartPos = event->localPos().toPoint();
        update();
        return;
    }
    if (!selected) {
        m_mouseState = QConvertMouseState_Selected;
        emit emitMousePress();
        update();
    }
    emit emitshowTreeMenu();
}

void VideoConvertBar::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    m_bDragReady = false;
    emit emitMouseRelease();
}

// Does not call the base class, which would treat the double click as another press: that would
// emit emitMousePress again and arm a drag.
void VideoConvertBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        emit emitMouseDoublePress();
}

void VideoConvertBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_bDragReady)
        return;
    // Small movements during a click must not start a drag, so Qt's start distance has to be
    // covered first. A modifier held down blocks the drag as well.
    if ((event->pos() - m_dragStartPos).manhattanLength() < QApplication::startDragDistance() ||
        event->modifiers() != Qt::NoModifier)
        return;
    QImage picture;
    if (m_pVideoItem && m_pVideoItem->m_pCoverImage && !m_pVideoItem->m_pCoverImage->isNull())
        picture = *m_pVideoItem->m_pCoverImage;
    else
        picture = QImage(resource("/image/videodisplay/Video_icon.png"));
    // Fits the picture into 50 x 50 with its proportions kept: 1920 x 1080 becomes 50 x 28. A
    // picture that failed to load is passed on unscaled.
    const QPixmap pixmap = QPixmap::fromImage(
        picture.isNull() ? picture : picture.scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << pixmap;
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kDragMime), payload);
    // The receiving row's dragMoveEvent and dropEvent read the source index from this text.
    mime->setText(QString::number(getIndex()));
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data, so it is not deleted here.
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(0, 0));
    // Blocks until the drag has ended. The button's release goes to the drag and not to
    // mouseReleaseEvent, so the flag has to be cleared below.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    m_bDragReady = false;
}

void VideoConvertBar::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    if (isEnabled()) {
        setHoverButtonsVisible(true);
        // Hovering borrows the pressed look. A selected row keeps its own, and leaveEvent takes
        // back only the pressed one.
        if (m_mouseState != QConvertMouseState_Pressed && m_mouseState != QConvertMouseState_Selected) {
            m_mouseState = QConvertMouseState_Pressed;
            m_btnMask->setBtnState(1);
            update();
        }
    }
    emit emitMouseEnter();
}

void VideoConvertBar::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHoverButtonsVisible(false);
    if (m_mouseState == QConvertMouseState_Pressed) {
        m_mouseState = QConvertMouseState_Normal;
        m_btnMask->setBtnState(0);
        update();
    }
}

// Tells whether a drop goes above or below this row. Both halves are rounded up, so they share a
// line when the height is odd: at 71 they cover 0 to 35 and 35 to 70, and y = 35 counts as above
// because that half is tested first.
QDragMouseState VideoConvertBar::dropStateAt(QPoint pos) const
{
    const int h = height();
    const QRect upper(0, 0, width(), h - h / 2);
    const QRect lower(0, h / 2, width(), h - h / 2);
    if (upper.contains(pos))
        return QDragMouseState_Above;
    if (lower.contains(pos))
        return QDragMouseState_Below;
    return QDragMouseState_None;
}

void VideoConvertBar::dragEnterEvent(QDragEnterEvent* event)
{
    QWidget::dragEnterEvent(event);
    // Answers the entry like a move, so the drag is accepted or refused and the line is drawn from
    // the first event on.
    dragMoveEvent(event);
}

void VideoConvertBar::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kDragMime))) {
        event->ignore();
        return;
    }
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
    const int from = event->mimeData()->text().toInt();
    // A row dragged over itself has nowhere to go, so no line is shown.
    if (from == getIndex())
        return;
    m_dragState = dropStateAt(event->pos());
    update();
}

void VideoConvertBar::dragLeaveEvent(QDragLeaveEvent* event)
{
    QWidget::dragLeaveEvent(event);
    m_dragState = QDragMouseState_None;
    update();
}

// Reports the move as source index, target index and side; the row reorders nothing itself.
// emitMouseRelease goes out on each path, refused drops included, because a drag ends without a
// normal release event.
void VideoConvertBar::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kDragMime))) {
        event->ignore();
        emit emitMouseRelease();
        return;
    }
    const int from = event->mimeData()->text().toInt();
    const int to = getIndex();
    if (from != to) {
        emit emitFromInsertTo(from, to, dropStateAt(event->pos()));
        m_dragState = QDragMouseState_None;
        update();
    }
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
    update();
    emit emitMouseRelease();
}

void VideoConvertBar::OnBtnDelete()
{
    emit emitDelete();
}
void VideoConvertBar::OnBtnEdit()
{
    emit emitEdit();
}

// ---- Track lists ----

void VideoConvertBar::InitCombox()
{
    const struct
    {
        QCheckboxCombobox* combo;
        const char* icon;
    } lists[] = {{m_cmbAudio, "/image/videodisplay/icon_audio.png"},
                 {m_cmbSubtitle, "/image/videodisplay/icon_sublt.png"}};
    for (const auto& list : lists) {
        list.combo->setStyleOnFirstOpen(true);
        list.combo->setListOnFirstOpen(true);
        QInitCtrlStyle::InitBQCheckCombox(list.combo, 140, 23);
        list.combo->setBtnMargins(124, 8, 0, 0);
        list.combo->setRectIcon(resource(list.icon));
    }
    connectCombos(true);
}

// Runs before each opening of the popup but does its work only at the first, as the guarded
// pointer is set from then on. The list view takes ownership of the bar; without a view it stays
// with the row, whose destructor deletes it.
void VideoConvertBar::installScrollBar(QCheckboxCombobox* combo)
{
    QPointer<QBQScrollBar>& bar = combo == m_cmbAudio ? m_pComboScrollBar : m_pSubtitleScrollBar;
    if (bar)
        return;
    bar = new QBQScrollBar(Qt::Vertical);
    QInitCtrlStyle::InitBqScrollBar(bar);
    if (QListWidget* view = combo->popupList())
        view->setVerticalScrollBar(bar);
}

// Calls must alternate between on and off: connecting twice would run each handler twice.
// Switching off drops all connections from the two lists to this row, including the popup lambda,
// since that was connected with the row as its context.
void VideoConvertBar::connectCombos(bool on)
{
    const auto index = QOverload<int>::of(&QComboBox::currentIndexChanged);
    if (on) {
        connect(m_cmbAudio, &QCheckboxCombobox::emitClickCheckbox, this, &VideoConvertBar::AudioCheckClick);
        connect(m_cmbAudio, &QCheckboxCombobox::emitStateChange, this, &VideoConvertBar::AudioCheckChange);
        connect(m_cmbAudio, index, this, &VideoConvertBar::AudioSelChange);
        connect(m_cmbSubtitle, &QCheckboxCombobox::emitClickCheckbox, this, &VideoConvertBar::SubtlCheckClick);
        connect(m_cmbSubtitle, &QCheckboxCombobox::emitStateChange, this, &VideoConvertBar::SubtlCheckChange);
        connect(m_cmbSubtitle, index, this, &VideoConvertBar::SubtlSelChange);
        // Most rows' lists are never opened: their dark scroll bars are made
        // at the first opening, not with every row.
        for (QCheckboxCombobox* combo : {m_cmbAudio, m_cmbSubtitle})
            connect(combo, &QBQComboBox::popupAboutToShow, this, [this, combo] { installScrollBar(combo); });
    } else {
        disconnect(m_cmbAudio, nullptr, this, nullptr);
        disconnect(m_cmbSubtitle, nullptr, this, nullptr);
    }
}

// Applies the settings and resets the item's track data before filling the lists. UpdateCombox is
// the variant that leaves that data alone.
void VideoConvertBar::UpdateDataCombox()
{
    if (!m_pVideoItem)
        return;
    AttributeSetting* settings = getAttributeSetting();
    m_pVideoItem->setEditConfigBLossless(settings);
    m_pVideoItem->setEditConfigFormat(settings);
    m_pVideoItem->resetTrackData();
    InitComboxList(m_pVideoItem->m_editConfig);
}

void VideoConvertBar::UpdateCombox()
{
    if (!m_pVideoItem)
        return;
    m_pVideoItem->setEditConfigBLossless(getAttributeSetting());
    InitComboxList(m_pVideoItem->m_editConfig);
    // After an edit: a trim changes the length the row shows.
    m_strDuration = timeToQString(shownLength(m_pVideoItem));
    update();
}

void VideoConvertBar::InitComboxList(const VEEditConfig& settings)
{
    if (!m_pVideoItem)
        return;
    // The handlers must be off while the lists are filled. The first entry added becomes current,
    // and AudioSelChange would take "No Audio" for a user's choice and write it into the item,
    // whose configuration is the very object being read here.
    connectCombos(false);
    fillAudio(settings);
    fillSubtitle(settings);
    connectCombos(true);
}

// Rebuilds the audio list. Entry 0 is "No Audio"; a lossless output, where several tracks can be
// ticked, also gets "All Audio" and a separator if there are tracks. Each track's entry carries
// its number as item data, so handlers need not work it out from the position.
void VideoConvertBar::fillAudio(const VEEditConfig& settings)
{
    QCheckboxCombobox* combo = m_cmbAudio;
    const QList<EVAudioTrack>& tracks = settings.audioTracks;
    const VEProgramValueInfo& program = settings.programInfo;
    const bool lossless = settings.m_bLossless != 0;
    combo->deleteAllItem();
    combo->setGroupItemText(tr("All Audio"));
    combo->setCheckMode(lossless);
    combo->addItem(tr("No Audio"));
    if (lossless && !tracks.isEmpty()) {
        combo->addItem(tr("All Audio"));
        combo->addSeparator();
    }
    bool allChecked = true;
    for (int i = 0; i < tracks.size(); ++i) {
        combo->addItem(QString::fromStdString(tracks[i].track.displayText), i);
        if (lossless)
            combo->setCheckState(combo->count() - 1, tracks[i].bSelected);
        allChecked = allChecked && tracks[i].bSelected;
    }
    // -1 stands for no audio at all.
    if (program.audioType == -1) {
        combo->setCurrentIndex(0);
        combo->setCheckState(0, true);
        return;
    }
    const int current = tracks.isEmpty() ? 0 : program.audioIndex + 1;
    combo->setCurrentIndex(current);
    if (lossless) {
        // Without tracks the list holds entry 0 alone, and there is no "all" entry to tick.
        if (combo->count() >= 2)
            combo->setCheckState(1, allChecked);
    } else {
        combo->setCheckState(current, true);
    }
}

// Rebuilds the subtitle list, whose entries depend on the mode: a lossless output offers ticks for
// the embedded tracks, while the others offer a single choice that includes closed captions and
// side files. A sourceKind of 1 marks a side file.
void VideoConvertBar::fillSubtitle(const VEEditConfig& settings)
{
    QCheckboxCombobox* combo = m_cmbSubtitle;
    const QList<EVSubtitleTrack>& tracks = settings.subtitleTracks;
    const VEProgramValueInfo& program = settings.programInfo;
    const bool lossless = settings.m_bLossless != 0;
    combo->deleteAllItem();
    combo->setCheckMode(lossless);
    combo->setGroupItemText(tr("All Subtitle"));
    combo->addItem(tr("No Subtitle"));
    if (lossless) {
        if (!tracks.isEmpty()) {
            combo->addItem(tr("All Subtitle"));
            combo->addSeparator();
        }
        // Side files cannot be copied into a remuxed output: the list ends there.
        bool allChecked = true;
        // Stops at the first side file, so embedded tracks have to come first in the list to be
        // offered.
        for (int i = 0; i < tracks.size() && tracks[i].track.sourceKind != 1; ++i) {
            combo->addItem(QString::fromStdString(tracks[i].track.displayText), i);
            combo->setCheckState(combo->count() - 1, tracks[i].bSelected);
            allChecked = allChecked && tracks[i].bSelected;
        }
        if (program.subtlType == -1) {
            combo->setCurrentIndex(0);
            combo->setCheckState(0, true);
            return;
        }
        combo->setCurrentIndex(tracks.isEmpty() ? 0 : program.subtlIndex + 2);
        if (combo->count() >= 2)
            combo->setCheckState(1, allChecked);
        return;
    }
    // The caption entry stands between the embedded tracks and the side files, or at the end if
    // there are no side files. It shifts the positions after it, which is why each track carries
    // its own number as data.
    bool captions = false;
    for (int i = 0; i < tracks.size(); ++i) {
        if (!captions && tracks[i].track.sourceKind == 1) {
            combo->addItem(tr("Video Internal CC"));
            captions = true;
        }
        combo->addItem(QString::fromStdString(tracks[i].track.displayText), i);
    }
    if (!captions)
        combo->addItem(tr("Video Internal CC"));
    int current;
    // Two embedded tracks and one side file give: 0 none, 1 and 2 the tracks, 3 captions, 4 the
    // side file. Type 0 with index 1 selects entry 2; type -2 with a subtitleCount of 2 selects
    // entry 3; type -3, handled by the default, with index 2 selects entry 4.
    switch (program.subtlType) {
    case -1:
        current = 0;
        break;
    case -2:
        current = program.subtitleCount + 1;
        break;
    case 0:
        current = program.subtlIndex + 1;
        break;
    default:
        current = program.subtlIndex + 2;
        break;
    }
    combo->setCurrentIndex(current);
    combo->setCheckState(current, true);
}

// Gives -1 for entries without a track, such as "none", "all" or the captions.
int VideoConvertBar::trackOf(const QCheckboxCombobox* combo, int index)
{
    const QVariant data = combo->itemData(index);
    return data.isValid() ? data.toInt() : -1;
}

// Gives 0 if nothing is ticked from entry first on, 1 if everything is and 2 for a mixture: two
// ticks among three entries give 2. An empty range counts as fully ticked.
int VideoConvertBar::trackSummary(const QCheckboxCombobox* combo, int first)
{
    int checked = 0;
    int total = 0;
    for (int i = first; i < combo->count(); ++i) {
        ++total;
        if (combo->itemCheckState(i))
            ++checked;
    }
    if (total == 0 || checked == total)
        return 1;
    return checked == 0 ? 0 : 2;
}

// The type and index are references into the item's programInfo, so "none" and "all" are stored
// right here. True means the choice is complete, false that the caller must work it out from the
// ticked tracks.
bool VideoConvertBar::markTrackChecks(QCheckboxCombobox* combo, int index, int& type, int& trackIndex)
{
    // Entry 0 is "none" and entry 1 "all"; a single track's tick only
    // updates those two marks and leaves the choice to the caller.
    if (index == 0) {
        // The call for all entries comes first, so that the mark of entry 0 is the one that lasts.
        combo->setCheckAll(false);
        combo->setCheckState(0, true);
        type = -1;
        return true;
    }
    if (index == 1) {
        combo->setCheckAll(true);
        combo->setCheckState(0, false);
        type = 0;
        trackIndex = 0;
        return true;
    }
    const int summary = trackSummary(combo, 2);
    combo->setCheckState(0, summary == 0);
    combo->setCheckState(1, summary == 1);
    return false;
}

void VideoConvertBar::AudioCheckClick(int index)
{
    if (!m_pVideoItem)
        return;
    VEEditConfig& config = m_pVideoItem->m_editConfig;
    VEProgramValueInfo& program = config.programInfo;
    if (markTrackChecks(m_cmbAudio, index, program.audioType, program.audioIndex))
        return;
    program.audioType = -1;
    if (m_cmbAudio->itemText(index) == tr("No Audio"))
        return;
    // The first ticked track becomes the chosen one: with tracks 1 and 2 ticked, audioIndex is 1.
    // If none is ticked, the type stays -1. The flags read here are the ones AudioCheckChange
    // maintains.
    for (int k = 0; k < config.audioTracks.size(); ++k) {
        if (config.audioTracks[k].bSelected) {
            program.audioType = 0;
            program.audioIndex = k;
            break;
        }
    }
}

void VideoConvertBar::SubtlCheckClick(int index)
{
    if (!m_pVideoItem)
        return;
    VEEditConfig& config = m_pVideoItem->m_editConfig;
    VEProgramValueInfo& program = config.programInfo;
    if (markTrackChecks(m_cmbSubtitle, index, program.subtlType, program.subtlIndex))
        return;
    if (m_cmbSubtitle->itemText(index) == tr("Video Internal CC")) {
        program.subtlType = -2;
        return;
    }
    program.subtlType = -1;
    const bool lossless = getAttributeSetting()->bLossless;
    // Only the first ticked track counts. A side file is stored as type -3 together with its path,
    // an embedded track as type 0. In lossless mode a side file in first place leaves the type at
    // -1.
    for (int k = 0; k < config.subtitleTracks.size(); ++k) {
        const EVSubtitleTrack& track = config.subtitleTracks[k];
        if (!track.bSelected)
            continue;
        const bool side = track.track.sourceKind == 1;
        if (lossless) {
            if (!side) {
                program.subtlType = 0;
                program.subtlIndex = k;
            }
        } else if (side) {
            program.subtlType = -3;
            program.subtlIndex = k;
            program.subtitleFile = track.track.filePath;
        } else {
            program.subtlType = 0;
            program.subtlIndex = k;
        }
        break;
    }
}

// Keeps the item's bSelected flags in step with the ticks. Entries that stand for no track have
// number -1 and are skipped by the range test.
void VideoConvertBar::AudioCheckChange(int index, int state)
{
    if (!m_pVideoItem)
        return;
    const int track = trackOf(m_cmbAudio, index);
    QList<EVAudioTrack>& tracks = m_pVideoItem->m_editConfig.audioTracks;
    if (track >= 0 && track < tracks.size())
        tracks[track].bSelected = state == Qt::Checked;
}

void VideoConvertBar::SubtlCheckChange(int index, int state)
{
    if (!m_pVideoItem)
        return;
    const int track = trackOf(m_cmbSubtitle, index);
    QList<EVSubtitleTrack>& tracks = m_pVideoItem->m_editConfig.subtitleTracks;
    if (track >= 0 && track < tracks.size())
        tracks[track].bSelected = state == Qt::Checked;
}

void VideoConvertBar::AudioSelChange(int index)
{
    if (!m_pVideoItem)
        return;
    VEEditConfig& config = m_pVideoItem->m_editConfig;
    VEProgramValueInfo& program = config.programInfo;
    // Compares texts because positions depend on the mode: "All Audio" is there only for a
    // lossless output. The texts must therefore be the same translations the list was filled with.
    const QString text = m_cmbAudio->itemText(index);
    if (text == tr("No Audio")) {
        program.audioType = -1;
        return;
    }
    if (text == tr("All Audio")) {
        program.audioType = 0;
        program.audioIndex = 0;
        return;
    }
    program.audioType = -1;
    for (int k = 0; k < config.audioTracks.size(); ++k) {
        if (config.audioTracks[k].bSelected) {
            program.audioType = 0;
            program.audioIndex = k;
            break;
        }
    }
}

void VideoConvertBar::SubtlSelChange(int index)
{
    if (!m_pVideoItem)
        return;
    VEEditConfig& config = m_pVideoItem->m_editConfig;
    VEProgramValueInfo& program = config.programInfo;
    const QString text = m_cmbSubtitle->itemText(index);
    if (text == tr("No Subtitle")) {
        program.subtlType = -1;
        return;
    }
    if (text == tr("Video Internal CC")) {
        program.subtlType = -2;
        return;
    }
    if (text == tr("All Subtitle")) {
        program.subtlType = 0;
        program.subtlIndex = 0;
        return;
    }
    // Starts from "none", so an entry without a valid track number leaves no subtitle chosen.
    program.subtlType = -1;
    const int track = trackOf(m_cmbSubtitle, index);
    if (track < 0 || track >= config.subtitleTracks.size())
        return;
    const EVSubtitleTrack& record = config.subtitleTracks[track];
    const bool side = record.track.sourceKind == 1;
    if (config.m_bLossless) {
        if (!side) {
            program.subtlType = 0;
            program.subtlIndex = track;
        }
        return;
    }
    // The path is replaced only for a side file; with an embedded track the earlier one stays
    // stored but the type no longer points to it.
    program.subtlType = side ? -3 : 0;
    if (side)
        program.subtitleFile = record.track.filePath;
    program.subtlIndex = track;
}

// Adds or removes the "all" entry when the output switches between lossless and other formats.
// Checking for the entry first makes repeated calls harmless. Track numbers are item data and move
// with their entries, so trackOf stays right after the shift.
void VideoConvertBar::formatChangedToCombox(bool lossless)
{
    const struct
    {
        QCheckboxCombobox* combo;
        QString all;
    } lists[] = {{m_cmbAudio, tr("All Audio")}, {m_cmbSubtitle, tr("All Subtitle")}};
    for (const auto& list : lists) {
        const bool present = list.combo->count() > 1 && list.combo->itemText(1) == list.all;
        if (lossless && !present)
            list.combo->insertItem(1, list.all);
        else if (!lossless && present)
            list.combo->removeItem(1);
    }
}

// ---- Renaming ----

void VideoConvertBar::OnBtnEditName()
{
    // Opens the name for typing; the label reports a new name through emitChangeName, which leads
    // to ChangeName.
    m_labVideoName->setCanEditText(true);
}

// Stores the typed name with the item's own extension, which the user neither sees nor edits here:
// for "holiday.mp4", typing "trip" gives "trip.mp4". A name of nothing but spaces is dropped and
// "holiday" comes back.
void VideoConvertBar::ChangeName()
{
    if (!m_pVideoItem)
        return;
    QString name = m_labVideoName->getName();
    // The spaces are removed from a copy, so those inside a valid name are kept.
    if (QString(name).remove(QLatin1Char(' ')).isEmpty())
        name = cutAtLastDot(m_pVideoItem->m_strFileName);
    m_pVideoItem->m_strFileName = name + QLatin1Char('.') + m_pVideoItem->m_strExtension;
    m_labVideoName->setText(name);
}
