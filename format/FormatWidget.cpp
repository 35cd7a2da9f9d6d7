/*
 * Runs the dialog in which the user picks an output profile in one of two modes: a lossless one,
 * whose profile list can be folded away, and an encoding one with a settings panel and a quality
 * field. A tile press keeps its ids in the m_cur members. OnBtnOk writes them to the settings
 * store and emits settingChangeForFormat, while OnBtnCancel loads the stored choice back. Profiles
 * come from two readers, one per mode, looked up by category and id. Positions are worked out by
 * hand, so the constants and resetControlLocation have to agree.
 */
#include "format/FormatWidget.h"

#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"
#include "common/QPlistRead.h"
#include "common/QVideoSettingXml.h"
#include "toolkit_a/QImageButton.h"
#include "toolkit_a/ShowMessage.h"
#include "format/FormatItem.h"
#include "toolkit_b/controls/ReadingOrder.h"
#include "toolkit_b/frame/QBQMessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QGuiApplication>
#include <QScreen>

FormatWidget* FormatWidget::m_myself = nullptr;

namespace {

QString res(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

const QColor kLightText(214, 214, 214);
const QColor kCheckedTabText(167, 103, 255);
const QColor kPressedText(53, 52, 64);
const QColor kDisabledText(105, 104, 119);

// The panel rises from its own bottom edge: shown, it takes 130 pixels from y = 275, and
// kPanelHidden is the same strip at 275 + 130 = 405 with height 0. Change one and the other has to
// follow.
const QRect kPanelShown(40, 275, 556, 130);
constexpr int kGridTop = 155;
constexpr int kGridHeight = 248;
const QRect kPanelHidden(40, 405, 556, 0);

constexpr int kWidth = 636;
// Room on either side of a category tab's name.
constexpr int kTabPadding = 10;
// The preset field is 30 pixels wider than the 90 it was drawn for: the
// font that stands in for Tahoma needs them to show "High Quality" whole
// before the field's arrow.
constexpr int kQualityWidth = 120;
constexpr int kQualityExtra = kQualityWidth - 90;

// The caption strip of the preset field for a language's rectangle, kept
// clear of the arrow's 22 pixels at the right.
QRect qualityTextRect(QRect designed)
{
    // For language 0 the designed strip starts at x = 10 with width 80: 80 + 30 = 110 is cut to
    // 120 - 22 - 10 = 88, so the caption stops where the arrow's room begins.
    designed.setWidth(qMin(designed.width() + kQualityExtra, kQualityWidth - 22 - designed.x()));
    return designed;
}
// The dialog switches between these two heights at a constant width. The bottom buttons are placed
// from the current height, so they follow.
constexpr int kFullHeight = 496;
constexpr int kFoldedHeight = 183;

bool isYes(const QString& value)
{
    return value == QLatin1String("Y");
}

// SetItemValue drops a value whose item does not exist yet; reading first
// creates the item.
void store(const QString& group, const QString& key, const QString& value)
{
    QVideoSettingXml::GetItemValue(group, key, value);
    QVideoSettingXml::SetItemValue(group, key, value);
}

// The open or folded state of the lossless list is kept in the store, so it outlives the dialog;
// with nothing stored the list is folded.
bool advancedShown()
{
    return isYes(QVideoSettingXml::GetItemValue("Lossless_H", "Lossless_H_value", "N"));
}

} // namespace

// The three calls at the end build on each other: InitDlg gives the tab strips the geometry that
// InitBtn compares with the finished tabs, and retranslateUi sets the final texts, whose widths
// resetControlLocation uses to place the controls beside them.
FormatWidget::FormatWidget(QWidget* parent)
    : QNinePointsImageDialog(parent)
{
    setupUi(this);

    setWindowTitle(QStringLiteral("Format"));
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundImage(res("/image/Common_bg/bg_1.png"), true);
    setVariableResize(false);
    setLogoRect(QRect(115, 5, 0, 0));
    setTitleRect(QRect(0, 7, 0, 0));
    setTextPixelSize(12);
    setTitle(tr("Format Setting"));
    setTextColor(QColor(255, 255, 255));
    setMoveTop(35);
    const rectSize corner{60, 60};
    setGridViewInfo(corner, corner, corner, corner);
    resize(kWidth, kFullHeight);
    installEventFilter(this);

    // If the advanced list was left open, the warning counts as given; otherwise the first opening
    // in this dialog's life shows it.
    m_bWarned = advancedShown();

    InitDlg();
    InitBtn();
    retranslateUi();
}

FormatWidget::~FormatWidget()
{
    // The main window deletes the dialog with itself; a later
    // getFormatWidget must make a new one, not hand out freed memory.
    if (m_myself == this)
        m_myself = nullptr;
}

// The parent counts only on the call that creates the dialog; while it exists, later calls return
// it whatever parent they pass.
FormatWidget* FormatWidget::getFormatWidget(QWidget* parent)
{
    if (!m_myself)
        m_myself = new FormatWidget(parent);
    return m_myself;
}

QPlistRead* FormatWidget::normalReader()
{
    return QPlistRead::getPlistRead(res("/profile/profiles_mac.plist").toUtf8().toStdString());
}

QPlistRead* FormatWidget::losslessReader()
{
    return QPlistRead::getPlistLosslessRead(res("/profile/profiles_mac_Lossless.plist").toUtf8().toStdString());
}

void FormatWidget::InitDlg()
{
    for (FormatItemWidget* grid : {m_formatItemDlg, m_formatItemLosslessDlg}) {
        grid->setGeometry(40, kGridTop, 556, kGridHeight);
        grid->setFixedWidth(556);
        // Tab goes to the tiles, not to the area around them.
        grid->setFocusPolicy(Qt::ClickFocus);
    }
    m_btnCategoriesWgt->setGeometry(40, 118, 556, 25);
    m_btnCategoriesLosslessWgt->setGeometry(198, 118, 232, 25);
    // Wider, and centred over the grid, when the catalogue has more tabs
    // than the strip holds (five of 90 pixels do not fit in 232).
    const int tabs = int(losslessReader()->getCategories().size());
    // Five tabs need 450 pixels, so the strip starts at 40 + (556 - 450) / 2 = 93. InitBtn widens
    // it once more if the real tabs turn out wider than 90.
    if (tabs * 90 > 232)
        m_btnCategoriesLosslessWgt->setGeometry(40 + (556 - tabs * 90) / 2, 118, tabs * 90, 25);
    m_settingDlg->move(174, 395);

    m_formatItemLosslessDlg->hide();
    m_btnCategoriesLosslessWgt->hide();

    connect(m_settingDlg, &QSettingDlg::emitIsCustomized, this, &FormatWidget::isSelCustomized);
    connect(m_settingDlg, &QSettingDlg::emitChangeText, this, &FormatWidget::valueChangeText);
    connect(m_formatItemDlg, &FormatItemWidget::emitClickBtnSet, this, &FormatWidget::OnClickBtnSet);
    connect(m_formatItemDlg, &FormatItemWidget::emitClickFormatWgt, this, &FormatWidget::OnClickFormatWgt);
    connect(m_formatItemDlg, &FormatItemWidget::emitItemPress, this, &FormatWidget::ItemPress);
    connect(m_formatItemDlg, &FormatItemWidget::emitDoubleClick, this, &FormatWidget::OnBtnOk);
    // The lossless grid has only these two signals connected. Its tiles are made with the settings
    // button hidden, and the panel belongs to the other mode, so there is nothing to open or close
    // from here.
    connect(m_formatItemLosslessDlg, &FormatItemWidget::emitItemPress, this, &FormatWidget::ItemPressLossless);
    connect(m_formatItemLosslessDlg, &FormatItemWidget::emitDoubleClick, this, &FormatWidget::OnBtnOk);

    startShowSetDlgAnimtion(false);
}

// The button text doubles as the category key: the tab slots pass it to RefreshItem, and
// setDefaultSet compares it with the current category. Translating or shortening it would break
// both. One slot serves all tabs of a row and finds the clicked one through sender().
void FormatWidget::addCategoryButtons(QPlistRead* reader, QList<QTextImageButton*>& list, CategoriesBtnWgt* row,
                                      void (FormatWidget::*slot)())
{
    for (const std::string& name : reader->getCategories()) {
        QTextImageButton* btn = new QTextImageButton(this);
        btn->setBtnImageAndText(res("/image/Format_Dlg/tab_btn_bg_image.png"), QString::fromLatin1(name.c_str()), 12);
        btn->setTextColor(kLightText, kLightText, kCheckedTabText, kDisabledText);
        // 90 pixels as a rule; a longer name gets room to breathe, so that
        // neighbouring names never run together.
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(12);
        // A name 75 pixels wide gets max(90, 75 + 20) = 95.
        const int w = qMax(90, QFontMetrics(font).horizontalAdvance(btn->getBtnText()) + 2 * kTabPadding);
        btn->setImgBtnRect(QRect(0, 0, w, 25));
        btn->setTextRect(QRect(0, 0, w, 15));
        connect(btn, &QPushButton::clicked, this, slot);
        list.append(btn);
        row->AddBtnItem(btn);
    }
}

void FormatWidget::InitBtn()
{
    addCategoryButtons(normalReader(), m_typeBtnList, m_btnCategoriesWgt, &FormatWidget::OnTypeBtn);
    m_curTypeBtn = nullptr;
    addCategoryButtons(losslessReader(), m_typeLosslessBtnList, m_btnCategoriesLosslessWgt,
                       &FormatWidget::OnTypeLosslessBtn);
    m_curTypeLosslessBtn = nullptr;
    // The strip grows to its tabs, centred over the grid.
    const int needed = m_btnCategoriesLosslessWgt->minimumSizeHint().width();
    if (needed > m_btnCategoriesLosslessWgt->width())
        m_btnCategoriesLosslessWgt->setGeometry(40 + (556 - needed) / 2, 118, needed, 25);

    addCloseBtn(res("/image/btn_close.png"), true);
    addMinBtn(res("/image/btn_min.png"), true);
    addMaxBtn(res("/image/btn_max.png"), true);

    m_btnCancel->setBtnImageAndText(res("/image/Common_bg/btn_common.png"), tr("Cancel"), 12);
    m_btnCancel->setFixedSize(64, 28);
    m_btnCancel->setTextRect(QRect(0, 0, 64, 28));
    m_btnOk->setBtnImageForRect(res("/image/Common_bg/btn_common.png"), QRect(0, 0, 64, 28));
    m_btnOk->setBtnText(tr("Ok"));
    m_btnOk->setTextRect(QRect(0, 0, 64, 28));
    for (QTextImageButton* btn : {m_btnCancel, m_btnOk}) {
        btn->setTextPixelSize(12);
        btn->setTextColor(kLightText, kLightText, kPressedText, kDisabledText);
    }

    QFont modeFont;
    modeFont.setFamily(QStringLiteral("Tahoma"));
    modeFont.setPixelSize(12);
    for (QCheckButton* mode : {m_radLosslessMode, m_radCustomize}) {
        mode->setCheckImage(res("/image/Common_bg/Edit_selections_yes.png"),
                            res("/image/Common_bg/Edit_selections_no.png"));
        mode->setTextColor(kLightText);
        mode->setButtonType(true);
        mode->setTextRect(QRect(15, 0, 0, 15));
        mode->setFont(modeFont);
    }

    const QString defaultMode = m_radLosslessMode->isChecked() ? "Y" : "N";
    if (isYes(QVideoSettingXml::GetItemValue("LOSSLESS_ITEM", "Lossless_convert", defaultMode))) {
        m_btnLosslessShow->setEnabled(true);
        m_btnLosslessHidden->setEnabled(true);
        const bool shown = advancedShown();
        m_btnLosslessShow->setVisible(!shown);
        m_btnLosslessHidden->setVisible(shown);
    } else {
        m_btnLosslessShow->setEnabled(false);
        m_btnLosslessHidden->setEnabled(false);
    }

    connect(m_radLosslessMode, &QCheckButton::clicked, this, &FormatWidget::OnClickLossless);
    connect(m_btnLosslessShow, &QPushButton::clicked, this, &FormatWidget::OnClickLosslessShow);
    connect(m_btnLosslessHidden, &QPushButton::clicked, this, &FormatWidget::OnClickLosslessHidden);
    connect(m_radCustomize, &QCheckButton::clicked, this, &FormatWidget::OnClickCustomizeFormat);

    // InitLossless leaves the dialog in the lossless mode; OnClickCustomizeFormat is what turns it
    // to encoding.
    InitLossless();

    m_cmbQuality->setImageForRect(res("/image/Common_bg/bg_combobox1.png"), QRect(0, 0, kQualityWidth, 21));
    m_cmbQuality->setBtnIcon(res("/image/Format_Dlg/btn_quality.png"), true);
    // The field takes its text size in points: 9 keeps "High Quality" whole
    // in its 80-pixel strip.
    m_cmbQuality->setTextPixelSize(9);
    m_cmbQuality->setItemFontPointSize(11);
    m_cmbQuality->setIconRect(QRect(75 + kQualityExtra, 7, 0, 0));
    m_cmbQuality->setTextRect(qualityTextRect(QRect(10, 0, 80, 0)));
    m_cmbQuality->setTextColor(kLightText, kLightText, kLightText, kDisabledText);
    m_cmbQuality->setPopupX(0);
    m_cmbQuality->setItemDefaultW(m_cmbQuality->width() - 7);
    m_cmbQuality->setItemStyleSheet(
        "QMenu{background-color:rgb(36,35,44);margin:1px;}QMenu:item{background-color:rgb(73,72,87);color:rgb(214,"
        "214,214);font-weight:1px;margin:0px;height:18px;width:98;padding-left :5px;}QMenu:item:selected{background-"
        "color:rgb(86,85,115);}QMenu:icon{left:20px;height:20px;}QMenu:item:!enabled{background-color:rgb(105,104,"
        "119);}QMenu::separator{height:1px;background-color:rgb(62,63,63);margin:1px 0px 1px 0px;}");
    m_cmbQuality->clear();
    // The order of these items is fixed: selectQuality and ItemChange use 0 for high quality, 1
    // for small size and 2 for customized. Customized has to stay last, because dropCustomizedItem
    // removes the last item.
    m_cmbQuality->addItem(tr("High Quality"));
    m_cmbQuality->addItem(tr("Small Size"));
    m_cmbQuality->addItem(tr("Customized"));

    connect(m_cmbQuality, &QCustomComboBox::activated, this, &FormatWidget::ItemChange);
    if (closeButton())
        connect(closeButton(), &QPushButton::clicked, this, &FormatWidget::OnBtnCancel);
    connect(m_btnCancel, &QPushButton::clicked, this, &FormatWidget::OnBtnCancel);
    connect(m_btnOk, &QPushButton::clicked, this, &FormatWidget::OnBtnOk);
    // Enter is Ok, unless another button has the focus.
    m_btnOk->setDefault(true);

    m_btnLosslessShow->setText(tr("Show Advanced"));
    m_btnLosslessHidden->setText(tr("Hide Advanced"));
    for (QBQBaseButton* btn : {m_btnLosslessShow, m_btnLosslessHidden}) {
        QFont font = btn->font();
        font.setPixelSize(11);
        btn->setFont(font);
        btn->setButtonImage(res("/image/Common_bg/btn_common.png"), true);
        btn->setTextColor(kLightText, kLightText, kPressedText, kDisabledText);
        btn->resize(100, 21);
    }
    m_btnLosslessShow->setGridView(true);
}

// Reads the stored ids and not the m_cur members, so a lossless tile picked but not confirmed with
// Ok is dropped. The ids must be set before setDefaultSet, which turns them into a checked tab and
// a selected tile.
void FormatWidget::OnClickLossless()
{
    const QString category = QVideoSettingXml::GetItemValue("FormatSet", "Format_cate_lossless", "General Video");
    const QString id = QVideoSettingXml::GetItemValue("FormatSet", "Format_ID_lossless", "3000");
    setFormatIdLossLess(category, id, true);
    setDefaultSet();
    InitLossless();
}

void FormatWidget::OnClickCustomizeFormat()
{
    const QString category = QVideoSettingXml::GetItemValue("FormatSet", "Format_cate", "Devices");
    const QString id = QVideoSettingXml::GetItemValue("FormatSet", "Format_ID", "1101");
    setFormatId(category, id, true);
    setDefaultSet();
    InitCustomizeFormat();
}

// Both mode buttons are set by hand so that exactly one is checked. QSettingDlg learns the mode
// through a static call, which addresses the class and not this one panel. The panel is hidden at
// once, without a slide.
void FormatWidget::InitLossless()
{
    QSettingDlg::setFormatMode(true);
    m_radLosslessMode->setChecked(true);
    m_radCustomize->setChecked(false);
    m_cmbQuality->setEnabled(false);
    m_btnLosslessShow->setEnabled(true);
    m_btnLosslessHidden->setEnabled(true);
    const bool shown = advancedShown();
    m_btnLosslessShow->setVisible(!shown);
    m_btnLosslessHidden->setVisible(shown);
    m_settingDlg->hide();
    showLosslessMode(true);
}

// The advanced buttons are disabled here and not hidden, so their place beside the mode button
// stays filled.
void FormatWidget::InitCustomizeFormat()
{
    QSettingDlg::setFormatMode(false);
    m_radLosslessMode->setChecked(false);
    m_radCustomize->setChecked(true);
    m_cmbQuality->setEnabled(true);
    m_btnLosslessShow->setEnabled(false);
    m_btnLosslessHidden->setEnabled(false);
    m_settingDlg->hide();
    showLosslessMode(false);
}

// In the encoding mode the dialog is at full height; in the lossless mode the stored flag decides,
// so a folded list is still folded when the user comes back from the encoding mode.
void FormatWidget::showLosslessMode(bool lossless)
{
    if (lossless) {
        m_btnCategoriesWgt->hide();
        m_formatItemDlg->hide();
        const bool shown = advancedShown();
        m_formatItemLosslessDlg->setVisible(shown);
        m_btnCategoriesLosslessWgt->setVisible(shown);
        if (shown)
            unfold();
        else
            fold();
    } else {
        m_btnCategoriesWgt->show();
        m_formatItemDlg->show();
        m_formatItemLosslessDlg->hide();
        m_btnCategoriesLosslessWgt->hide();
        unfold();
    }
}

// Does nothing when already folded, so callers need not know the present height. Shrinking keeps
// the top left corner, so unlike unfold it needs no check against the screen.
void FormatWidget::fold()
{
    if (m_bCollapsed)
        return;
    m_bCollapsed = true;
    resize(kWidth, kFoldedHeight);
}

void FormatWidget::unfold()
{
    if (!m_bCollapsed)
        return;
    m_bCollapsed = false;
    resize(kWidth, kFullHeight);
    // Grown downwards, the dialog must not hang off the screen.
    if (isVisible())
        placeOnScreen(pos());
}

// The screen is the one under the middle of the top edge, with the dialog's own screen as the
// fallback. On an area that starts at 0 and is 1080 high, a dialog 496 high asked to sit at y =
// 700 moves to 1080 - 496 = 584. The outer qMax wins when the dialog is larger than the area, so
// the top left corner stays in sight.
void FormatWidget::placeOnScreen(QPoint at)
{
    QScreen* screen = QGuiApplication::screenAt(at + QPoint(width() / 2, 0));
    if (!screen)
        screen = this->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        at.setX(qMax(area.left(), qMin(at.x(), area.right() + 1 - width())));
        at.setY(qMax(area.top(), qMin(at.y(), area.bottom() + 1 - height())));
    }
    move(at);
}

