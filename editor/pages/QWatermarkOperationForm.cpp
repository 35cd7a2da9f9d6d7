/*
 * Edits the image and text watermark of an item. The control handlers fetch the stored settings,
 * change their own part and hand the whole layer back through setWatermarkSettings, so the other
 * part is kept. Each opacity has a slider and a percent field that update each other. The first
 * show fills the controls from the model, and each show starts a timer that applies the layer
 * again until its boxes are measured. Until m_pEditSettings is set, the handlers change nothing.
 */
#include "editor/pages/QWatermarkOperationForm.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include "core/BQInfoManager.h"
#include "editor/QVEInitCtrlStyle.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/PageHelpers.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/frame/QBQMessageBox.h"

namespace {

// The thumbnail's square at the button's top-left corner, both ends included.
const QRect kThumbRect(QPoint(0, 0), QPoint(64, 64));

// The last pixel inside the widget: x 18 with a width of 65 gives 82.
int right(const QWidget* w)
{
    return w->x() + w->width() - 1;
}
int bottom(const QWidget* w)
{
    return w->y() + w->height() - 1;
}

} // namespace

QWatermarkOperationForm::QWatermarkOperationForm(QWidget* parent)
    : QWidget(parent)
{
    // setupUi creates the widgets that initControls then styles and connects, so it has to run
    // first.
    setupUi(this);
    initControls();
}

QWatermarkOperationForm::~QWatermarkOperationForm()
{
    delete m_pTextScrollBar;
    m_pTextScrollBar = nullptr;
}

QString QWatermarkOperationForm::imageFilter()
{
    // Only what the image reader of this build can decode: anything else
    // would be refused once chosen. A native dialog matches case-sensitively:
    // camera pictures end in ".JPG".
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList lower;
    QStringList upper;
    // With only jpg and png readable, the result is "Images (*.jpg *.png *.JPG *.PNG)".
    for (const char* suffix : {"jpg", "jpeg", "png", "gif", "bmp", "webp", "heic"}) {
        if (!readable.contains(QByteArray(suffix)))
            continue;
        lower << QStringLiteral("*.") + QLatin1String(suffix);
        upper << lower.last().toUpper();
    }
    return tr("Images (%1)").arg((lower + upper).join(QLatin1Char(' ')));
}

bool QWatermarkOperationForm::isUsableImage(const QString& path)
{
    // The renderer draws overlays through QImageReader; what it cannot read
    // would silently be left out of the picture.
    QImageReader reader(path);
    // Goes by the file's content and not its suffix, so a PNG named .jpg is still accepted.
    reader.setDecideFormatFromContent(true);
    // Decodes the whole picture, not just its header, so a file with damaged image data is turned
    // down as well.
    return !reader.read().isNull();
}

