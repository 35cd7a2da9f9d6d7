/*
 * Lets the user pick the snapshot format and folder, working on a copy until OK. The constructor
 * builds the controls, fills them from the stored settings and then lays them out; choosing a
 * folder changes just the dialog's copy, and onOk writes both values before accepting. Every close
 * passes through done(), which reports it once per showing.
 */
#include "editor/QCaptureSettingDlg.h"

#include "editor/EditorDialogFrame.h"
#include "editor/QVEInitCtrlStyle.h"
#include "editor/QVedioEditSettingXml.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQLineEdit.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace {

const int kWidth = 420;
const int kHeight = 210;

} // namespace

QCaptureSettingDlg::QCaptureSettingDlg(QWidget* parent)
    : QBQDialog(parent)
{
    setObjectName("QCaptureSettingDlg");
    const EditorDialogFrame::TitleButtons title = EditorDialogFrame::setUp(this, kWidth, kHeight);
    m_btnClose = title.close;
    m_btnMin = title.min;
    m_btnMax = title.max;
    setWindowTitle(tr("Snapshot Setting"));
    setDlgTitle(tr("Snapshot Setting"));
    setAlignment(Qt::AlignCenter);
    connect(m_btnClose, &QBQBaseButton::clicked, this, &QCaptureSettingDlg::reject);

    m_labelFormat = new QLabel(this);
    m_labelFormat->setGeometry(30, 62, 84, 24);
    QVEInitCtrlStyle::SetLabel2(m_labelFormat, tr("Format:"), 12);
    m_labelSaveTo = new QLabel(this);
    m_labelSaveTo->setGeometry(30, 102, 84, 24);
    QVEInitCtrlStyle::SetLabel2(m_labelSaveTo, tr("Save to:"), 12);

    m_cbbSuffix = new QBQComboBox(this);
    m_cbbSuffix->setGeometry(120, 62, 130, 24);
    QVEInitCtrlStyle::SetQBQComboBox(m_cbbSuffix);
    m_cbbSuffix->setBtnMargins(130 - 20, 0, 0, 0);
    m_cbbSuffix->addItems({"JPG", "PNG"});

    m_editPath = new QBQLineEdit(this);
    m_editPath->setGeometry(120, 102, 232, 24);
    m_editPath->setBackgroundImage(QVEInitCtrlStyle::skinPath("edit_background.png"));
    QVEInitCtrlStyle::SetFont(m_editPath, 12);
    QPalette palette = m_editPath->palette();
    palette.setColor(QPalette::Text, QVEInitCtrlStyle::textColour());
    m_editPath->setPalette(palette);
    m_editPath->setTextMargins(4, 0, 4, 0);
    // The text changes through showFolder alone, so the field and m_strSavePath stay equal.
    m_editPath->setReadOnly(true);
    m_editPath->setPlaceholderText(tr("Please choose destination folder"));

    m_btnBrowse = new QBQBaseButton(this);
    m_btnBrowse->setButtonImage(QVEInitCtrlStyle::skinPath("btn_family.png"), false);
    m_btnBrowse->move(360, 102);
    m_btnBrowse->setToolTip(tr("Save to"));
    connect(m_btnBrowse, &QBQBaseButton::clicked, this, &QCaptureSettingDlg::onOpenPath);

    m_btnOk = new QBQBaseButton(this);
    m_btnOk->setText(tr("OK"));
    QVEInitCtrlStyle::SetBQButton(m_btnOk, 80, 24);
    m_btnCancel = new QBQBaseButton(this);
    m_btnCancel->setText(tr("Cancel"));
    QVEInitCtrlStyle::SetBQButton(m_btnCancel, 80, 24);
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QBQBaseButton::clicked, this, &QCaptureSettingDlg::onOk);
    connect(m_btnCancel, &QBQBaseButton::clicked, this, &QCaptureSettingDlg::reject);

    // These come last: the stored format is looked up among the entries added above, and the
    // layout needs all the buttons.
    initCbbSuffix();
    setSavePath();
    resetControlLocation();
}

void QCaptureSettingDlg::resetControlLocation()
{
    // Null until the constructor has reached the OK button; a layout request before that has
    // nothing to place.
    if (!m_btnOk)
        return;
    EditorDialogFrame::placeTitleButtons({m_btnClose, m_btnMin, m_btnMax});
    setTitleRect(QRect(1, 8, width() - 2, 20));
    // Centres the row 25 pixels above the bottom edge. In the 420 x 210 dialog with 80 x 24
    // buttons, y is 210 - 25 - 12 = 173, Cancel sits at x 320 and OK at 228.
    const int y = height() - 25 - m_btnOk->height() / 2;
    m_btnCancel->move(width() - 20 - m_btnCancel->width(), y);
    m_btnOk->move(m_btnCancel->x() - 12 - m_btnOk->width(), y);
}

void QCaptureSettingDlg::initCbbSuffix()
{
    m_cbbSuffix->setCurrentIndex(m_cbbSuffix->findText(QVedioEditSettingXml::getCaptureImgSuffix()));
}

void QCaptureSettingDlg::setSavePath()
{
    QString folder = QVedioEditSettingXml::getCaptrueImaSavePath();
    folder.replace("\\", "/");
    // A stored folder that no longer exists is created as soon as the dialog is built, without
    // waiting for OK. An empty setting is skipped and leaves the placeholder text in view.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    showFolder(folder);
}

// The start of a long path stays in view; the whole path is the tool tip.
void QCaptureSettingDlg::showFolder(const QString& folder)
{
    m_strSavePath = folder;
    m_editPath->setText(folder);
    m_editPath->setCursorPosition(0);
    m_editPath->setToolTip(folder);
}

QString QCaptureSettingDlg::chooseFolder()
{
    // Starts in the process's current folder, not in the one shown.
    return QFileDialog::getExistingDirectory(this, tr("Save to"), ".", QFileDialog::ShowDirsOnly);
}

void QCaptureSettingDlg::onOpenPath()
{
    const QString folder = chooseFolder();
    // Cancelling the chooser keeps the folder already shown.
    if (folder.isEmpty())
        return;
    showFolder(folder);
}

// Accepted, not just closed: the editor re-reads the settings only then.
void QCaptureSettingDlg::onOk()
{
    QVedioEditSettingXml::setCaptureImgSuffix(m_cbbSuffix->currentText());
    QVedioEditSettingXml::setCaptrueImaPath(m_strSavePath);
    accept();
}

void QCaptureSettingDlg::showEvent(QShowEvent* event)
{
    // Rearms the close signal, so a dialog that is shown again reports its next close too.
    m_bCloseSent = false;
    QBQDialog::showEvent(event);
}

void QCaptureSettingDlg::done(int result)
{
    const bool first = !m_bCloseSent;
    // Set before the base call, so a done() nested inside it does not emit a second time.
    m_bCloseSent = true;
    QBQDialog::done(result);
    // Emitted after the base class has finished, so a receiver already sees the final result.
    if (first)
        emit emitDlgClose();
}