QString FormatWidget::losslessWarning()
{
    return tr("Attention: Please don't change advanced settings if you are non-professionals. Please leave it as "
              "the default \"Original\". Otherwise the conversion may fail.");
}

void FormatWidget::OnClickLosslessShow()
{
    if (!m_bWarned) {
        m_bWarned = true;
        // The skinned box, over this dialog, not the platform's plain one.
        QBQMessageBox::ShowMessage(this, losslessWarning(), tr("Attention"), QBQMessageBox::WarningIcon,
                                   QBQMessageBox::OkButton);
    }
    store("Lossless_H", "Lossless_H_value", "Y");
    showLosslessAdvanced(true);
}

void FormatWidget::OnClickLosslessHidden()
{
    store("Lossless_H", "Lossless_H_value", "N");
    showLosslessAdvanced(false);
}

// Touches neither the mode nor the encoding grid, so it suits only the lossless mode, in which
// showLosslessMode has already hidden that grid.
void FormatWidget::showLosslessAdvanced(bool shown)
{
    m_formatItemLosslessDlg->setVisible(shown);
    m_btnCategoriesLosslessWgt->setVisible(shown);
    m_btnLosslessShow->setVisible(!shown);
    m_btnLosslessHidden->setVisible(shown);
    if (shown)
        unfold();
    else
        fold();
}