void QWatermarkOperationForm::initControls()
{
    m_btnAddWKImg->setButtonImage(QVEInitCtrlStyle::skinPath("add_watermark_image.png"), true);
    m_btnAddWKImg->setBackgroundColor(QColor(51, 50, 62));
    m_btnAddWKImg->setToolTip(tr("Add Watermark Image"));
    // The face is shared with the tag page's larger button; here it is the
    // thumbnail's square, so the page's 128 pixels hold it whole.
    m_btnAddWKImg->resize(kThumbRect.size());
    m_btnDelete->setButtonImage(QVEInitCtrlStyle::skinPath("delete_watermark_image.png"), true);
    m_btnDelete->setToolTip(tr("Delete"));
    connect(m_btnAddWKImg, &QBQBaseButton::clicked, this, &QWatermarkOperationForm::onSetAddWKImg);
    connect(m_btnDelete, &QBQBaseButton::clicked, this, &QWatermarkOperationForm::onDeleteImage);

    for (QBQBaseSlider* slider : {m_sliderAlpha, m_sliderTextAlpha}) {
        QVEInitCtrlStyle::SetQBQSlider(slider);
        // The sliders work in alpha steps from 0 to 255, the text fields beside them in percent.
        slider->setRange(0, 255);
        slider->setValue(255);
        connect(slider, &QBQBaseSlider::sendProgressValue, this, &QWatermarkOperationForm::progressValue);
    }

    QVEInitCtrlStyle::SetLabel(m_lblWatermarkImage, tr("Image:"), 12);
    QVEInitCtrlStyle::SetLabel(m_lblWatermarkText, tr("Text:"), 12);
    QVEInitCtrlStyle::SetLabel(m_lblTransparency, tr("Transparency:"), 12);
    QVEInitCtrlStyle::SetLabel(m_lblTextTransparency, tr("Transparency:"), 12);
    // The value is the opacity, whatever the label says: say so where it is set.
    const QString opacity = tr("Opacity: 100 is fully opaque, 0 invisible");
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblTransparency, m_sliderAlpha, m_leAlphaValue,
                                                      m_lblTextTransparency, m_sliderTextAlpha, m_leTextAlphaValue})
        w->setToolTip(opacity);

    m_leAddWKText->setBackgroundImage(QVEInitCtrlStyle::skinPath("edit_background.png"));
    QTextEdit* edit = m_leAddWKText->textEdit();
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One line fits the 22-pixel box; the scroll bar comes with a second.
    edit->document()->setDocumentMargin(2);
    QVEInitCtrlStyle::SetFont(edit, 12);
    QVEInitCtrlStyle::SetPalette(edit, QPalette::Text, QVEInitCtrlStyle::textColour());
    m_leAddWKText->setAlignment(Qt::AlignLeft);
    m_leAddWKText->resize(220, 22);
    // The text edit becomes the owner once the bar is installed. The styled bar replaces the
    // default one.
    m_pTextScrollBar = new QBQScrollBar(Qt::Vertical, nullptr);
    QVEInitCtrlStyle::SetQBQScrollBar(m_pTextScrollBar);
    edit->setVerticalScrollBar(m_pTextScrollBar);
    connect(edit, &QTextEdit::textChanged, this, &QWatermarkOperationForm::wkTextEdited);
    // Lets eventFilter see the key presses before the text edit handles them.
    edit->installEventFilter(this);

    m_measureTimer = new QTimer(this);
    m_measureTimer->setInterval(100);
    connect(m_measureTimer, &QTimer::timeout, this, &QWatermarkOperationForm::measureUntilDrawn);

    for (QBQLineEdit* field : {m_leAlphaValue, m_leTextAlphaValue}) {
        QVEInitCtrlStyle::SetQBQLineEdit(field);
        field->resize(46, 22);
        field->setText(QStringLiteral("0"));
        // textEdited reports typing only, not setText. So when progressValue writes the percent
        // into the field, alphaTextEdited is not called in turn.
        connect(field, &QLineEdit::textEdited, this, &QWatermarkOperationForm::alphaTextEdited);
    }

    m_btnSetWKTFont->setButtonImage(QVEInitCtrlStyle::skinPath("btn_text_font.png"), true);
    m_btnSetWKTFont->setToolTip(tr("Set Font"));
    connect(m_btnSetWKTFont, &QBQBaseButton::clicked, this, &QWatermarkOperationForm::emitWatermartTextSetting);

    connect(m_buttonFrom, &QCommonButtonForm::emitApplyToAll, this, &QWatermarkOperationForm::emitApplyToAll);
    connect(m_buttonFrom, &QCommonButtonForm::emitReset, this, &QWatermarkOperationForm::reset);
}

// The controls are loaded on the first show only, and that show counts even without settings, so
// setting the model has to come before it. The count of tries starts again on each show.
void QWatermarkOperationForm::showEvent(QShowEvent*)
{
    m_measureTries = 0;
    m_measureTimer->start();
    if (m_bLoaded)
        return;
    m_bLoaded = true;
    loadingSetting();
}

void QWatermarkOperationForm::hideEvent(QHideEvent*)
{
    m_measureTimer->stop();
}

