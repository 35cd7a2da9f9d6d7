// The editor's own controls take their pictures from the process-wide skin
// cache: building one a second time, as every open of the editor does,
// decodes no file again and still shows the picture.
#include "common/QIAnyUtil.h"
#include "editor/QHorizontalListItem.h"
#include "editor/QMediaDashedFrame.h"
#include "editor/QVEDualSlider.h"
#include "editor/QVESliderCtrlBtn.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QLabel>
#include <QtTest>

#include <functional>

// QFETCH and addColumn keep each cell in a QVariant, so this type must be known to Qt's meta-type
// system. The alias Build below names the same type and is covered by this line.
Q_DECLARE_METATYPE(std::function<bool()>)

class TestEditorSkinReuse : public QObject
{
    Q_OBJECT

    // Builds the control and tells whether it shows its picture.
    using Build = std::function<bool()>;

private slots:
    void secondBuildDecodesNothing_data()
    {
        const QString res = QIAnyUtil::getResourcePath();
        QTest::addColumn<Build>("build");
        // The controls are locals of the lambda, gone when it returns, so a second call can only
        // reuse a picture that outlives the control. The folder is captured by value because the
        // lambda runs after this function has ended.
        QTest::newRow("trim slider") << Build([res] {
            QVEDualSlider slider;
            slider.resize(800, 40);
            slider.setBottomImage(res + QStringLiteral("/VEditSource/slider_bottom.png"));
            slider.setTopImage(res + QStringLiteral("/VEditSource/slider_top.png"));
            slider.setStartBtnImage(res + QStringLiteral("/VEditSource/btn_silder_start.png"), 2);
            return slider.startButton()->width() > 0 && !slider.grab().isNull();
        });
        QTest::newRow("slider button") << Build([res] {
            QVESliderCtrlBtn button;
            button.setBtnImage(res + QStringLiteral("/VEditSource/btn_silder_start.png"));
            return button.width() > 0;
        });
        QTest::newRow("dashed frame") << Build([res] {
            QMediaDashedFrame frame;
            frame.setImage(res + QStringLiteral("/VEditSource/bg_border_line.png"));
            return frame.hasImage();
        });
        QTest::newRow("catalogue thumbnail") << Build([res] {
            QHorizontalListItem item;
            item.setItem(res + QStringLiteral("/VideoEffects/01_Vignette/thumbnail.png"), QStringLiteral("Vignette"));
            const QPixmap* shown = item.coverLabel()->pixmap();
            return shown && !shown->isNull();
        });
    }
    void secondBuildDecodesNothing()
    {
        QFETCH(Build, build);
        // Rows share one process, and two of them use btn_silder_start.png. Without emptying the
        // cache, the later row would find the picture already decoded and its first build would
        // not raise the counter.
        SkinImageCache::clear();
        const int start = SkinImageCache::decodeCount();
        QVERIFY(build());
        QVERIFY2(SkinImageCache::decodeCount() > start, "the pictures do not come through the cache");
        // The first build may decode several files, as the trim slider has three, so the second is
        // held to the count reached here and not to a fixed number.
        const int first = SkinImageCache::decodeCount();
        QVERIFY(build());
        QCOMPARE(SkinImageCache::decodeCount(), first);
    }
};

QTEST_MAIN(TestEditorSkinReuse)
#include "test_EditorSkinReuse.moc"
