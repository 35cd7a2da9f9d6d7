/*
 * Checks the size text, the resource path and the project settings, then the values that
 * InitProject writes into those settings. The settings are one shared object that getProjectConfig
 * hands out, so the slots that change it release it first to start from the defaults. Pointers are
 * fetched again after a release.
 */
#include "toolkit_b/frame/QProjectConfig.h"
#include "toolkit_b/frame/QVeAnyUtiliy.h"
#include "toolkit_b/project/QInitProject.h"

#include <QCoreApplication>
#include <QWidget>
#include <QtTest>

// Toolkit utilities, project settings and the program's fill of them.
class TestQVeAnyUtiliy : public QObject
{
    Q_OBJECT

private slots:
    void sizeText_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << quint64(0) << "0 B";
        QTest::newRow("1023") << quint64(1023) << "1023 B";
        QTest::newRow("1024") << quint64(1024) << "1.00 KB";
        // The unit is chosen before rounding: 1048575 is below 1 MB, and 1023.999 KB rounds up to
        // 1024.00.
        QTest::newRow("1048575") << quint64(1048575) << "1024.00 KB";
        QTest::newRow("1048576") << quint64(1048576) << "1.00 MB";
        QTest::newRow("1073741824") << quint64(1073741824) << "1.00 GB";
        // The shift is done on a quint64, as 1 << 40 does not fit an int. The parentheses keep it
        // apart from the streaming operator.
        QTest::newRow("2^40") << (quint64(1) << 40) << "1.00 T";
        // T is the largest unit, so the number just grows: 2^64 / 2^40 = 16777216.
        QTest::newRow("max") << ~quint64(0) << "16777216.00 T";
    }

    void sizeText()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(QVeAnyUtiliy::converSize(bytes), text);
    }

    void resourceFolder_data()
    {
        QTest::addColumn<QString>("appDir");
        QTest::addColumn<QString>("resources");
        // The last folder is cut but its slash stays, and "/Resources" is added, hence the double
        // slash. The comparison is literal, so tidying the path would fail here.
        QTest::newRow("bundle") << "/Applications/X.app/Contents/MacOS"
                                << "/Applications/X.app/Contents//Resources";
        QTest::newRow("backslashes") << "C:\\X\\bin"
                                     << "C:/X//Resources";
        QTest::newRow("no slash") << "here"
                                  << "here/Resources";
    }

    void resourceFolder()
    {
        QFETCH(QString, appDir);
        QFETCH(QString, resources);
        QCOMPARE(QVeAnyUtiliy::resourcePathFor(appDir), resources);
    }

    void resourceFolderIsBesideTheExecutablesFolder()
    {
        const QString path = QVeAnyUtiliy::getResourcePath();
        // cleanPath resolves both the double slash and the "..", so the two spellings can be
        // compared.
        QCOMPARE(QDir::cleanPath(path), QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources"));
        QCOMPARE(QVeAnyUtiliy::getResourcePath(), path);
        QCOMPARE(QVeAnyUtiliy::getDpiScale(), 1.0f);
    }

    void configDefaultsAndRelease()
    {
        QProjectConfig::releaseProjectConfig();
        // Releasing again with nothing left must do no harm.
        QProjectConfig::releaseProjectConfig();
        QProjectConfig* config = QProjectConfig::getProjectConfig();
        QVERIFY(config->projectName().isEmpty());
        QCOMPARE(config->dlgTop(), 22);
        QCOMPARE(config->dlgBottom(), 50);
        QCOMPARE(config->getTransparentMargins(), QMargins());
        config->setTransparentMargins(1, 2, 3, 4);
        QCOMPARE(config->getTransparentMargins(), QMargins(1, 2, 3, 4));
        QProjectConfig::releaseProjectConfig();
        // The margins set above are gone, so the release really dropped the old values.
        QCOMPARE(QProjectConfig::getProjectConfig()->getTransparentMargins(), QMargins());
    }

    void initProjectFillsTheConstants()
    {
        QProjectConfig::releaseProjectConfig();
        // Kept as a copy to show that InitProject without a window leaves the font alone.
        QFont before = QProjectConfig::getProjectConfig()->font();
        QInitProject::InitProject(nullptr);
        QProjectConfig* config = QProjectConfig::getProjectConfig();
        QCOMPARE(config->companyName(), QStringLiteral("Veltrano"));
        QCOMPARE(config->projectName(), QStringLiteral("Veltrano Video Converter"));
        QCOMPARE(config->projectShortName(), QStringLiteral("Video Converter"));
        QCOMPARE(config->getTransparentMargins(), QMargins(8, 8, 8, 8));
        QCOMPARE(config->dlgTop(), 22);
        QCOMPARE(config->dlgBottom(), 50);
        QCOMPARE(config->font(), before);

        QWidget window;
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(12);
        window.setFont(font);
        QInitProject::InitProject(&window);
        QCOMPARE(QProjectConfig::getProjectConfig()->font().pixelSize(), 12);
        // family returns the name that was asked for, so Tahoma need not be installed.
        QCOMPARE(QProjectConfig::getProjectConfig()->font().family(), QStringLiteral("Tahoma"));

        // Passes by returning; a null argument must be accepted.
        MessageBoxOptionCallback(nullptr);
        QInitProject::releseProject();
        QVERIFY(QProjectConfig::getProjectConfig()->companyName().isEmpty());
    }
};

// The application object made here is needed by the QWidget and by applicationDirPath.
QTEST_MAIN(TestQVeAnyUtiliy)
#include "test_QVeAnyUtiliy.moc"
