// About and the link dialog: size, placement, the links they show and open,
// and what happens when the build was configured without web addresses.
#include "tests/UrlCatcher.h"
#include "app/AppWebAddress.h"
#include "app/QAboutDlg.h"
#include "app/QMessageCommonDlg.h"
#include "common/QConverterOperate.h"
#include "toolkit_a/QImageButton.h"
#include "toolkit_b/frame/QBQMessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QtTest>

// Tests of two dialogs with their links routed to m_catcher, which records each address opened, so
// no browser starts. Several tests change the language or the web addresses and rely on init() to
// set them again for the next one.
class TestQAboutDlg : public QObject
{
    Q_OBJECT

    UrlCatcher m_catcher;

    // Reads and closes the next message box; its text lands in `*text`.
    static void answerMessage(QString* text)
    {
        // Must be called before the code that opens the box: that call blocks in the box's own
        // event loop, and this timer fires inside it. `text` is captured as a pointer, so the
        // string has to live until then. If no such box is the active modal widget after 100 ms,
        // the string stays as it was.
        QTimer::singleShot(100, [=] {
            if (auto* box = qobject_cast<QBQMessageBox*>(QApplication::activeModalWidget())) {
                *text = box->getMessage();
                box->done(QBQMessageBox::kResultOk);
            }
        });
    }

private slots:
    void initTestCase()
    {
        // Handlers are registered per scheme, so http and https each need one.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_catcher, "open");
    }

    void init()
    {
        m_catcher.urls.clear();
        QConverterOperate::setLanguageType(QStringLiteral("English"));
        AppWebAddress::setBases(QStringLiteral("https://home.example/"), QStringLiteral("https://go.example"),
                                QStringLiteral("https://get.example"));
    }

    void addresses()
    {
        QCOMPARE(AppWebAddress::helpUrl(),
                 QStringLiteral("https://go.example/api/product/redirect?pid=10001&page_type=help"));
        QCOMPARE(AppWebAddress::downloadUrl(), QStringLiteral("https://get.example/download.html"));
        // With empty bases the whole address must be empty, not a bare path such as
        // "/download.html".
        AppWebAddress::setBases(QString(), QString(), QString());
        QVERIFY(AppWebAddress::homeUrl().isEmpty());
        QVERIFY(AppWebAddress::helpUrl().isEmpty());
        QVERIFY(AppWebAddress::downloadUrl().isEmpty());
    }

    void aboutLayout()
    {
        QAboutDlg dialog;
        QCOMPARE(dialog.size(), QSize(400, 250));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        // The dialog is never shown in this test; grab() renders it once, so the geometry read
        // below is that of a painted dialog.
        dialog.grab();
        QCOMPARE(dialog.m_labProject->pos(), QPoint(120, 82));
        QCOMPARE(dialog.m_labProject->text(), QStringLiteral("Veltrano Video Converter"));
        QCOMPARE(dialog.m_labVersion->geometry(), QRect(120, 102, 300, 20));
        QCOMPARE(dialog.m_labVersion->text(), QStringLiteral("Version 3.0.0"));
        QCOMPARE(dialog.m_labVisit->pos(), QPoint(50, 152));
        QCOMPARE(dialog.m_labVisit->text(), QStringLiteral("Visit:"));
        // isHidden() rather than isVisible(): children of a dialog that was never shown are not
        // visible, but only an explicit hide makes them hidden.
        QVERIFY(!dialog.m_labVisit->isHidden());
        // right() is the last pixel column inside the label. A label at x 50 that is 30 wide has
        // right() 79, which puts the link at 84.
        QCOMPARE(dialog.m_labHome->pos(), QPoint(dialog.m_labVisit->geometry().right() + 5, 150));
        QCOMPARE(dialog.m_labCopyright->pos(), QPoint(50, 182));
        QVERIFY(dialog.m_labCopyright->text().contains(QChar(0x00A9)));
        QVERIFY(dialog.m_labCopyright->text().contains(QLatin1String("Veltrano")));
        QVERIFY(dialog.m_labHome->text().contains(QLatin1String("https://home.example/")));
        // The whole line fits inside the dialog.
        QVERIFY(dialog.m_labHome->geometry().right() < dialog.width());
        QVERIFY(dialog.m_labCopyright->geometry().right() < dialog.width());
        QVERIFY(dialog.m_labProject->geometry().right() < dialog.width());
    }

    void aboutLogoFitsItsSquare()
    {
        QAboutDlg dialog;
        const QImage shot = dialog.grab().toImage();
        // The logo is drawn inside 50,75 60x60: its middle is painted, the
        // strip right of the square (before the name) is not the logo's.
        const QColor middle = shot.pixelColor(80, 105);
        // The square covers x 50 to 109, and the name starts at 120, so x 114 falls in the gap
        // between them.
        const QColor beside = shot.pixelColor(114, 105);
        QVERIFY(middle != beside);
    }

    // With a large desktop font the lines shrink until they fit the box.
    void largeDesktopFontStillFits()
    {
        const QFont old = QApplication::font();
        QFont big = old;
        big.setPointSize(20);
        QApplication::setFont(big);
        QAboutDlg dialog;
        // Put back before the first check, since a failing QVERIFY returns and would leave the
        // large font to the tests that follow. The dialog was built while the large font was set.
        QApplication::setFont(old);
        dialog.grab();
        QVERIFY(dialog.m_labCopyright->geometry().right() < dialog.width());
        QVERIFY(dialog.m_labProject->geometry().right() < dialog.width());
        QVERIFY(dialog.m_labCopyright->font().pointSize() < 20);
    }

