// Opens while playing in the edited-file player: each one replaces the
// preview window under frames still arriving; the sanitizer build checks
// no frame reaches a deleted window.
#include "editor/QVEPlayBtnWidget.h"
#include "editor/QVEPlayerWidget.h"
#include "player/QMediaElementWindow.h"

#include "tests/TestMedia.h"

#include <QtTest>

class TestQVEPlayerWidgetReopen : public QObject
{
    Q_OBJECT

private slots:
    void twentyOpensWhilePlaying()
    {
        QVEPlayerWidget surface;
        surface.resize(480, 300);
        surface.show();
        const QString clip = TestMedia::fixture(QStringLiteral("count.mp4"));
        for (int i = 0; i < 20; ++i) {
            surface.setVideoFile(clip, VEEditConfig(), 320, 180);
            QTest::qWait(25);
        }
        QTRY_VERIFY(surface.getPlayBtnWidget()->getBtnPalyHide());
        QCOMPARE(surface.findChildren<QMediaElementWindow*>().size(), 1);
        surface.OnClose();
    }
};

QTEST_MAIN(TestQVEPlayerWidgetReopen)
#include "test_QVEPlayerWidgetReopen.moc"
