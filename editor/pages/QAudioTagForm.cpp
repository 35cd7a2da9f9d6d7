/*
 * Copies the item's tag record into the controls once, at the first show, and from then on copies
 * control changes back into the model. The text slots and the cover code all go through
 * updateRecord, which reads the whole record, alters one part and stores it again. Filling the
 * controls sets off the same slots, so loading writes to the model too. The record as it was read
 * stays behind in m_loadedTagInfo, and audioTagInfoChange compares the model with it. setTagImg
 * handles the cover for loading, choosing and deleting alike.
 */
#include "editor/pages/QAudioTagForm.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextEdit>

#include <climits>

#include "editor/QVEInitCtrlStyle.h"
#include "editor/QVideoEditingSettings.h"

// Static, so all tag pages share it. It starts as the working directory and moves to the folder of
// a picture once setTagImage has read that picture whole.
QString QAudioTagForm::g_path = QStringLiteral(".");

QAudioTagForm::QAudioTagForm(QWidget* parent)
    : QWidget(parent)
{
    // setupUi creates the controls that initControls goes on to use, so it has to run first.
    setupUi(this);
    initControls();
    m_loadedTagInfo.clear();
}

// Suggestions only: initControls makes the box editable, so a record may hold a genre that is not
// in this list.
QStringList QAudioTagForm::genreList()
{
    // "Alternative" is spelt right here: the text goes into users' files.
    return {"Alternative", "Blues",       "Books&Spoken", "Children's Music",
            "Classical",   "Comedy",      "Dance",        "Electronic",
            "Folk",        "Hip Hop/Rap", "Holiday",      "House",
            "Industrial",  "Jazz",        "Metal",        "Pop",
            "Podcast",     "R&B",         "Religious",    "Rock",
            "Trance"};
}

QString QAudioTagForm::imageFilter()
{
    // A native dialog matches case-sensitively: camera pictures end in ".JPG".
    return QStringLiteral("Images (*.png *.xpm *.jpg *.PNG *.XPM *.JPG)");
}

// Runs from the constructor, when m_pEditSettings is still null. A slot set off by the set-up here
// ends at updateRecord's null test and writes nothing.
void QAudioTagForm::initControls()
{
    const QString field = QVEInitCtrlStyle::skinPath("edit_background.png");
    QBQLineEdit* const edits[] = {m_editTitle,    m_editAlbum,     m_editArtist, m_editComposer,
                                  m_editGrouping, m_editCopyright, m_editDisc1,  m_editDisc2,
                                  m_editTrack1,   m_editTrack2,    m_editYear};
    QLabel* const labels[] = {m_labTitle,     m_labAlbum,    m_labArtist, m_labComposer, m_labGrouping,
                              m_labCopyright, m_labComments, m_labDisc,   m_labDiscOf,   m_labTrack,
                              m_labTrackOf,   m_labYear,     m_labGenre,  m_labCover};
    for (QBQLineEdit* edit : edits)
        edit->setBackgroundImage(field);
    m_editComments->setBackgroundImage(field);
    m_editGenre->setBackgroundImage(field);

    m_editGenre->setButtonImage(QVEInitCtrlStyle::skinPath("cbb_trigonometric.png"), true);
    m_editGenre->setBtnMargins(113, 10, 0, 0);
    m_editGenre->setDrawTextMargins(0, 0, 12, 0);
    m_editGenre->setMaxVisibleItems(22);
    m_editGenre->setTextColor(QColor(214, 214, 214));
    m_editGenre->setItemBorder(1, QColor(67, 66, 80));
    m_editGenre->setItemBgColor(QColor(51, 50, 62));
    m_editGenre->setItemSelectedColor(QColor(86, 85, 115));
    m_editGenre->setItemTextColor(QColor(214, 214, 214));
    m_editGenre->addItems(genreList());
    // A QComboBox has a line edit only while it is editable, so this must come before the
    // lineEdit() call further down.
    m_editGenre->setEditable(true);

    m_btnTagImg->setButtonImage(QVEInitCtrlStyle::skinPath("add_watermark_image.png"), true);
    m_btnTagImg->setToolTip(tr("Add Image"));
    m_btnDelete->setButtonImage(QVEInitCtrlStyle::skinPath("delete_watermark_image.png"), true);
    m_btnDelete->setToolTip(tr("Delete"));

    connect(m_btnTagImg, SIGNAL(clicked()), this, SLOT(setTagImage()));
    connect(m_btnDelete, SIGNAL(clicked()), this, SLOT(onDeleteImage()));
    QBQLineEdit* const connected[] = {m_editTitle,    m_editAlbum,     m_editArtist, m_editGrouping,
                                      m_editComposer, m_editCopyright, m_editDisc2,  m_editDisc1,
                                      m_editTrack2,   m_editTrack1,    m_editYear};
    for (QBQLineEdit* edit : connected)
        connect(edit, SIGNAL(textChanged(QString)), this, SLOT(onTextChanged(QString)));
    // QTextEdit's textChanged carries no text, unlike that of the line edits, so comments have a
    // slot of their own that reads the control.
    connect(m_editComments->textEdit(), SIGNAL(textChanged()), this, SLOT(onCommentsTextChanged()));
    connect(m_editGenre, SIGNAL(editTextChanged(QString)), this, SLOT(genreTextChanged(QString)));

    for (QBQLineEdit* edit : {m_editYear, m_editDisc1, m_editDisc2, m_editTrack1, m_editTrack2})
        edit->onlyInputNumber();

    retranslateUi(this);

    QPalette labelPalette = m_labTitle->palette();
    labelPalette.setBrush(QPalette::All, QPalette::WindowText, QColor(214, 214, 214));
    // Starts as a copy of the label palette, so the edits get the label colour for WindowText and
    // differ only in Text.
    QPalette editPalette = labelPalette;
    editPalette.setBrush(QPalette::All, QPalette::Text, QColor(251, 251, 251));
    QFont labelFont = font();
    labelFont.setFamily(QStringLiteral("Tahoma"));
    // Copied after the family is set and before the sizes, so both fonts share the family and
    // differ in size.
    QFont editFont = labelFont;
    labelFont.setPixelSize(12);
    editFont.setPixelSize(10);
    for (QLabel* label : labels) {
        label->setPalette(labelPalette);
        label->setFont(labelFont);
    }
    for (QBQLineEdit* edit : edits) {
        edit->setPalette(editPalette);
        edit->setFont(editFont);
    }
    m_editComments->textEdit()->setPalette(editPalette);
    m_editComments->textEdit()->setFont(editFont);
    if (m_editGenre->lineEdit())
        m_editGenre->lineEdit()->setFont(editFont);
    m_editGenre->setItemFont(editFont);

    m_editComments->textEdit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editComments->setEditMargins(2, 2, 2, 2);
}

