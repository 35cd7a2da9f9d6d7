/*
 * Loads the update and close choices from the settings, shows each as a pair of radio buttons and
 * writes back what differs in saveSetting. m_bAutoUpdate and m_bCloseDlg keep the loaded values
 * for that comparison. The click slots look at sender() to set both buttons of a pair, so they are
 * meant to be reached through signals. paintEvent sizes the groups, then placeControls puts the
 * contents in place.
 */
#include "app/GeneralWidget.h"

#include <QSystemTrayIcon>

#include "appstyle/QInitCtrlStyle.h"
#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"

#include <QPainter>

namespace {

const char kGroupStyle[] =
    "QGroupBox{border:1px solid %1; border-radius:5px;margin-top:2ex;}"
    "QGroupBox::title {color: %2;subcontrol-origin: margin;subcontrol-position: top left;left:%3px;padding:0px;}";

QString languageList()
{
    return QIAnyUtil::getResourcePath() + QStringLiteral("/Language/Language.xml");
}

} // namespace

GeneralWidget::GeneralWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    InitCtrl();
}

void GeneralWidget::InitCtrl()
{
    m_GroupLanguage->hide();
    m_GroupUpdates->move(20, 5);
    m_GroupClose->move(20, 100);
    // This label is not part of setupUi's controls. It is made before retranslateUi and
    // placeControls, which skip it while the pointer is null.
    m_labNoTray = new QLabel(this);
    m_labNoTray->setObjectName(QStringLiteral("m_labNoTray"));
    m_labNoTray->setWordWrap(true);
    QInitCtrlStyle::InitFont(m_labNoTray, 11);
    QPalette pal = m_labNoTray->palette();
    pal.setColor(QPalette::WindowText, QColor(0xD6, 0xD6, 0xD6));
    m_labNoTray->setPalette(pal);
    // The tray is looked for once, when the page is built; one that appears later does not hide
    // the label.
    m_labNoTray->setVisible(!QSystemTrayIcon::isSystemTrayAvailable());
    retranslateUi();
    placeControls();

    for (QGroupBox* box : {m_GroupLanguage, m_GroupUpdates, m_GroupClose}) {
        QInitCtrlStyle::InitPalette(box, QPalette::WindowText, QColor(0xD6, 0xD6, 0xD6));
        QInitCtrlStyle::InitFont(box, 11);
        QFont font = box->font();
        font.setWeight(50);
        box->setFont(font);
    }
    const QString style =
        QString::fromLatin1(kGroupStyle).arg(QColor(0x24, 0x23, 0x2C).name(), QColor(0xD6, 0xD6, 0xD6).name()).arg(5);
    for (QBQRadioButton* radio : {m_radAutoUpdate, m_radCloseUpdate, m_radMin, m_radExit}) {
        QInitCtrlStyle::InitRadio(radio);
        QInitCtrlStyle::InitFont(radio, 11);
    }
    for (QGroupBox* box : {m_GroupLanguage, m_GroupUpdates, m_GroupClose})
        box->setStyleSheet(style);

    connect(m_radAutoUpdate, &QAbstractButton::clicked, this, &GeneralWidget::OnChanegeUpdate);
    connect(m_radCloseUpdate, &QAbstractButton::clicked, this, &GeneralWidget::OnChanegeUpdate);
    connect(m_radExit, &QAbstractButton::clicked, this, &GeneralWidget::OnChangeClose);
    connect(m_radMin, &QAbstractButton::clicked, this, &GeneralWidget::OnChangeClose);

    // Stored text other than exactly "Y" counts as off. The slots hang on clicked, which
    // setChecked does not emit, so restoring a choice does not run them.
    m_bAutoUpdate = QVideoSettingXml::GetItemValue("UPDATES_ITEM", "bIsAutoUpdate", "N") == QLatin1String("Y");
    (m_bAutoUpdate ? m_radAutoUpdate : m_radCloseUpdate)->setChecked(true);
    m_bCloseDlg = QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y") == QLatin1String("Y");
    (m_bCloseDlg ? m_radExit : m_radMin)->setChecked(true);
    retranslateUi();
}

