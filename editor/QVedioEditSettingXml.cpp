/*
 * Keeps snapshot preferences as attributes of one element in a small XML file. Reading and writing
 * take the same path: load the file or begin an empty document, look the element up by name,
 * change it if needed and save the whole document. A read can change the file too, because a
 * missing value is filled with the caller's default. Nothing is held in memory between calls, so a
 * new value is seen by the next call through the file alone.
 */
#include "editor/QVedioEditSettingXml.h"

#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>

namespace {

const char* const kRoot = "ROOTITEM";
const char* const kScreenshots = "Screenshots";

// The document of the file: a missing file starts as ROOTITEM alone; an
// existing one must be readable (one that does not parse is set aside as
// .bad by the shared reader and starts afresh).
bool openDocument(const QString& path, QDomDocument& doc)
{
    if (QFileInfo::exists(path)) {
        // Both callers return before SaveXml on false, so a file that exists but cannot be read is
        // not overwritten with defaults.
        if (!QVedioEditSettingXml::isValidFile(path, doc))
            return false;
    } else {
        doc = QDomDocument();
    }
    // Covers a fresh document as well as a loaded one without a root, so callers use
    // documentElement() without a null check.
    if (doc.documentElement().isNull())
        doc.appendChild(doc.createElement(kRoot));
    return true;
}

QList<QDomElement> childrenNamed(const QDomElement& root, const QString& name)
{
    QList<QDomElement> found;
    // A QDomElement is a handle to shared node data, so setting an attribute through this list
    // changes the document itself.
    for (QDomElement e = root.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        found.append(e);
    return found;
}

} // namespace

QString QVedioEditSettingXml::settingFilePath()
{
    return QIAnyUtil::getAppDataPath() + "/VedioEditDefaultSetting.xml";
}

bool QVedioEditSettingXml::isValidFile(QString path, QDomDocument& doc)
{
    return QVideoSettingXml::isValidFile(path, doc);
}

bool QVedioEditSettingXml::SaveXml(QString path, QDomDocument doc)
{
    return QVideoSettingXml::SaveXml(path, doc);
}

QString QVedioEditSettingXml::GetItemValue(QString element, QString attribute, QString defaultValue)
{
    const QString path = settingFilePath();
    QDomDocument doc;
    if (!openDocument(path, doc))
        return defaultValue;
    QDomElement root = doc.documentElement();
    const QList<QDomElement> found = childrenNamed(root, element);
    QString answer = defaultValue;
    if (found.isEmpty()) {
        QDomElement created = doc.createElement(element);
        created.setAttribute(attribute, defaultValue);
        root.appendChild(created);
    } else {
        QDomElement last = found.last();
        const QString stored = last.attribute(attribute);
        // attribute() gives an empty string for an absent attribute and for one stored empty, so
        // storing "" amounts to asking for the default at the next read.
        if (stored.isEmpty())
            last.setAttribute(attribute, defaultValue);
        else
            answer = stored;
    }
    SaveXml(path, doc);
    return answer;
}

void QVedioEditSettingXml::SetItemValue(QString element, QString attribute, QString value)
{
    const QString path = settingFilePath();
    QDomDocument doc;
    if (!openDocument(path, doc))
        return;
    QDomElement root = doc.documentElement();
    QList<QDomElement> found = childrenNamed(root, element);
    // Without its element the choice would be dropped without a word.
    if (found.isEmpty()) {
        QDomElement created = doc.createElement(element);
        root.appendChild(created);
        found.append(created);
    }
    // Duplicates are all set alike, so the last one, which GetItemValue reads, has the new value.
    for (QDomElement& e : found)
        e.setAttribute(attribute, value);
    SaveXml(path, doc);
}

QString QVedioEditSettingXml::getCaptureImgSuffix()
{
    return GetItemValue(kScreenshots, "IMG_SUFFIX", "JPG");
}

void QVedioEditSettingXml::setCaptureImgSuffix(QString suffix)
{
    SetItemValue(kScreenshots, "IMG_SUFFIX", suffix);
}

QString QVedioEditSettingXml::defaultCaptureFolder()
{
    const QString documents = QIAnyUtil::getDocumentPath();
    const QString folder = documents + "/Converted/Screenshots/";
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
        return folder;
    return documents;
}

QString QVedioEditSettingXml::getCaptrueImaSavePath()
{
    // The default is worked out before the lookup, so the default folder is created even when
    // another one is stored.
    return GetItemValue(kScreenshots, "IMG_Folder", defaultCaptureFolder());
}

void QVedioEditSettingXml::setCaptrueImaPath(QString folder)
{
    SetItemValue(kScreenshots, "IMG_Folder", folder);
}