    void copyrightFontInFrench()
    {
        QConverterOperate::setLanguageType(QStringLiteral("French"));
        QAboutDlg french;
        // pixelSize() is -1 for a font set in points, so 11 also shows that the size was given in
        // pixels.
        QCOMPARE(french.m_labCopyright->font().pixelSize(), 11);
        QCOMPARE(french.m_labCopyright->font().family(), QStringLiteral("helvetica neue"));
        // The language counts when the dialog is built, so it is switched between the two
        // constructors.
        QConverterOperate::setLanguageType(QStringLiteral("English"));
        QAboutDlg english;
        QCOMPARE(english.m_labCopyright->font().family(), QStringLiteral("Tahoma"));
    }

    void aboutLinkOpensTheHomePage_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("its own link") << "https://home.example/";
        // The address carried by the signal is not the one opened: whatever it says, the
        // configured home page is.
        QTest::newRow("another text") << "https://elsewhere.example/";
    }

    void aboutLinkOpensTheHomePage()
    {
        QFETCH(QString, link);
        QAboutDlg dialog;
        emit dialog.m_labHome->linkActivated(link);
        QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://home.example/"))});
    }

    void withoutAddressesNothingOpens()
    {
        // Cleared before the dialogs are built, because their link labels are checked as the
        // constructors leave them.
        AppWebAddress::setBases(QString(), QString(), QString());
        QAboutDlg about;
        QVERIFY(about.m_labHome->text().isEmpty());
        QVERIFY(about.m_labVisit->isHidden());
        QString message;
        answerMessage(&message);
        // Even a complete address passed in opens nothing once the bases are empty; the message
        // appears instead.
        about.OnClickHome(QStringLiteral("https://home.example/"));
        QCOMPARE(message, QStringLiteral("No web address is configured for this build."));

        QMessageCommonDlg link;
        QVERIFY(link.m_labLink->text().isEmpty());
        // Emptied so that the next comparison cannot pass on the first dialog's message.
        message.clear();
        answerMessage(&message);
        link.OnClickLink(QStringLiteral("https://get.example/download.html"));
        QCOMPARE(message, QStringLiteral("No web address is configured for this build."));
        QVERIFY(m_catcher.urls.isEmpty());
    }

    void linkDialogLayout()
    {
        QMessageCommonDlg dialog;
        dialog.setMsgText(QStringLiteral("A newer version is ready."));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(380, 170));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const QRect ok = dialog.m_btnOk->geometry();
        // right() and bottom() are inclusive, hence the 1 taken off. In a dialog 380 by 170 the
        // button ends at column 351 and row 149, leaving 28 and 20 pixels free.
        QCOMPARE(dialog.width() - 1 - ok.right(), 28);
        QCOMPARE(dialog.height() - 1 - ok.bottom(), 20);
        const QRect msg = dialog.m_labMsg->geometry();
        QCOMPARE(msg.x(), (380 - msg.width()) / 2);
        // The message is centred in a height of 170 - 88 = 82 that starts at y 22. A label 20 high
        // gets (82 - 20) / 2 + 22 = 53.
        QCOMPARE(msg.y(), (170 - 88 - msg.height()) / 2 + 22);
        QCOMPARE(dialog.m_labLink->pos(), QPoint(msg.x(), msg.bottom() + 5));
        QVERIFY(dialog.m_labLink->text().contains(QLatin1String("https://get.example/download.html")));
    }

    void tallerMessageSitsHigher()
    {
        QMessageCommonDlg shortOne;
        shortOne.setMsgText(QStringLiteral("One line"));
        shortOne.show();
        QMessageCommonDlg tallOne;
        tallOne.setMsgText(QStringLiteral("One line"));
        // Resized before show(), so that the placement takes the new height into account. Half of
        // the 20 extra pixels goes above the centre: a label grown from 20 to 40 moves from y 53
        // to 43, and the link follows its lower edge.
        tallOne.m_labMsg->resize(tallOne.m_labMsg->width(), tallOne.m_labMsg->height() + 20);
        tallOne.show();
        QCOMPARE(tallOne.m_labMsg->y(), shortOne.m_labMsg->y() - 10);
        QCOMPARE(tallOne.m_labLink->y(), tallOne.m_labMsg->geometry().bottom() + 5);
    }

    void linkDialogAnswers()
    {
        QMessageCommonDlg dialog;
        // The link in the signal is ignored here too; the configured download page opens, once.
        emit dialog.m_labLink->linkActivated(QStringLiteral("https://ignored.example/"));
        QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://get.example/download.html"))});
        // Queued first because exec() does not return until the dialog is closed; the click comes
        // from inside its loop.
        QTimer::singleShot(100, &dialog, [&] { dialog.m_btnOk->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // The same dialog is run a second time, and its close button must give Rejected, without
        // the earlier Accepted lingering.
        QTimer::singleShot(100, &dialog, [&] { dialog.closeButton()->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestQAboutDlg)
#include "test_QAboutDlg.moc"
