// Opens while playing: each one replaces the surface's video window under
// frames still arriving; the sanitizer build checks no frame reaches a
// deleted window.
#include "player/BQQPlayObject.h"
#include "player/PlayBtnWidget.h"
#include "player/QPlayerWidget.h"
#include "player/VideoImageWindow.h"

#include "tests/TestMedia.h"

#include <QtTest>

class TestQPlayerWidgetReopen : public QObject
{
    Q_OBJECT

private slots:
    void twentyOpensWhilePlaying()
    {
        QPlayerWidget surface;
        surface.resize(480, 300);
        surface.show();
        const QString clip = TestMedia::fixture(QStringLiteral("count.mp4"));
        for (int i = 0; i < 20; ++i) {
            surface.PlayVideoFile(clip);
            surface.PlayVideo();
            QTest::qWait(25);
        }
        QTRY_VERIFY(surface.playBtn()->getBtnPalyHide());
        QCOMPARE(surface.findChildren<VideoImageWindow*>().size(), 1);
        QCOMPARE(surface.videoWindow()->geometry(), QRect(2, 2, 476, 296));
        surface.OnClose();
    }
};

QTEST_MAIN(TestQPlayerWidgetReopen)
#include "test_QPlayerWidgetReopen.moc"
