// The menu entry against the import: every file type the import takes is
// offered by the file manager's "Open With", and nothing the import refuses
// is, as the shared MIME database maps names to types.
#include "convertlist/QDropWidget.h"

#include <QFile>
#include <QMimeDatabase>
#include <QSet>
#include <QtTest>

namespace {

QString entryValue(const QString& key)
{
    QFile file(qEnvironmentVariable("JX_SOURCE_DIR") + "/resources/desktop/org.veltrano.VideoConverter.desktop");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    }
    return QString();
}

// The types the database gives a name, and the types those are aliases or
// sub-classes of (audio/x-vorbis+ogg is an audio/ogg).
QSet<QString> typesOf(const QString& fileName)
{
    QMimeDatabase db;
    QSet<QString> types;
    for (const QMimeType& type : db.mimeTypesForFileName(fileName)) {
        types << type.name();
        for (const QString& other : type.aliases() + type.allAncestors())
            types << other;
    }
    return types;
}

} // namespace

class TestDesktopEntry : public QObject
{
    Q_OBJECT

private slots:
    void opensFilesAsTheMenuStartsIt()
    {
        QCOMPARE(entryValue("Exec"), QStringLiteral("VeltranoVideoConverter %F"));
        QCOMPARE(entryValue("Icon"), QStringLiteral("org.veltrano.VideoConverter"));
    }

    void offersWhatTheImportTakes()
    {
        const QStringList offered = entryValue("MimeType").split(';', Qt::SkipEmptyParts);
        QVERIFY(!offered.isEmpty());
        const QSet<QString> offeredSet(offered.begin(), offered.end());
        QStringList missing;
        for (const QString& suffix : QDropWidget::folderSuffixes()) {
            const QSet<QString> types = typesOf("name" + suffix);
            // A suffix the database has no type for cannot be offered.
            if (types.isEmpty())
                continue;
            if (!types.intersects(offeredSet))
                missing << suffix + " (" + QStringList(types.values()).join(' ') + ")";
        }
        QVERIFY2(missing.isEmpty(), qPrintable("not offered: " + missing.join(", ")));
    }

    void offersNothingTheImportRefuses()
    {
        QMimeDatabase db;
        const QStringList suffixes = QDropWidget::folderSuffixes();
        QStringList refused;
        for (const QString& name : entryValue("MimeType").split(';', Qt::SkipEmptyParts)) {
            const QMimeType type = db.mimeTypeForName(name);
            QVERIFY2(type.isValid(), qPrintable(name + " is unknown to the MIME database"));
            bool taken = false;
            for (const QString& suffix : type.suffixes())
                taken = taken || suffixes.contains("." + suffix.toLower());
            if (!taken)
                refused << name + " (" + type.suffixes().join(' ') + ")";
        }
        QVERIFY2(refused.isEmpty(), qPrintable("offered but refused by the import: " + refused.join(", ")));
    }
};

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "test_DesktopEntry.moc"