// The flag is set before loading and is not cleared again in this class, so setEditSettings has to
// be called before the first show. Later shows leave the user's edits alone.
void QAudioTagForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_bLoaded)
        return;
    m_bLoaded = true;
    loadingSetting();
}

void QAudioTagForm::loadingSetting()
{
    if (!m_pEditSettings)
        return;
    // A local copy, which the slots do not touch while they rewrite the model during the calls
    // below.
    VEAudioTagInfo info;
    m_pEditSettings->getAudioTagInfo(info);

    // Each text set here that changes a control is written back by its slot,
    // so the model ends up holding what the controls show.
    m_editTitle->setText(charToQString(info.title));
    m_editAlbum->setText(charToQString(info.album));
    m_editArtist->setText(charToQString(info.artist));
    m_editGrouping->setText(charToQString(info.grouping));
    m_editComposer->setText(charToQString(info.composer));
    m_editCopyright->setText(charToQString(info.copyright));
    m_editComments->textEdit()->setText(charToQString(info.comment));

    // analysisTrackValue leaves both values as they are for an empty tag, so the defaults must be
    // in place before the call. They are set again for the track, or the disc's numbers would
    // carry over into it.
    QString first = QStringLiteral("0");
    QString second = QStringLiteral("0");
    analysisTrackValue(charToQString(info.disc), first, second);
    m_editDisc1->setText(first);
    m_editDisc2->setText(second);
    first = QStringLiteral("0");
    second = QStringLiteral("0");
    analysisTrackValue(charToQString(info.track), first, second);
    m_editTrack1->setText(first);
    m_editTrack2->setText(second);

    // The date is used only when the record has no year of its own. With the year empty and the
    // date "2011-05-01" the control shows 2011, and its slot stores that as the year.
    QString year = charToQString(info.year);
    if (year.isEmpty())
        getYearForDate(year, charToQString(info.date));
    m_editYear->setText(year);

    // Drops the selected list entry before the text is set. This may briefly write an empty genre
    // to the model; the loaded one is still in info and follows on the next line.
    m_editGenre->setCurrentIndex(-1);
    m_editGenre->setEditText(charToQString(info.genre));

    // setTagImg takes the count as an int, so the size is capped before the cast. Without the cap
    // a huge size could turn negative and be treated as 0.
    setTagImg(info.cover, int(qMin<size_t>(info.cover.size(), INT_MAX)));
    // info still holds the record as read, before the slots changed the model. What filling the
    // controls altered, such as a year taken from the date, therefore counts as a difference in
    // audioTagInfoChange.
    m_loadedTagInfo = info;
}