// The preview measures only what it has drawn: a watermark set before its
// first picture (a reopened item) has no box yet, so its dashed frame would
// wait for the next change. Ask again, a bounded number of times.
void QWatermarkOperationForm::measureUntilDrawn()
{
    // At 100 ms a tick, 40 tries last about four seconds; the next tick stops the timer.
    if (!m_pEditSettings || ++m_measureTries > 40) {
        m_measureTimer->stop();
        return;
    }
    VEWatermarkSettings layer;
    m_pEditSettings->getWatermarkSettings(layer);
    // An empty text or image is not waited for, as there is nothing to draw and so nothing to
    // measure.
    const bool textWaits = !layer.text.text.empty() && (layer.text.boxWidth <= 0 || layer.text.boxHeight <= 0);
    const bool imageWaits = !layer.image.image.empty() && (layer.image.boxWidth <= 0 || layer.image.boxHeight <= 0);
    if (!textWaits && !imageWaits) {
        m_measureTimer->stop();
        return;
    }
    // The layer goes back unchanged; the call is made only to have it measured again.
    m_pEditSettings->setWatermarkSettings(layer, true, false);
}

// An empty path, or a file that cannot be opened, leaves the image null, and that takes the place
// of the previous thumbnail.
void QWatermarkOperationForm::showThumbnail(const QString& path)
{
    QImage thumb;
    if (!path.isEmpty()) {
        BQInfoManager info(nullptr);
        info.createrPlayer();
        if (info.setMediaFile(path, 0, false))
            thumb = info.getThumbnail(50);
    }
    m_btnAddWKImg->setTagImg(kThumbRect, thumb);
}

void QWatermarkOperationForm::loadingSetting()
{
    if (!m_pEditSettings)
        return;
    // A reference into the live settings, so the values are copied out before the controls are
    // touched: setText below runs wkTextEdited, which stores the layer again.
    const VEWatermarkSettings& layer = m_pEditSettings->getEditConfig().watermark;
    const int imageAlpha = layer.image.alpha;
    const int textAlpha = layer.text.alpha;
    const QString text = QString::fromUtf8(layer.text.text.c_str());
    const QString image = QString::fromUtf8(layer.image.image.c_str());

    m_sliderAlpha->setValue(imageAlpha);
    m_leAlphaValue->setText(QString::number(percentFromAlpha(imageAlpha)));
    m_sliderTextAlpha->setValue(textAlpha);
    m_leTextAlphaValue->setText(QString::number(percentFromAlpha(textAlpha)));
    // setText signals textChanged, so the layer is applied (and measured) again.
    m_leAddWKText->textEdit()->setText(text);
    showThumbnail(image);
    m_btnDelete->setVisible(!image.isEmpty());
}

void QWatermarkOperationForm::onSetAddWKImg()
{
    // Sent in pairs around the modal dialog. The closing signal comes before the early returns, so
    // cancelling or a refused file still ends the pair.
    emit emitOpenDlg(true);
    // Static, so the folder is remembered for the whole run and shared by all instances of this
    // form.
    static PageHelpers::LastFolder folder;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Image"), folder.start(), imageFilter());
    folder.chosen(path);
    emit emitOpenDlg(false);
    if (path.isEmpty() || !m_pEditSettings)
        return;
    // Checked before anything is stored, so a refused file leaves the present watermark as it was.
    if (!isUsableImage(path)) {
        QBQMessageBox::ShowMessage(this,
                                   tr("This image cannot be used as a watermark:\n%1").arg(QFileInfo(path).fileName()),
                                   QString(), QBQMessageBox::WarningIcon, QBQMessageBox::OkButton);
        return;
    }

    VEEditConfig config;
    m_pEditSettings->getEditConfig(config);
    VEWatermarkSettings& layer = config.watermark;
    // Only a first image at the untouched position 0, 0 is moved to the picture's corner. With the
    // picture starting at (0, 140) it is placed there and not on the bar above. A replacement
    // image keeps the position of the one before.
    if (layer.image.image.empty() && layer.image.posX == 0 && layer.image.posY == 0) {
        const QPointF at = m_pEditSettings->pictureInFrame().topLeft();
        layer.image.posX = at.x();
        layer.image.posY = at.y();
    }
    layer.image.image = path.toUtf8().toStdString();
    // With this option on, a new image also starts its display time over at the current trim
    // start.
    if (m_pEditSettings->getIsWatermarkAudioStartTime()) {
        layer.image.showStart = m_pEditSettings->getTrimStartTime();
        layer.image.showEnd = 0;
    }
    m_pEditSettings->setWatermarkSettings(layer, true, true);
    showThumbnail(path);
    m_btnDelete->show();
}