// The current tab returns early, which keeps its tiles and their selection. Otherwise the tiles
// are deleted and made anew, so setDefaultItem has to come after RefreshItem; it also hides the
// settings buttons of the unselected tiles. The panel slides away because the tile it was opened
// from is gone.
void FormatWidget::OnTypeBtn()
{
    QTextImageButton* btn = qobject_cast<QTextImageButton*>(sender());
    if (!btn || btn == m_curTypeBtn)
        return;
    if (m_curTypeBtn)
        m_curTypeBtn->setCheckState(false);
    m_curTypeBtn = btn;
    btn->setCheckState(true);
    m_formatItemDlg->RefreshItem(btn->getBtnText(), normalReader(), false);
    m_formatItemDlg->setDefaultItem(m_curItemID);
    startShowSetDlgAnimtion(false);
}

// Works as OnTypeBtn does, but the last argument of RefreshItem is true, so no tile gets a
// settings button, and no panel has to be closed.
void FormatWidget::OnTypeLosslessBtn()
{
    QTextImageButton* btn = qobject_cast<QTextImageButton*>(sender());
    if (!btn || btn == m_curTypeLosslessBtn)
        return;
    if (m_curTypeLosslessBtn)
        m_curTypeLosslessBtn->setCheckState(false);
    m_curTypeLosslessBtn = btn;
    btn->setCheckState(true);
    m_formatItemLosslessDlg->RefreshItem(btn->getBtnText(), losslessReader(), true);
    m_formatItemLosslessDlg->setDefaultItem(m_curLosslessItemID);
}