void GeneralWidget::placeControls()
{
    // The two radio pairs share the same coordinates, 26 for the upper and 51 for the lower
    // button. The tray label is a child of the page, so its place is worked out from the close
    // group: top 100 and height 80 give a bottom of 179, and the label starts at 182.
    m_cmbLan->move(20, 32);
    m_radAutoUpdate->move(20, 26);
    m_radMin->move(20, 26);
    m_radCloseUpdate->move(20, 51);
    m_radExit->move(20, 51);
    if (m_labNoTray)
        m_labNoTray->setGeometry(m_GroupClose->x() + 10, m_GroupClose->geometry().bottom() + 3,
                                 m_GroupClose->width() - 20, 17);
}

void GeneralWidget::retranslateUi()
{
    m_GroupUpdates->setTitle(tr("Automatic updates"));
    m_radAutoUpdate->setText(tr("Automatically update to the newest version"));
    m_radCloseUpdate->setText(tr("Close automatic updates"));
    m_GroupClose->setTitle(tr("Close"));
    m_radMin->setText(tr("Minimize to Tray"));
    m_radExit->setText(tr("Exit"));
    if (m_labNoTray)
        m_labNoTray->setText(tr("No system tray here: the window minimizes to the taskbar."));
    m_GroupLanguage->setTitle(tr("Language"));
    QInitCtrlStyle::InitFont(m_radAutoUpdate, 11);
    QInitCtrlStyle::InitFont(m_radCloseUpdate, 11);
}

void GeneralWidget::OnChanegeUpdate()
{
    // A call without a sender gives false here and selects m_radCloseUpdate.
    const bool automatic = sender() == m_radAutoUpdate;
    m_radAutoUpdate->setChecked(automatic);
    m_radCloseUpdate->setChecked(!automatic);
}

void GeneralWidget::OnChangeClose()
{
    const bool exits = sender() == m_radExit;
    m_radExit->setChecked(exits);
    m_radMin->setChecked(!exits);
}

void GeneralWidget::saveSetting()
{
    // The setting is stored before sendUpdate goes out, so a receiver that reads it finds the new
    // value. An unchanged choice sends nothing.
    const bool automatic = m_radAutoUpdate->isChecked();
    if (automatic != m_bAutoUpdate) {
        QVideoSettingXml::SetItemValue("UPDATES_ITEM", "bIsAutoUpdate", automatic ? "Y" : "N");
        emit sendUpdate(automatic);
    }
    const bool exits = m_radExit->isChecked();
    // No signal is needed: MainWindow::OnClose reads this setting when the window is closed.
    if (exits != m_bCloseDlg)
        QVideoSettingXml::SetItemValue("CLOSE_ITEM", "bIsCloseDlg", exits ? "Y" : "N");
}

void GeneralWidget::InitLanguage()
{
    // Records the row of the saved language as the baseline for getChangeLanguage. With a list of
    // English and German and German saved, the index is 1. A saved name missing from the list
    // leaves the index and the selection alone. Rows are appended without clearing, so a second
    // call would list each name twice.
    const QString saved = QVideoSettingXml::GetItemValue("Language_item", "Language_Name", "English");
    const QStringList names = QVideoSettingXml::GetLanguage(languageList());
    for (int i = 0; i < names.size(); ++i) {
        m_cmbLan->addItem(names.at(i));
        if (names.at(i) == saved)
            m_nLanguageIndex = i;
    }
    if (names.contains(saved))
        m_cmbLan->setCurrentIndex(m_nLanguageIndex);
}

void GeneralWidget::languageChange(int)
{
    // The first part of the entry is the file name below Language/, the second the type name. The
    // type is set before the signal, so receivers already work with the new one.
    const QPair<QString, QString> entry = QVideoSettingXml::GetLanguageFile(languageList(), m_cmbLan->currentText());
    QConverterOperate::setLanguageType(entry.second);
    emit sendLanguageName(QIAnyUtil::getResourcePath() + QStringLiteral("/Language/") + entry.first);
}

bool GeneralWidget::getChangeLanguage() const
{
    return m_cmbLan->currentIndex() != m_nLanguageIndex;
}

void GeneralWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x33, 0x32, 0x3E));
    const int w = width();
    // Shares its top left corner with the updates group, which works because the language group is
    // hidden.
    m_GroupLanguage->setGeometry(20, 5, w - 40, 71);
    m_GroupUpdates->setGeometry(20, 5, w - 40, 80);
    m_GroupClose->setGeometry(20, 100, w - 40, 80);
    // Must follow the lines above, since the tray label hangs below the close group's new bottom
    // edge.
    placeControls();
}
