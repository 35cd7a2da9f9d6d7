/*
 * Sets out the audio tag page as two columns of captions and fields: the text tags on the left;
 * disc, track, year, genre and cover on the right. setupUi places everything at fixed positions
 * and then calls retranslateUi for the captions. The fields themselves start without content, and
 * the genre list without entries, since neither method fills them. Loading and storing tag values,
 * and connecting the two cover buttons, is left to the page that owns the form.
 */
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "editor/QBQButtonExtend.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/controls/QBQTextEdit.h"

// The tag page's form. The page moves everything itself; the geometries
// here only give the controls their sizes.
class Ui_QAudioTagForm
{
public:
    QLabel* m_labTitle = nullptr;
    QBQLineEdit* m_editTitle = nullptr;
    QLabel* m_labAlbum = nullptr;
    QBQLineEdit* m_editAlbum = nullptr;
    QLabel* m_labArtist = nullptr;
    QBQLineEdit* m_editArtist = nullptr;
    QLabel* m_labComposer = nullptr;
    QBQLineEdit* m_editComposer = nullptr;
    QLabel* m_labGrouping = nullptr;
    QBQLineEdit* m_editGrouping = nullptr;
    QLabel* m_labCopyright = nullptr;
    QBQLineEdit* m_editCopyright = nullptr;
    QLabel* m_labComments = nullptr;
    QBQTextEdit* m_editComments = nullptr;
    QLabel* m_labDisc = nullptr;
    // Disc and track are each split over two boxes with an "of" between them, so a value such as 3
    // of 12 has to be taken apart and joined by the page.
    QBQLineEdit* m_editDisc1 = nullptr;
    QLabel* m_labDiscOf = nullptr;
    QBQLineEdit* m_editDisc2 = nullptr;
    QLabel* m_labTrack = nullptr;
    QBQLineEdit* m_editTrack1 = nullptr;
    QLabel* m_labTrackOf = nullptr;
    QBQLineEdit* m_editTrack2 = nullptr;
    QLabel* m_labYear = nullptr;
    QBQLineEdit* m_editYear = nullptr;
    QLabel* m_labGenre = nullptr;
    QBQComboBox* m_editGenre = nullptr;
    QLabel* m_labCover = nullptr;
    QBQButtonExtend* m_btnTagImg = nullptr;
    QBQBaseButton* m_btnDelete = nullptr;