// Only the image path is cleared. Position and alpha stay in the layer, so the next image takes
// them over.
void QWatermarkOperationForm::onDeleteImage()
{
    if (!m_pEditSettings)
        return;
    VEWatermarkSettings layer;
    m_pEditSettings->getWatermarkSettings(layer);
    layer.image.image.clear();
    m_pEditSettings->setWatermarkSettings(layer, true, true);
    m_btnAddWKImg->setTagImg(kThumbRect, QString());
    m_btnDelete->hide();
}

// The watermark is one line, as its box shows it: Enter starts no second
// line (the text already applies as it is typed).
bool QWatermarkOperationForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_leAddWKText->textEdit() && event->type() == QEvent::KeyPress) {
        // Modifiers are not looked at, so Shift+Enter is swallowed too.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs on each change of the text, by typing, pasting or loadingSetting.
void QWatermarkOperationForm::wkTextEdited()
{
    if (!m_pEditSettings)
        return;
    // Pasted line breaks become blanks, for the same reason.
    QTextEdit* edit = m_leAddWKText->textEdit();
    QString typed = edit->toPlainText();
    if (typed.contains(QLatin1Char('\n'))) {
        // One character replaces one, so the length and the cursor offset still fit: "a\nb" with
        // the cursor at 3 becomes "a b" with the cursor at 3.
        typed.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const int at = edit->textCursor().position();
        {
            // setPlainText would signal textChanged and call this method again from within itself.
            const QSignalBlocker quiet(edit);
            edit->setPlainText(typed);
        }
        // setPlainText puts the cursor at the start, so it is set back to where the user was
        // typing.
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(qMin(at, int(typed.size())));
        edit->setTextCursor(cursor);
    }
    const std::string text = typed.toUtf8().toStdString();
    VEWatermarkSettings layer;
    m_pEditSettings->getWatermarkSettings(layer);
    // Position and display time are touched only if the text differs. When loadingSetting puts the
    // stored text in, the stored start time therefore survives, while the layer is still applied
    // below.
    if (layer.text.text != text) {
        // A first text starts at the picture's top left, not over a bar.
        if (layer.text.text.empty() && layer.text.posX == 0 && layer.text.posY == 0) {
            const QPointF at = m_pEditSettings->pictureInFrame().topLeft();
            layer.text.posX = at.x();
            layer.text.posY = at.y();
        }
        layer.text.text = text;
        if (m_pEditSettings->getIsWatermarkAudioStartTime()) {
            layer.text.showStart = m_pEditSettings->getTrimStartTime();
            layer.text.showEnd = 0;
        }
    }
    m_pEditSettings->setWatermarkSettings(layer, true, true);
}

// Serves both sliders and tells them apart by sender(), so it works only as a slot; called
// directly it finds no match and returns.
void QWatermarkOperationForm::progressValue(double value)
{
    if (!m_pEditSettings)
        return;
    QObject* from = sender();
    VEWatermarkSettings layer;
    m_pEditSettings->getWatermarkSettings(layer);
    const int alpha = alphaFromFraction(value);
    int32_t* target = nullptr;
    QBQLineEdit* field = nullptr;
    if (from == m_sliderAlpha) {
        // Points into the local copy, so the change counts only once the layer is handed back.
        target = &layer.image.alpha;
        field = m_leAlphaValue;
    } else if (from == m_sliderTextAlpha) {
        target = &layer.text.alpha;
        field = m_leTextAlphaValue;
    } else {
        return;
    }
    // An unchanged alpha is not stored again, but the field is rewritten in any case.
    if (*target != alpha) {
        *target = alpha;
        m_pEditSettings->setWatermarkSettings(layer, false, false);
    }
    field->setText(QString::number(percentFromAlpha(alpha)));
}

// The way back from field to slider, again told apart by sender().
void QWatermarkOperationForm::alphaTextEdited(QString text)
{
    if (!m_pEditSettings)
        return;
    QObject* from = sender();
    QBQLineEdit* field = qobject_cast<QBQLineEdit*>(from);
    // toInt gives 0 for text that is not a number, so an emptied field makes the watermark
    // invisible until a digit is typed.
    int percent = text.toInt();
    // Typing 250 is cut to 100, and the field is rewritten to show the value in use.
    if (percent > 100) {
        percent = 100;
        if (field)
            field->setText(QStringLiteral("100"));
    }
    VEWatermarkSettings layer;
    m_pEditSettings->getWatermarkSettings(layer);
    const int alpha = alphaFromPercent(percent);
    int32_t* target = nullptr;
    QBQBaseSlider* slider = nullptr;
    if (from == m_leAlphaValue) {
        target = &layer.image.alpha;
        slider = m_sliderAlpha;
    } else if (from == m_leTextAlphaValue) {
        target = &layer.text.alpha;
        slider = m_sliderTextAlpha;
    } else {
        return;
    }
    if (*target != alpha) {
        *target = alpha;
        m_pEditSettings->setWatermarkSettings(layer, false, false);
    }
    slider->setValue(alpha);
}

// A newly constructed layer replaces both parts at once; the controls are then read back from the
// model rather than set one by one.
void QWatermarkOperationForm::reset()
{
    if (!m_pEditSettings)
        return;
    VEWatermarkSettings layer;
    m_pEditSettings->setWatermarkSettings(layer, true, false);
    loadingSetting();
}

// Paints three panels and leaves two-pixel lines of the background between them. At a width of 903
// the middle panel runs from 389 to 766 and the right one from 769 to 902.
void QWatermarkOperationForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int W = width();
    const int H = height();
    painter.fillRect(rect(), QColor(51, 50, 62));
    const QColor panel(67, 66, 80);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(386, H - 1)), panel);
    painter.fillRect(QRect(QPoint(389, 0), QPoint(W - 137, H - 1)), panel);
    painter.fillRect(QRect(QPoint(W - 134, 0), QPoint(W - 1, H - 1)), panel);
}

