// Escape and Enter on each skinned dialog, as a real window on the runner's
// X screen: the keys go where the keyboard focus is when the dialog comes up.
#include "tests/ShotChecks.h"
#include "tests/app/HistoryFixture.h"
#include "app/QAboutDlg.h"
#include "app/QConvertedDlg.h"
#include "app/QMessageCommonDlg.h"
#include "app/QPreferencesDlg.h"
#include "app/QShowCloseDlg.h"
#include "common/QVideoSettingXml.h"
#include "format/FormatWidget.h"
#include "toolkit_a/QImageButton.h"
#include "toolkit_b/controls/FocusFrame.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/frame/QBQMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One dialog under test, and the button Enter should press (none: Enter
// presses nothing and the dialog stays).
struct Opened
{
    std::unique_ptr<QDialog> owned;
    QDialog* dialog = nullptr;
    QAbstractButton* enterPresses = nullptr;
};

Opened open(const QString& which)
{
    Opened o;
    if (which == "format") {
        // One per process, kept between tests.
        FormatWidget* format = FormatWidget::getFormatWidget(nullptr);
        o.dialog = format;
        o.enterPresses = format->m_btnOk;
    } else if (which == "preferences") {
        auto* d = new QPreferencesDlg;
        o.owned.reset(d);
        o.enterPresses = d->m_btnOk;
    } else if (which == "history") {
        // Empty, so without its list: the keyboard starts on the title bar's
        // Close, and Enter presses that, never Delete All.
        auto* d = new QConvertedDlg;
        o.owned.reset(d);
        o.enterPresses = d->m_btnClose;
    } else if (which == "history with a record") {
        // The keyboard starts in the list: Enter with no record chosen
        // presses nothing, and the window stays.
        static HistoryFixture fixture;
        fixture.reset();
        HistoryRecord record;
        record.path = QStringLiteral("clip.mp4");
        if (!fixture.write({record}))
            return o;
        o.owned.reset(new QConvertedDlg);
    } else if (which == "about") {
        // Its one button, the title bar's close, is the default.
        auto* d = new QAboutDlg;
        o.owned.reset(d);
        o.enterPresses = d->closeButton();
    } else if (which == "close") {
        auto* d = new QShowCloseDlg;
        o.owned.reset(d);
        o.enterPresses = d->m_btnOk;
    } else if (which == "link") {
        auto* d = new QMessageCommonDlg;
        o.owned.reset(d);
        o.enterPresses = d->m_btnOk;
    } else if (which == "message Ok" || which == "message Yes/No") {
        auto* box = new QBQMessageBox(nullptr);
        box->setMessage(QStringLiteral("Invalid DVD folder."));
        box->setButtonStyle(which == "message Ok" ? QBQMessageBox::OkButton : QBQMessageBox::YesNoButton);
        o.owned.reset(box);
        o.enterPresses = box->answerButtons().value(0);
    }
    if (o.owned)
        o.dialog = o.owned.get();
    return o;
}

QString name(const QAbstractButton* b)
{
    return b->objectName().isEmpty() ? QStringLiteral("%1 \"%2\"").arg(b->metaObject()->className(), b->text())
                                     : b->objectName();
}

QString shotPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

QWidget* keyTarget(QDialog* dialog)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == dialog ? focus : dialog;
}

} // namespace

class TestDialogKeys : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove(QVideoSettingXml::settingFilePath());
        QFile::remove(QVideoSettingXml::convertedFilePath());
    }

    void keys_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("key");
        for (const char* which : {"format", "preferences", "history", "history with a record", "about", "close", "link",
                                  "message Ok", "message Yes/No"}) {
            QTest::newRow(qPrintable(QString("%1, Escape").arg(which))) << QString(which) << int(Qt::Key_Escape);
            QTest::newRow(qPrintable(QString("%1, Enter").arg(which))) << QString(which) << int(Qt::Key_Return);
        }
    }

    // Escape closes every dialog and presses none of its buttons; Enter
    // presses the default button, and nothing else.
    void keys()
    {
        QFETCH(QString, which);
        QFETCH(int, key);
        Opened o = open(which);
        QVERIFY(o.dialog);
        o.dialog->show();
        // No window manager: the window is given the keyboard by hand.
        o.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o.dialog));
        // The named buttons: the format dialog presses its unnamed category
        // tabs itself when it puts the stored choice back.
        QList<std::shared_ptr<QSignalSpy>> spies;
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : o.dialog->findChildren<QAbstractButton*>())
            if (!b->objectName().isEmpty() || b == o.enterPresses) {
                buttons << b;
                spies << std::make_shared<QSignalSpy>(b, &QAbstractButton::clicked);
            }

        QWidget* target = keyTarget(o.dialog);
        const QString where = target->objectName();
        QTest::keyClick(target, Qt::Key(key));

        QStringList pressed;
        for (int i = 0; i < buttons.size(); ++i)
            if (!spies[i]->isEmpty())
                pressed << name(buttons[i]);
        if (key == Qt::Key_Escape) {
            QTRY_VERIFY(!o.dialog->isVisible());
            QVERIFY2(pressed.isEmpty(), qPrintable(pressed.join(", ") + " pressed, the focus on " + where));
            return;
        }
        if (!o.enterPresses) {
            QVERIFY2(pressed.isEmpty(), qPrintable(pressed.join(", ") + " pressed, the focus on " + where));
            QVERIFY(o.dialog->isVisible());
            return;
        }
        const QString expected = name(o.enterPresses);
        QVERIFY2(pressed == QStringList{expected}, qPrintable(pressed.join(", ") + " pressed, the focus on " + where));
        QTRY_VERIFY(!o.dialog->isVisible());
    }

    // After Tab the control that has the focus shows the accent frame, in
    // every dialog (a text field its caret); the screenshots show it in place.
    void tabShowsTheFocus_data()
    {
        QTest::addColumn<QString>("which");
        for (const char* which : {"format", "preferences", "history", "about", "close", "link", "message Yes/No"})
            QTest::newRow(which) << QString(which);
    }
    void tabShowsTheFocus()
    {
        QFETCH(QString, which);
        Opened o = open(which);
        o.dialog->show();
        o.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o.dialog));
        QTest::keyClick(keyTarget(o.dialog), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == o.dialog);
        const QImage shot = o.dialog->grab().toImage();
        QVERIFY(
            shot.save(shotPath(QStringLiteral("dialog_focus_%1.png").arg(which).replace(' ', '_').replace('/', '_'))));
        // A text field shows the focus by its caret.
        if (qobject_cast<QLineEdit*>(focus))
            return;
        const QRect r(focus->mapTo(o.dialog, QPoint(0, 0)), focus->size());
        const int top = ShotChecks::pixelsNear(shot, QRect(r.left(), r.top(), r.width(), 1), FocusFrame::colour(), 10);
        QVERIFY2(top >= r.width() - 2,
                 qPrintable(QString("%1 %2").arg(focus->metaObject()->className(), focus->objectName())));
        o.dialog->hide();
    }
};

QTEST_MAIN(TestDialogKeys)
#include "test_DialogKeys.moc"