    // The order of creation matters beyond layout: Qt's default tab order follows it, so focus
    // runs down the left column to the comments and then down the right one. A new field belongs
    // at its place in that sequence, not simply at the end.
    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("QAudioTagForm"));
        form->resize(702, 545);
        // Rows are 40 pixels apart and 25 high, which leaves a gap of 15. The left captions end at
        // 60 + 70 = 130, ten pixels before their fields at 140.
        m_labTitle = label(form, "m_labTitle", QRect(60, 40, 70, 25));
        m_editTitle = make<QBQLineEdit>(form, "m_editTitle", QRect(140, 40, 125, 25));
        m_labAlbum = label(form, "m_labAlbum", QRect(60, 80, 70, 25));
        m_editAlbum = make<QBQLineEdit>(form, "m_editAlbum", QRect(140, 80, 125, 25));
        m_labArtist = label(form, "m_labArtist", QRect(60, 120, 70, 25));
        m_editArtist = make<QBQLineEdit>(form, "m_editArtist", QRect(140, 120, 125, 25));
        m_labComposer = label(form, "m_labComposer", QRect(60, 160, 70, 25));
        m_editComposer = make<QBQLineEdit>(form, "m_editComposer", QRect(140, 160, 125, 25));
        m_labGrouping = label(form, "m_labGrouping", QRect(60, 200, 70, 25));
        m_editGrouping = make<QBQLineEdit>(form, "m_editGrouping", QRect(140, 200, 125, 25));
        m_labCopyright = label(form, "m_labCopyright", QRect(60, 240, 70, 25));
        m_editCopyright = make<QBQLineEdit>(form, "m_editCopyright", QRect(140, 240, 125, 25));
        m_labComments = label(form, "m_labComments", QRect(60, 280, 70, 25));
        m_editComments = make<QBQTextEdit>(form, "m_editComments", QRect(140, 280, 233, 50));
        m_labDisc = label(form, "m_labDisc", QRect(380, 40, 70, 25));
        m_editDisc1 = make<QBQLineEdit>(form, "m_editDisc1", QRect(460, 40, 49, 25));
        m_labDiscOf = label(form, "m_labDiscOf", QRect(510, 40, 21, 25));
        m_editDisc2 = make<QBQLineEdit>(form, "m_editDisc2", QRect(540, 40, 49, 25));
        m_labTrack = label(form, "m_labTrack", QRect(380, 80, 70, 25));
        m_editTrack1 = make<QBQLineEdit>(form, "m_editTrack1", QRect(460, 80, 49, 25));
        m_labTrackOf = label(form, "m_labTrackOf", QRect(510, 80, 21, 25));
        m_editTrack2 = make<QBQLineEdit>(form, "m_editTrack2", QRect(540, 80, 49, 25));
        m_labYear = label(form, "m_labYear", QRect(380, 120, 70, 25));
        m_editYear = make<QBQLineEdit>(form, "m_editYear", QRect(460, 120, 125, 25));
        m_labGenre = label(form, "m_labGenre", QRect(380, 160, 70, 25));
        m_editGenre = make<QBQComboBox>(form, "m_editGenre", QRect(460, 160, 125, 25));
        m_labCover = label(form, "m_labCover", QRect(380, 200, 70, 25));
        m_btnTagImg = make<QBQButtonExtend>(form, "m_btnTagImg", QRect(460, 200, 125, 125));
        // Sits on the top right corner of the cover button: both start at y 200, and both end at x
        // 585 (554 + 31 and 460 + 125). As siblings stack in order of creation, it has to be made
        // after m_btnTagImg, or the larger button would cover it and take its clicks.
        m_btnDelete = make<QBQBaseButton>(form, "m_btnDelete", QRect(554, 200, 31, 31));
        retranslateUi(form);
    }

    // Touches captions only, so running it again after a language change leaves what the user has
    // typed in the fields alone.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(tr("Form"));
        m_labTitle->setText(tr("Title:"));
        m_labAlbum->setText(tr("Album:"));
        m_labArtist->setText(tr("Artist:"));
        m_labComposer->setText(tr("Composer:"));
        m_labGrouping->setText(tr("Grouping:"));
        m_labCopyright->setText(tr("Copyright:"));
        m_labComments->setText(tr("Comments:"));
        m_labDisc->setText(tr("Disc Num:"));
        m_labDiscOf->setText(tr("of"));
        m_labTrack->setText(tr("Track:"));
        m_labTrackOf->setText(tr("of"));
        m_labYear->setText(tr("Year:"));
        m_labGenre->setText(tr("Genre:"));
        m_labCover->setText(tr("Cover:"));
    }

private:
    // The context string is part of the lookup key for translations; changing it makes the
    // captions fall back to the English source text.
    static QString tr(const char* text) { return QCoreApplication::translate("QAudioTagForm", text, nullptr); }

    // Creates the control as a child of the form, which then owns and deletes it. The object name
    // is passed by hand as a string, so it has to be kept in step with the member's name.
    template <typename T>
    static T* make(QWidget* form, const char* name, QRect geometry)
    {
        T* widget = new T(form);
        widget->setObjectName(QString::fromUtf8(name));
        widget->setGeometry(geometry);
        return widget;
    }

    // Captions are right-aligned so that each one ends next to its field whatever the length of
    // the translated text; the two "of" captions come through here as well.
    static QLabel* label(QWidget* form, const char* name, QRect geometry)
    {
        QLabel* l = make<QLabel>(form, name, geometry);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    }
};

namespace Ui {
// Adds nothing of its own; it only makes the form reachable as Ui::QAudioTagForm.
class QAudioTagForm : public Ui_QAudioTagForm
{
};
} // namespace Ui