// Each control is placed from the ones moved before it, so the order has to stay. The add button
// at x 18 is 65 wide and ends at 82, which puts its transparency label at 122 and the slider at
// 116.
void QWatermarkOperationForm::resizeEvent(QResizeEvent*)
{
    const int W = width();
    const int H = height();
    m_lblWatermarkImage->move(18, 12);
    m_btnAddWKImg->move(18, bottom(m_lblWatermarkImage) + 20);
    m_btnDelete->move(right(m_btnAddWKImg) - m_btnDelete->width(), m_btnAddWKImg->y());
    m_lblTransparency->move(right(m_btnAddWKImg) + 40, m_lblWatermarkImage->y());
    m_sliderAlpha->move(right(m_btnAddWKImg) + 34, bottom(m_lblTransparency) + 35);
    m_leAlphaValue->move(right(m_sliderAlpha) + 8, m_sliderAlpha->y());
    // The text column starts at 407, inside the middle panel that paintEvent begins at 389.
    m_lblWatermarkText->move(407, 12);
    m_leAddWKText->move(407, bottom(m_lblWatermarkText) + 10);
    m_btnSetWKTFont->move(right(m_leAddWKText) + 8, bottom(m_leAddWKText) - m_btnSetWKTFont->height());
    m_lblTextTransparency->move(m_lblWatermarkText->x(), bottom(m_leAddWKText) + 10);
    m_sliderTextAlpha->move(m_lblTextTransparency->x() - 6, bottom(m_lblTextTransparency) + 10);
    m_leTextAlphaValue->move(right(m_sliderTextAlpha) + 8, bottom(m_lblTextTransparency) + 10);
    // 134 is the width of the right panel in paintEvent; the two have to change together.
    m_buttonFrom->resize(134, H);
    m_buttonFrom->move(W - 134, 0);
}