// Both catalogues are handled whichever mode is on, so either grid is ready when the mode changes.
// The tile is selected here as well, because the tab slots return early when the wanted tab is
// already current and would leave the old selection.
void FormatWidget::setDefaultSet()
{
    if (!m_curCategories.isEmpty()) {
        for (QTextImageButton* btn : m_typeBtnList) {
            if (btn->getBtnText() == m_curCategories) {
                btn->seedChick();
                break;
            }
        }
    }
    if (!m_curItemID.isEmpty())
        m_formatItemDlg->setDefaultItem(m_curItemID);
    if (!m_curLosslessCategories.isEmpty()) {
        for (QTextImageButton* btn : m_typeLosslessBtnList) {
            if (btn->getBtnText() == m_curLosslessCategories) {
                btn->seedChick();
                break;
            }
        }
    }
    if (!m_curLosslessItemID.isEmpty())
        m_formatItemLosslessDlg->setDefaultItem(m_curLosslessItemID);
}

void FormatWidget::startShowSetDlgAnimtion(bool show)
{
    // A new slide replaces the running one, so an older slide-out never
    // hides a panel that has just slid in.
    if (m_panelAnimation)
        m_panelAnimation->stop();
    QPropertyAnimation* animation = new QPropertyAnimation(m_settingDlg, "geometry", m_settingDlg);
    animation->setDuration(150);
    // The grid ends above the shown panel and scrolls, so no tile lies
    // under it; the chosen tile stays in sight.
    m_formatItemDlg->resize(m_formatItemDlg->width(), show ? kPanelShown.top() - 6 - kGridTop : kGridHeight);
    // The order matters: the grid has just been cut to 275 - 6 - 155 = 114 pixels, and only then
    // can it scroll the chosen tile into the part that remains visible.
    if (show && m_formatItemDlg->selectedItem())
        m_formatItemDlg->ensureWidgetVisible(m_formatItemDlg->selectedItem(), 0, 0);
    if (show) {
        m_settingDlg->show();
        animation->setStartValue(kPanelHidden);
        animation->setEndValue(kPanelShown);
    } else {
        animation->setStartValue(kPanelShown);
        animation->setEndValue(kPanelHidden);
        // finished comes only when a slide reaches its end, not from stop(), so a slide-out that
        // is cut short does not hide the panel.
        connect(animation, &QPropertyAnimation::finished, m_settingDlg, &QWidget::hide);
    }
    m_panelAnimation = animation;
    // The animation deletes itself once it stops, whether it ran out or the next slide stopped it.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Besides sliding the panel in, opening it loads the current profile and pushes m_quality to the
// panel and the field. An id unknown to the catalogue ends the loading early, and the panel opens
// with what it held before.
void FormatWidget::OnShowSettingDlg(bool show)
{
    startShowSetDlgAnimtion(show);
    if (!show)
        return;
    QPlistRead* reader = normalReader();
    const std::string category = m_curCategories.toUtf8().toStdString();
    const std::string id = m_curItemID.toUtf8().toStdString();
    if (!reader->hasProfile(category, id))
        return;
    FormatAllInfo* profile = reader->GetFormatInfoForPlist(category, id, "", "", "", "");
    if (!profile)
        return;
    const QString profileId = QString::fromStdString(profile->formatId);
    m_settingDlg->setFormatInfoToCtrl(profile);
    if (m_quality == VideoQuality_Customized)
        m_settingDlg->SetDefaultValue(profileId);
    selectQuality();
}

// The id in the signal is not needed: the button belongs to the selected tile, whose id is already
// in m_curItemID. Each click toggles the panel by its present visibility.
void FormatWidget::OnClickBtnSet(QString)
{
    OnShowSettingDlg(m_settingDlg->isHidden());
}

void FormatWidget::OnClickFormatWgt()
{
    startShowSetDlgAnimtion(false);
}

// The constructor installs the dialog as its own filter. Returning true stops the event, so the
// dialog's event() never sees a WindowDeactivate, while everything else passes through.
bool FormatWidget::eventFilter(QObject* obj, QEvent* event)
{
    return obj == this && event->type() == QEvent::WindowDeactivate;
}

// Tells the mode now chosen in the dialog, which may not be confirmed yet; getFormatSetting
// reports the stored one.
bool FormatWidget::getIsLossless() const
{
    return m_radLosslessMode->isChecked();
}

void FormatWidget::startShowFormatAnimtion(bool collapsed)
{
    if (collapsed == m_bCollapsed)
        return;
    m_bCollapsed = collapsed;
    resize(kWidth, collapsed ? kFoldedHeight : kFullHeight);
    if (isVisible())
        placeOnScreen(pos());
}

// For a parent of 1000 x 700 at (100, 100) and a dialog of 636 x 496, x = 100 + 182 + 10 = 292 and
// y = 100 + 102 + 50 = 252. A result below -9 across or below -49 down is replaced by 50.
void FormatWidget::CenterDlg(QWidget* parent, QDialog* dlg)
{
    if (!parent || !dlg)
        return;
    const QPoint g = parent->mapToGlobal(QPoint(0, 0));
    int x = g.x() + (parent->width() - dlg->width()) / 2 + 10;
    int y = g.y() + (parent->height() - dlg->height()) / 2 + 50;
    if (x < -9)
        x = 50;
    if (y < -49)
        y = 50;
    dlg->move(x, y);
}

QString FormatWidget::analysisItemIcon(QString category)
{
    const char* file = "main_icon_format@2x.png";
    if (category == QLatin1String("Devices"))
        file = "profile_icon_devices@2x.png";
    else if (category == QLatin1String("HD Video"))
        file = "profile_icon_hdvideo@2x.png";
    else if (category == QLatin1String("Web Video"))
        file = "profile_icon_webvideo@2x.png";
    else if (category == QLatin1String("General Video"))
        file = "profile_icon_video@2x.png";
    else if (category == QLatin1String("General Audio"))
        file = "profile_icon_audio@2x.png";
    return QIAnyUtil::getResourcePath() + "/image/Format_Dlg/" + file;
}

QString FormatWidget::getItemIcon() const
{
    return QIAnyUtil::getResourcePath() + "/image/Format/" + QString("icon_%1.png").arg(m_curItemID);
}

// The check for three entries protects the first two: with Customized present it deletes index 2,
// and with two entries it does nothing, so repeated calls are fine.
void FormatWidget::dropCustomizedItem()
{
    if (m_cmbQuality->size() >= 3)
        m_cmbQuality->DeleteItem(m_cmbQuality->size() - 1);
}

// Sets m_quality and the field's list of entries, but not the entry shown or the panel; ItemPress
// calls selectQuality afterwards for that.
void FormatWidget::applyCustomState(const QString& itemID)
{
    if (QVideoSettingXml::GetDefaultFormat(itemID)) {
        setCustomizedItem(true);
    } else {
        dropCustomizedItem();
        m_quality = VideoQuality_HighQuality;
    }
}

// With apply false it only remembers, stores and announces the profile. OnBtnOk relies on this:
// the profile is not loaded into the panel again before OnOkSet runs. With apply true it also
// loads the panel and resets the quality to match the profile.
void FormatWidget::setFormatId(QString categories, QString itemID, bool apply)
{
    m_curCategories = categories;
    store("FormatSet", "Format_cate", categories);
    m_curItemID = itemID;
    store("FormatSet", "Format_ID", itemID);
    QPlistRead* reader = normalReader();
    const std::string category = m_curCategories.toUtf8().toStdString();
    const std::string id = m_curItemID.toUtf8().toStdString();
    const QString title = QString::fromStdString(reader->getFormatInfoForKey(category, id, "title"));
    if (apply) {
        // An unknown id gets an id-only record from the reader; the panel
        // keeps what it showed instead of emptying its lists.
        const bool found = reader->hasProfile(category, id);
        FormatAllInfo* profile = found ? reader->GetFormatInfoForPlist(category, id, "", "", "", "") : nullptr;
        m_settingDlg->setFormatInfoToCtrl(profile);
        if (found)
            applyCustomState(itemID);
    }
    setDevFormat(title);
}

// The lossless category and id have members and store keys of their own, so each mode remembers
// its profile while the other is in use. m_quality is left alone here.
void FormatWidget::setFormatIdLossLess(QString categories, QString itemID, bool apply)
{
    m_curLosslessCategories = categories;
    store("FormatSet", "Format_cate_lossless", categories);
    m_curLosslessItemID = itemID;
    store("FormatSet", "Format_ID_lossless", itemID);
    QPlistRead* reader = losslessReader();
    const std::string category = categories.toUtf8().toStdString();
    const std::string id = itemID.toUtf8().toStdString();
    const QString title = QString::fromStdString(reader->getFormatInfoForKey(category, id, "title"));
    if (apply) {
        const bool found = reader->hasProfile(category, id);
        m_settingDlg->setFormatInfoToCtrlLossLess(found ? reader->GetFormatInfoForPlist(category, id, "", "", "", "")
                                                        : nullptr);
        m_settingDlg->hide();
    }
    setDevFormat(title);
}

// Listeners get the bare title, without the suffix that getFormatSetting adds in the lossless
// mode.
void FormatWidget::setDevFormat(QString DevName)
{
    m_devFormat = DevName;
    emit sendDevFormatChange(DevName);
}

// The ids stay in the members until OnBtnOk stores them, which is what lets Cancel go back. An id
// the catalogue does not know leaves m_quality unchanged, and selectQuality runs in either case.
void FormatWidget::ItemPress(QString categories, QString itemID)
{
    m_curItemID = itemID;
    m_curCategories = categories;
    QPlistRead* reader = normalReader();
    const std::string category = categories.toUtf8().toStdString();
    const std::string id = itemID.toUtf8().toStdString();
    const bool found = reader->hasProfile(category, id);
    FormatAllInfo* profile = found ? reader->GetFormatInfoForPlist(category, id, "", "", "", "") : nullptr;
    const QString profileId = profile ? QString::fromStdString(profile->formatId) : QString();
    m_settingDlg->setFormatInfoToCtrl(profile);
    if (found)
        applyCustomState(profileId);
    selectQuality();
}

void FormatWidget::ItemPressLossless(QString categories, QString itemID)
{
    m_curLosslessCategories = categories;
    m_curLosslessItemID = itemID;
    QPlistRead* reader = losslessReader();
    const std::string category = categories.toUtf8().toStdString();
    const std::string id = itemID.toUtf8().toStdString();
    const bool found = reader->hasProfile(category, id);
    m_settingDlg->setFormatInfoToCtrlLossLess(found ? reader->GetFormatInfoForPlist(category, id, "", "", "", "")
                                                    : nullptr);
}

// Brings the panel and the field in line with m_quality. Index 2 needs the Customized entry to be
// in the list, which setCustomizedItem and isSelCustomized see to when they choose that quality.
void FormatWidget::selectQuality(bool)
{
    switch (m_quality) {
    case VideoQuality_SmallSize:
        m_settingDlg->setVideoQuality(VideoQuality_SmallSize);
        m_cmbQuality->setCurrentIndex(1);
        break;
    case VideoQuality_HighQuality:
        m_settingDlg->setVideoQuality(VideoQuality_HighQuality);
        m_cmbQuality->setCurrentIndex(0);
        break;
    case VideoQuality_Customized:
        m_settingDlg->setVideoQuality(VideoQuality_Customized);
        m_cmbQuality->setCurrentIndex(2);
        break;
    }
}

void FormatWidget::setCustomizedItem(bool on)
{
    if (on) {
        if (m_cmbQuality->size() <= 2)
            m_cmbQuality->addItem(tr("Customized"));
        m_quality = VideoQuality_Customized;
    } else {
        dropCustomizedItem();
        m_quality = VideoQuality_HighQuality;
    }
}

// The cast copies the number, so QualityItem and VideoQuality must give the same number to the
// same quality.
void FormatWidget::setDefaultQuality(QualityItem quality)
{
    m_quality = VideoQuality(int(quality));
    selectQuality();
}

void FormatWidget::saveDefaultQuality()
{
    m_settingDlg->setAttributeSetting();
}

// The reverse of the mapping in selectQuality; the two must change together.
void FormatWidget::ItemChange(int index)
{
    if (index == 0)
        m_quality = VideoQuality_HighQuality;
    else if (index == 1)
        m_quality = VideoQuality_SmallSize;
    else
        m_quality = VideoQuality_Customized;
    selectQuality();
}

// Turning it off goes back to high quality but leaves the Customized entry in the list, so the
// user can choose it again.
void FormatWidget::isSelCustomized(bool on)
{
    if (on) {
        m_quality = VideoQuality_Customized;
        if (m_cmbQuality->size() <= 2)
            m_cmbQuality->addItem(tr("Customized"));
    } else {
        m_quality = VideoQuality_HighQuality;
    }
    selectQuality();
}

// Sets the caption of the field and leaves m_quality as it was. A value outside these three gives
// an empty caption.
void FormatWidget::valueChangeText(VideoQuality q)
{
    QString text;
    if (q == VideoQuality_SmallSize)
        text = tr("Small Size");
    else if (q == VideoQuality_HighQuality)
        text = tr("High Quality");
    else if (q == VideoQuality_Customized)
        text = tr("Customized");
    m_cmbQuality->setEditText(text);
}

// The order counts: mode and quality are stored first, then the ids, then OnOkSet runs for the
// panel. The signal goes last, so a slot that calls getFormatSetting reads the new mode and ids.
void FormatWidget::OnBtnOk()
{
    const bool lossless = m_radLosslessMode->isChecked();
    store("LOSSLESS_ITEM", "Lossless_convert", lossless ? "Y" : "N");
    hide();
    // Up to VideoQuality_HighQuality the panel's own answer replaces the dialog's value; anything
    // higher is stored as it stands.
    if (int(m_quality) <= int(VideoQuality_HighQuality))
        m_quality = m_settingDlg->getChangeQuality();
    store("VIDEO_QUALITY_ITEM", "quality_value", QString::number(int(m_quality)));
    if (lossless)
        setFormatIdLossLess(m_curLosslessCategories, m_curLosslessItemID, true);
    else
        setFormatId(m_curCategories, m_curItemID, false);
    m_settingDlg->OnOkSet();
    emit settingChangeForFormat();
}

// Reloads the stored mode and its profile, so unconfirmed picks in that mode are gone the next
// time the dialog opens. The mode button's state only serves as the default when no mode has been
// stored.
void FormatWidget::OnBtnCancel()
{
    hide();
    const QString defaultMode = m_radLosslessMode->isChecked() ? "Y" : "N";
    if (isYes(QVideoSettingXml::GetItemValue("LOSSLESS_ITEM", "Lossless_convert", defaultMode)))
        OnClickLossless();
    else
        OnClickCustomizeFormat();
}

// QDialog calls this for Escape and when the window is closed, so both restore the stored choice
// just as the Cancel button does.
void FormatWidget::reject()
{
    OnBtnCancel();
}

// Reads the store and not the dialog's members, so a tile the user is only trying out does not
// show up here.
FormatSetting FormatWidget::getFormatSetting()
{
    FormatSetting setting;
    const bool lossless = isYes(QVideoSettingXml::GetItemValue("LOSSLESS_ITEM", "Lossless_convert", "N"));
    setting.bLossless = lossless;
    QPlistRead* reader = nullptr;
    if (lossless) {
        setting.categories = QVideoSettingXml::GetItemValue("FormatSet", "Format_cate_lossless", "General Video");
        setting.itemID = QVideoSettingXml::GetItemValue("FormatSet", "Format_ID_lossless", "3000");
        reader = losslessReader();
    } else {
        setting.categories = QVideoSettingXml::GetItemValue("FormatSet", "Format_cate", "Devices");
        setting.itemID = QVideoSettingXml::GetItemValue("FormatSet", "Format_ID", "1136");
        reader = normalReader();
    }
    const std::string category = setting.categories.toUtf8().toStdString();
    const std::string id = setting.itemID.toUtf8().toStdString();
    setting.title = QString::fromUtf8(reader->getFormatInfoForKey(category, id, "title").c_str());
    if (lossless)
        setting.title += tr(" (Lossless)");
    setting.icon = QString::fromUtf8(reader->getFormatInfoForKey(category, id, "icon").c_str());
    return setting;
}

void FormatWidget::retranslateUi()
{
    retranslateUi(QConverterOperate::getLanguageType());
}

// Texts and button sizes are set before resetControlLocation, which places the neighbours by those
// sizes. Codes 0, 2, 3 and 4 have text widths of their own; any other code keeps the text
// rectangles the mode buttons already have.
void FormatWidget::retranslateUi(int language)
{
    QFont font = m_btnLosslessHidden->font();
    font.setPixelSize(language == 0 ? 12 : 10);
    m_btnLosslessShow->setFont(font);
    m_btnLosslessHidden->setFont(font);

    QSize advanced(120, 21);
    QRect icon(80, 7, 0, 0);
    QRect text(10, 0, 85, 0);
    if (language == 0) {
        advanced = QSize(100, 21);
        icon = QRect(75, 7, 0, 0);
        text = QRect(10, 0, 80, 0);
    } else if (language == 2) {
        text = QRect(5, 0, 85, 0);
    } else if (language == 3) {
        advanced = QSize(144, 21);
    }
    m_btnLosslessShow->resize(advanced);
    m_btnLosslessHidden->resize(advanced);
    m_cmbQuality->setIconRect(icon.translated(kQualityExtra, 0));
    m_cmbQuality->setTextRect(qualityTextRect(text));

    m_cmbQuality->setIndexText(0, tr("High Quality"));
    m_cmbQuality->setIndexText(1, tr("Small Size"));
    m_cmbQuality->setIndexText(2, tr("Customized"));
    m_btnLosslessShow->setText(tr("Show Advanced"));
    m_btnLosslessHidden->setText(tr("Hide Advanced"));
    m_btnCancel->setBtnText(tr("Cancel"));
    m_btnOk->setBtnText(tr("Ok"));
    m_LabPreset->setText(tr("Preset:"));
    m_LabPreset->hide();

    const QString losslessText = tr("High - Speed mode - Fast and Lossless (Recommended)");
    const QString customizeText = tr("Encoding mode - Customize file format, quality and codec (Slow)");
    QFont modeFont;
    modeFont.setFamily(QStringLiteral("Tahoma"));
    modeFont.setPixelSize(12);
    int losslessWidth = -1, customizeWidth = -1;
    switch (language) {
    case 0:
        losslessWidth = 321;
        customizeWidth = 371;
        break;
    case 2:
        losslessWidth = 374;
        customizeWidth = 412;
        break;
    case 3:
        losslessWidth = 333;
        customizeWidth = 458;
        modeFont.setPixelSize(11);
        m_radLosslessMode->setFont(modeFont);
        m_radCustomize->setFont(modeFont);
        break;
    case 4:
        losslessWidth = 212;
        customizeWidth = 452;
        break;
    default:
        break;
    }
    if (losslessWidth >= 0) {
        // The widths fit the texts in Tahoma; where the font that stands in
        // for it runs wider, the text still shows whole.
        // Measured on the button itself, as its painter measures when it elides.
        const QFontMetrics metrics(modeFont, m_radCustomize);
        // In language 0 a text that measures 330 gets max(321, 332) = 332, while one that measures
        // 300 keeps 321.
        losslessWidth = qMax(losslessWidth, metrics.horizontalAdvance(losslessText) + 2);
        customizeWidth = qMax(customizeWidth, metrics.horizontalAdvance(customizeText) + 2);
        m_radLosslessMode->setTextRect(QRect(15, 0, losslessWidth, 16));
        m_radCustomize->setTextRect(QRect(15, 0, customizeWidth, 16));
    }

    m_radLosslessMode->setText(losslessText);
    m_radLosslessMode->adjustSize();
    m_radCustomize->setText(customizeText);
    m_radCustomize->adjustSize();

    m_settingDlg->retranslateUi();
    resetControlLocation();
}

// Runs after a resize and after a change of texts. At 636 x 496 with both buttons 64 x 28, Ok
// lands at x = 544 and Cancel at 470, 10 pixels apart, both at y = 433 + 11 = 444; folded to 183
// the same sum gives 131.
void FormatWidget::resetControlLocation()
{
    if (!m_btnOk)
        return;
    const int W = width(), H = height();
    auto right = [](QWidget* w) { return w->x() + w->width() - 1; };
    const int buttonsY = H - 63 + (50 - m_btnCancel->height()) / 2;
    m_btnOk->move(W - m_btnOk->width() - 28, buttonsY);
    m_btnCancel->move(W - 38 - m_btnCancel->width() - m_btnOk->width(), buttonsY);
    // Each mode button is moved before the control that hangs on its right edge, since right()
    // reads the position just set.
    m_radLosslessMode->move(40, 50);
    m_btnLosslessShow->move(right(m_radLosslessMode) + 10, 48);
    m_btnLosslessHidden->move(right(m_radLosslessMode) + 10, 48);
    m_radCustomize->move(40, 82);
    m_cmbQuality->move(right(m_radCustomize) + 10, 80);
    m_LabPreset->move(20, H - 50 + (58 - m_LabPreset->height()) / 2);
}

// Tab in reading order; the tiles are made anew with each category, so the
// order is found again at each press.
bool FormatWidget::focusNextPrevChild(bool next)
{
    const bool moved = ReadingOrder::focusNext(this, next);
    // A tile reached from outside the grid (Tab from the tab row) is
    // scrolled into sight.
    if (moved)
        ReadingOrder::reveal(QApplication::focusWidget());
    return moved;
}

// The keyboard starts on the chosen mode, so that Enter is Ok and not the
// button that happened to have the focus when the dialog last closed.
void FormatWidget::showEvent(QShowEvent* event)
{
    QNinePointsImageDialog::showEvent(event);
    QCheckButton* mode = m_radLosslessMode->isChecked() ? m_radLosslessMode : m_radCustomize;
    mode->setFocus(Qt::OtherFocusReason);
}

void FormatWidget::resizeEvent(QResizeEvent* event)
{
    QNinePointsImageDialog::resizeEvent(event);
    resetControlLocation();
}

// The frame surrounds the tiles, so it is left out while the dialog is folded. At 636 x 496 its
// corners are (28, 110) and (607, 422). The second frame starts one pixel further in at the top
// left, shares the other corner and is drawn over the first there.
void FormatWidget::paintEvent(QPaintEvent* event)
{
    QNinePointsImageDialog::paintEvent(event);
    if (m_bCollapsed)
        return;
    const int W = width(), H = height();
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(34, 34, 34));
    painter.drawRect(QRect(QPoint(28, 110), QPoint(W - 29, H - 74)));
    painter.setPen(QColor(51, 50, 62));
    painter.drawRect(QRect(QPoint(29, 111), QPoint(W - 29, H - 74)));
    painter.setPen(QColor(38, 38, 38));
    // The encoding strip's geometry serves in the lossless mode too, though that strip is hidden
    // then: both strips lie at y = 118 and are 25 high, so the line runs at y = 142, across the
    // full 556 pixels.
    const QRect row = m_btnCategoriesWgt->geometry();
    painter.drawLine(row.left(), row.bottom(), row.right(), row.bottom());
}
