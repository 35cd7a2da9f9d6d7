/*
 * Shows the action to take after the last job and the output folder, both read from the settings
 * when the page is built. SetOutPath keeps the visible path and m_strOutPath the same, whether the
 * folder comes from the settings, the folder dialog or Reset. Changes stay on the page until
 * saveSetting runs. The controls get their places in paintEvent, from the current size.
 */
#include "app/ConvertWidget.h"

#include "appstyle/QInitCtrlStyle.h"
#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"
#include "core/native/BqCommonInterface.h"

#include <QFileDialog>
#include <QPainter>
#include <QTextEdit>

namespace {

const char kGroupStyle[] =
    "QGroupBox{border:1px solid %1; border-radius:5px;margin-top:2ex;}"
    "QGroupBox::title {color: %2;subcontrol-origin: margin;subcontrol-position: top left;left:%3px;padding:0px;}";

} // namespace

ConvertWidget::ConvertWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    InitCtrl();
    InitBtn();
}

QString ConvertWidget::defaultOutPath()
{
    QString path = QIAnyUtil::getDocumentPath() + QStringLiteral("/Converted/");
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

void ConvertWidget::fillFinishedItems()
{
    // The position of an item is what saveSetting stores: 0 nothing, 1 sleep, 2 shut down.
    // Reordering the items would change the meaning of settings already saved.
    m_cmbFinished->clear();
    m_cmbFinished->addItem(tr("Do Nothing"));
    m_cmbFinished->addItem(tr("Put Computer to Sleep"));
    m_cmbFinished->addItem(tr("Shut Down My Computer"));
}

void ConvertWidget::InitCtrl()
{
    m_GroupFinish->setTitle(tr("Conversion Completed"));
    m_groupOutput->setTitle(tr("Output"));
    const QColor text(214, 214, 214);
    QInitCtrlStyle::InitPalette(m_GroupFinish, QPalette::WindowText, text);
    QInitCtrlStyle::InitPalette(m_groupOutput, QPalette::WindowText, text);

    QInitCtrlStyle::InitBQCombox1(m_cmbFinished, 140, 20, QString());
    QInitCtrlStyle::InitFont(m_cmbFinished, 11);
    fillFinishedItems();
    bool number = false;
    const int index = QVideoSettingXml::GetItemValue("SHOWDOWN_ITEM", "Finished_All_Job", "0").toInt(&number);
    // Text that is no number, or an index out of range such as 3 with three items, falls back to
    // 0. The items must be in the box before this, as count() is the bound.
    m_cmbFinished->setCurrentIndex(number && index >= 0 && index < m_cmbFinished->count() ? index : 0);

    QInitCtrlStyle::InitFont(m_GroupFinish, 11);
    QInitCtrlStyle::InitFont(m_groupOutput, 11);
    QFont font = m_GroupFinish->font();
    font.setWeight(50);
    m_GroupFinish->setFont(font);
    m_groupOutput->setFont(font);

    QInitCtrlStyle::InitTextEdit(m_pathTextEdit);
    m_pathTextEdit->textEdit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pathTextEdit->textEdit()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pathTextEdit->textEdit()->setReadOnly(true);

    const QString style = QString::fromLatin1(kGroupStyle).arg(QColor(36, 35, 44).name(), text.name()).arg(5);
    m_GroupFinish->setStyleSheet(style);
    m_groupOutput->setStyleSheet(style);

    // Replaces the finish group's title set at the top of this method.
    retranslateUi();
    InitOutPath();
}

void ConvertWidget::InitBtn()
{
    QInitCtrlStyle::InitBQButton(m_btnReset, 67, 20);
    QInitCtrlStyle::InitBQButton(m_btnChange, 67, 20);
    m_btnReset->setText(tr("Reset"));
    m_btnChange->setText(tr("Change"));
    QInitCtrlStyle::InitFont(m_btnReset, 11);
    QInitCtrlStyle::InitFont(m_btnChange, 11);
    connect(m_btnChange, &QAbstractButton::clicked, this, &ConvertWidget::OnChangePath);
    connect(m_btnReset, &QAbstractButton::clicked, this, &ConvertWidget::OnResetPath);
}

void ConvertWidget::retranslateUi()
{
    m_GroupFinish->setTitle(tr("When all job finished"));
    m_groupOutput->setTitle(tr("Output"));
    m_btnChange->setText(tr("Change"));
    m_btnReset->setText(tr("Reset"));
    QInitCtrlStyle::InitFont(m_btnChange, QConverterOperate::getLanguageType() == 3 ? 10 : 11);
    // Refilling clears the box and with it the selection, so the index is carried over; the number
    // of items stays the same.
    const int index = m_cmbFinished->currentIndex();
    fillFinishedItems();
    m_cmbFinished->setCurrentIndex(index);
}

void ConvertWidget::InitOutPath()
{
    SetOutPath(QVideoSettingXml::GetItemValue("OutPut_path", "path_value", defaultOutPath()));
}

void ConvertWidget::SetOutPath(QString path)
{
    m_pathTextEdit->textEdit()->setPlainText(path);
    m_strOutPath = path;
}

void ConvertWidget::OnChangePath()
{
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Save to"), m_strOutPath, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    // Stored folders end in a slash, as defaultOutPath's does: /home/a becomes /home/a/.
    const QString folder = chosen + QLatin1Char('/');
    if (!BqCommonInterface::isWritableDir(folder))
        return;
    SetOutPath(folder);
}

void ConvertWidget::OnResetPath()
{
    SetOutPath(defaultOutPath());
}

void ConvertWidget::saveSetting()
{
    // The folder is not written to the settings here; MainWindow::ActOnPreferDlg picks it up from
    // QConverterOperate and stores it.
    QConverterOperate::setConverterPath(m_strOutPath);
    QVideoSettingXml::SetItemValue("SHOWDOWN_ITEM", "Finished_All_Job", QString::number(m_cmbFinished->currentIndex()));
}

void ConvertWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(51, 50, 62));
    const int w = width();
    m_groupOutput->setGeometry(20, 5, w - 40, 100);
    const int outputBottom = m_groupOutput->geometry().bottom();
    // A QRect made from two points includes both corners. The output group's bottom is 104, so
    // this one runs from 114 to 183, 70 pixels high, and w - 21 as the right column gives the same
    // width of w - 40.
    m_GroupFinish->setGeometry(QRect(QPoint(20, outputBottom + 10), QPoint(w - 21, outputBottom + 79)));
    m_pathTextEdit->setGeometry(QRect(QPoint(20, 22), QPoint(304, m_groupOutput->height() - 19)));
    const QRect edit = m_pathTextEdit->geometry();
    const int x = m_groupOutput->width() - 20 - m_btnReset->width();
    m_btnReset->move(x, edit.top() + 5);
    // bottom() is the last row inside the edit, hence the + 1: the button's own last row ends 6
    // above it.
    m_btnChange->move(x, edit.bottom() - 6 - m_btnChange->height() + 1);
    m_cmbFinished->move(20, (m_GroupFinish->height() - m_cmbFinished->height()) / 2 + 5);
}