// Works on a fresh copy of the record each time, so a change to one field keeps what the model
// holds in the others. Without a model, change is not called at all.
template <typename F>
void QAudioTagForm::updateRecord(F change)
{
    if (!m_pEditSettings)
        return;
    VEAudioTagInfo info;
    m_pEditSettings->getAudioTagInfo(info);
    change(info);
    m_pEditSettings->setAudioTagInfo(info);
}

// One slot serves all line edits and tells them apart by sender(), so it works only when reached
// through a signal. Called directly it matches no control and stores the record unchanged.
void QAudioTagForm::onTextChanged(QString text)
{
    QObject* from = sender();
    updateRecord([&](VEAudioTagInfo& info) {
        const std::string value = text.toUtf8().toStdString();
        if (from == m_editTitle)
            info.title = value;
        else if (from == m_editAlbum)
            info.album = value;
        else if (from == m_editArtist)
            info.artist = value;
        else if (from == m_editComposer)
            info.composer = value;
        else if (from == m_editGrouping)
            info.grouping = value;
        else if (from == m_editCopyright)
            info.copyright = value;
        else if (from == m_editYear)
            info.year = value;
        else if (from == m_editDisc1 || from == m_editDisc2)
            info.disc = getDiscAndTrackStr(m_editDisc1->text(), m_editDisc2->text()).toUtf8().toStdString();
        else if (from == m_editTrack1 || from == m_editTrack2)
            info.track = getDiscAndTrackStr(m_editTrack1->text(), m_editTrack2->text()).toUtf8().toStdString();
    });
}

void QAudioTagForm::genreTextChanged(QString text)
{
    updateRecord([&](VEAudioTagInfo& info) { info.genre = text.toUtf8().toStdString(); });
}

void QAudioTagForm::onCommentsTextChanged()
{
    updateRecord(
        [&](VEAudioTagInfo& info) { info.comment = m_editComments->textEdit()->toPlainText().toUtf8().toStdString(); });
}

// Compares values, not edits: a title changed and then typed back counts as unchanged. A field
// added to VEAudioTagInfo has to be added here as well, or its changes go unnoticed.
bool QAudioTagForm::audioTagInfoChange()
{
    if (!m_pEditSettings)
        return false;
    VEAudioTagInfo now;
    m_pEditSettings->getAudioTagInfo(now);
    const VEAudioTagInfo& was = m_loadedTagInfo;
    return now.title != was.title || now.artist != was.artist || now.albumArtist != was.albumArtist ||
        now.composer != was.composer || now.album != was.album || now.genre != was.genre || now.disc != was.disc ||
        now.track != was.track || now.year != was.year || now.date != was.date || now.grouping != was.grouping ||
        now.comment != was.comment || now.copyright != was.copyright || now.cover != was.cover;
}

// Splits at the first slash and accepts a backslash as one. "3/12" gives 3 and 12, "/7" gives 0
// and 7, "4/" gives 4 and 0. For "4" only first is set, and for an empty value neither, so the
// caller supplies the defaults.
void QAudioTagForm::analysisTrackValue(QString value, QString& first, QString& second)
{
    if (value.isEmpty())
        return;
    value.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int slash = value.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        first = value;
        return;
    }
    first = value.left(slash);
    second = value.mid(slash + 1);
    if (first.isEmpty())
        first = QStringLiteral("0");
    if (second.isEmpty())
        second = QStringLiteral("0");
}

// The way back from analysisTrackValue. 3 and 12 give "3/12", 3 and 0 give "3", and 0 and 12 give
// an empty string, since a total without a number is not stored. Text that is no number counts as
// 0 through toInt.
QString QAudioTagForm::getDiscAndTrackStr(QString first, QString second)
{
    const int number = first.toInt();
    if (number < 1)
        return QString();
    const int count = second.toInt();
    if (count < 1)
        return QString::number(number);
    return QStringLiteral("%1/%2").arg(number).arg(count);
}

// Relies on the date beginning with a four-digit year; a shorter date is taken whole.
void QAudioTagForm::getYearForDate(QString& year, QString date)
{
    year = date.left(4);
}

