/*
 * Renders the audio tag page inside a dark window and saves the result as a PNG, once with tags
 * and a cover and once with none. The data rows choose the case; the test fills a tag record,
 * stores it in a settings model, hands the model to the form and grabs the window once it is
 * exposed. Apart from the picture, it checks that the delete button is visible exactly when a
 * cover was given.
 */
#include "editor/pages/QAudioTagForm.h"
#include "editor/QVideoEditingSettings.h"

#include <QBuffer>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QtTest>

// The tag page in a real window under Xvfb, filled as the editor would show
// it, kept as a PNG under <build>/screenshots.
class TestQAudioTagFormShot : public QObject
{
    Q_OBJECT

    static QString shotPath(const QString& name)
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + "/screenshots";
        // QImage::save creates no folders, so the folder has to exist first; mkpath also succeeds
        // when it is already there.
        QDir().mkpath(dir);
        return dir + "/" + name + ".png";
    }

private slots:
    void page_data()
    {
        QTest::addColumn<bool>("withCover");
        QTest::newRow("filled") << true;
        QTest::newRow("empty") << false;
    }
    void page()
    {
        QFETCH(bool, withCover);
        // The editor's window area below its title strip, in its dark colour.
        QWidget window;
        window.resize(918, 551);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(51, 50, 62));
        window.setPalette(palette);
        window.setAutoFillBackground(true);

        VEAudioTagInfo tags;
        if (withCover) {
            tags.title = "Morning Light";
            tags.artist = "The Fixtures";
            tags.album = "Generated Sounds";
            tags.composer = "A. Composer";
            tags.grouping = "Demos";
            tags.copyright = "(c) 2021";
            tags.comment = "Made for the screenshot";
            tags.track = "3/12";
            tags.disc = "1/2";
            tags.year = "2021";
            tags.genre = "Electronic";
            // A new QImage has undefined pixels, so the gradient covers the whole rectangle before
            // the half-transparent ellipse is blended on top.
            QImage cover(300, 300, QImage::Format_RGB32);
            QPainter p(&cover);
            QLinearGradient g(0, 0, 300, 300);
            g.setColorAt(0, QColor(230, 120, 60));
            g.setColorAt(1, QColor(60, 40, 160));
            p.fillRect(cover.rect(), g);
            p.setBrush(QColor(255, 255, 255, 140));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPoint(150, 150), 80, 80);
            p.end();
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            cover.save(&buffer, "PNG");
            // The cover is held as encoded PNG bytes; std::string carries its length, so zero
            // bytes inside survive.
            tags.cover = bytes.toStdString();
        }
        QVideoEditingSettings model;
        model.setAudioTagInfo(tags);
        auto* form = new QAudioTagForm(&window);
        form->hide();
        form->setEditSettings(&model);
        // Starting at 47 with a height of 454, the form ends at 501 and leaves 50 pixels of window
        // below it.
        form->setGeometry(0, 47, 918, 551 - 97);
        form->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(150);
        // isVisible needs the parents to be shown as well, so this check has to follow
        // window.show().
        QCOMPARE(form->m_btnDelete->isVisible(), withCover);
        QVERIFY(window.grab().toImage().save(shotPath(withCover ? "tag_page" : "tag_page_empty")));
    }
};

QTEST_MAIN(TestQAudioTagFormShot)
#include "test_QAudioTagFormShot.moc"
