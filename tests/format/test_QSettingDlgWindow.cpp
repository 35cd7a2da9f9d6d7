/*
 * Shows the panel in a dark window and takes it through the video tab, the audio tab, an open
 * popup and an audio-only profile. At each stage it saves a screenshot and checks text widths or
 * the colour of chosen pixels. The stages share one dialog and build on each other, so their order
 * matters.
 */
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QtTest>

#include "tests/format/SettingDlgSupport.h"

// The panel in its skin on a real X screen, inside a window as the format
// dialog holds it. The screenshots stay in <build>/screenshots.
class TestQSettingDlgWindow : public QObject
{
    Q_OBJECT

    static QString shotPath(const QString& name)
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + "/screenshots";
        QDir().mkpath(dir);
        return dir + "/" + name;
    }

    // Compares channel by channel and ignores alpha. With the default tolerance a red of 36
    // accepts 20 to 52.
    static bool near(QColor a, QColor b, int tolerance = 16)
    {
        return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
            qAbs(a.blue() - b.blue()) <= tolerance;
    }

    // Grabs the whole screen, not the widget, so a popup, which is a window of its own, is in the
    // picture too. The wait gives the painted content time to reach the screen.
    static QImage screenOf(QWidget* window)
    {
        QCoreApplication::processEvents();
        QTest::qWait(100);
        return window->screen()->grabWindow(0).toImage();
    }

    // A failed check returns from this helper only: the test is marked as failed, but the caller
    // carries on with its next step. Widgets of the tab not shown are hidden and therefore
    // skipped.
    static void verifyLegible(QSettingDlg& dlg)
    {
        for (QLabel* label : dlg.findChildren<QLabel*>()) {
            if (label->isHidden())
                continue;
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
        for (QCustomComboBox* combo : sd::combosByName(dlg)) {
            if (combo->isHidden())
                continue;
            QVERIFY(combo->count() > 0);
            QFont font("Tahoma");
            font.setPointSize(9);
            QVERIFY2(QFontMetrics(font).horizontalAdvance(combo->currentText()) <= combo->textRect().width(),
                     qPrintable(combo->currentText()));
            // Inside the field, away from text and arrow: the field's fill.
            const QImage face = combo->grab().toImage();
            QVERIFY(near(face.pixelColor(face.width() - 30, 3), QColor(36, 35, 44)));
        }
    }

private slots:
    void screenshots()
    {
        QSettingDlg::setFormatMode(false);
        QWidget window;
        window.setWindowTitle("Advanced settings");
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(50, 49, 61));
        window.setPalette(palette);
        window.resize(596, 360);
        QSettingDlg dlg(&window);
        // Leaves 20 pixels on either side of the 596 wide window: 20 + 556 + 20.
        dlg.setGeometry(20, 20, 556, 130);
        sd::show(dlg, "Devices", "1136");
        dlg.setVideoQuality(VideoQuality_HighQuality);
        window.move(40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Video tab.
        QImage shot = screenOf(&window);
        // The geometry is in screen coordinates and excludes the window frame, so the crop holds
        // just the content.
        shot.copy(window.geometry()).save(shotPath("QSettingDlg_video.png"));
        verifyLegible(dlg);
        const QImage panel = dlg.grab().toImage();
        // The checked tab is drawn light, the other dark.
        const QPoint video = dlg.m_btnVideo->geometry().center() + QPoint(-24, 6);
        const QPoint audio = dlg.m_btnAudio->geometry().center() + QPoint(-24, 6);
        // The two limits leave a gap, so a tab of middling lightness, say 130, fails whichever
        // state it is in.
        QVERIFY(panel.pixelColor(video).lightness() > 150);
        QVERIFY(panel.pixelColor(audio).lightness() < 110);
        // The body of the nine-part background.
        QVERIFY(near(panel.pixelColor(dlg.width() / 2, dlg.height() - 20), QColor(50, 49, 61)));

        // Audio tab.
        QTest::mouseClick(dlg.m_btnAudio, Qt::LeftButton);
        QVERIFY(dlg.m_btnAudio->getCheckState());
        shot = screenOf(&window);
        shot.copy(window.geometry()).save(shotPath("QSettingDlg_audio.png"));
        verifyLegible(dlg);

        // An open popup: dark items with light text.
        QTest::mouseClick(dlg.m_cmbSampleRate, Qt::LeftButton);
        // The popup may appear only after further events, so its visibility is polled.
        QTRY_VERIFY(dlg.m_cmbSampleRate->popup()->isVisible());
        shot = screenOf(&window);
        shot.copy(window.geometry()).save(shotPath("QSettingDlg_popup.png"));
        QMenu* menu = dlg.m_cmbSampleRate->popup();
        const QImage items = menu->grab().toImage();
        // The wider tolerance lets red range from 33 to 113.
        QVERIFY(near(items.pixelColor(items.width() - 6, items.height() / 2), QColor(73, 72, 87), 40));
        // Left open, the menu would take the input and cover part of the next screenshot.
        menu->close();

        // An audio-only profile: no Video tab.
        sd::show(dlg, "General Audio", "1501");
        shot = screenOf(&window);
        shot.copy(window.geometry()).save(shotPath("QSettingDlg_audio_only.png"));
        // The same dialog showed this tab a moment ago, so refilling it has to hide the button
        // again.
        QVERIFY(dlg.m_btnVideo->isHidden());
        verifyLegible(dlg);
    }
};

QTEST_MAIN(TestQSettingDlgWindow)
#include "test_QSettingDlgWindow.moc"