// Reads UTF-8, matching the toUtf8 calls that write the fields. Going through c_str() ends the
// text at the first zero byte.
QString QAudioTagForm::charToQString(std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

// The bytes go into the record whether or not the button reports the picture as shown. That result
// decides the delete button's visibility and the return value.
bool QAudioTagForm::setTagImg(std::string bytes, int count)
{
    const bool shown = m_btnTagImg->setTagImg(QRect(0, 0, 125, 125), bytes);
    m_btnDelete->setHidden(!shown);
    updateRecord([&](VEAudioTagInfo& info) {
        if (count < 0)
            count = 0;
        // Only ever shortens. With 10 bytes a count of 4 keeps the first 4, while a count of 50
        // keeps all 10; without the test resize would pad the cover with zero bytes.
        if (size_t(count) < bytes.size())
            bytes.resize(size_t(count));
        info.cover = bytes;
    });
    return shown;
}

void QAudioTagForm::setTagImage()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), g_path, imageFilter());
    if (path.isEmpty())
        return;
    // A file that cannot be read whole ends the choice as a cancel would.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    // The count passed to setTagImg is an int, so a larger file is turned away before it is read
    // into memory.
    if (size > INT_MAX)
        return;
    const QByteArray data = file.readAll();
    if (data.size() != size)
        return;
    // Moved only after a complete read, so a cancelled or failed choice leaves the dialog's folder
    // as it was.
    g_path = QFileInfo(path).absolutePath();
    if (setTagImg(data.toStdString(), data.size()))
        m_thumbnailPath = path;
}

void QAudioTagForm::onDeleteImage()
{
    setTagImg(std::string(), 0);
    m_thumbnailPath.clear();
}

// Centres a block of 533 by 319 pixels: a page of 733 by 519 gives L = 100 and T = 100. The steps
// depend on their order, as each control is placed from the position of one already moved.
void QAudioTagForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int W = width();
    const int H = height();
    const int L = (W - 533) / 2;
    const int T = (H - 319) / 2;
    const int gap = 20;
    const auto below = [gap](QWidget* w) { return w->y() + w->height() + gap; };

    QLabel* const leftLabels[] = {m_labTitle,    m_labAlbum,     m_labArtist,  m_labComposer,
                                  m_labGrouping, m_labCopyright, m_labComments};
    QWidget* const leftEdits[] = {m_editTitle,    m_editAlbum,     m_editArtist,  m_editComposer,
                                  m_editGrouping, m_editCopyright, m_editComments};
    for (int i = 0; i < 7; ++i) {
        QLabel* label = leftLabels[i];
        label->move(L - 10, i == 0 ? T : below(leftLabels[i - 1]));
        leftEdits[i]->move(label->x() + label->width() + 8, i == 0 ? T : below(leftEdits[i - 1]));
    }

    // The right column is laid out from its right edge inwards: second number, "of" label, first
    // number, then caption. With W = 733 and L = 100 that edge is at 623.
    const int right = W - L - 10;
    const auto pairRow = [right](QLabel* label, QBQLineEdit* one, QLabel* of, QBQLineEdit* two, int y) {
        two->move(right - two->width(), y);
        of->move(two->x() - 6 - of->width(), y);
        one->move(of->x() - one->width(), y);
        label->move(one->x() - 7 - label->width(), y);
    };
    pairRow(m_labDisc, m_editDisc1, m_labDiscOf, m_editDisc2, T);
    pairRow(m_labTrack, m_editTrack1, m_labTrackOf, m_editTrack2, below(m_editDisc2));

    // The year starts under the album label, so the left column must be placed by now. Genre and
    // cover then hang below it in turn.
    const int yearRow = below(m_labAlbum);
    m_editYear->move(right - m_editYear->width(), yearRow);
    m_labYear->move(m_editYear->x() - 8 - m_labYear->width(), yearRow);

    const int genreRow = below(m_labYear);
    m_editGenre->move(m_editYear->x(), genreRow);
    m_labGenre->move(m_editYear->x() - 8 - m_labGenre->width(), genreRow);

    const int coverRow = below(m_labGenre);
    m_btnTagImg->move(right - m_btnTagImg->width(), coverRow);
    m_labCover->move(m_btnTagImg->x() - 8 - m_labCover->width(), coverRow);
    // Sits over the top right corner of the cover button, so it can be placed only after that
    // button has moved.
    m_btnDelete->move(m_btnTagImg->x() + m_btnTagImg->width() - m_btnDelete->width(), m_btnTagImg->y());
}
