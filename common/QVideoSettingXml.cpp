/*
 * Keeps settings, conversion history and custom format choices in three XML files under the
 * application data folder, and reads format presets and language lists without writing to them. A
 * call loads its file into a new DOM, finds its element by tag or attribute and, when storing,
 * writes the whole file back through SaveXml; no parsed document is kept between calls. User files
 * go through isValidFile, which can set a broken one aside and start again, while resource files
 * go through readResourceFile, which only skips them. Both run scanNesting before the DOM parser.
 * Record getters return static objects that the next call to the same getter deletes.
 */
#include "common/QVideoSettingXml.h"

#include "common/QIAnyUtil.h"
#include "common/QPlistRead.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

// One slot per record getter, owned by this class: callers must not delete the result and must
// copy what they need before calling that getter again. The slots are shared without a lock, so
// calls have to come from one thread at a time. Starting at null makes the first delete harmless.
convertedInfo* QVideoSettingXml::m_convertInfo = nullptr;
QualitySet* QVideoSettingXml::m_defaultQualitySet = nullptr;
FormatAllInfo* QVideoSettingXml::m_formatInfo = nullptr;
QualitySet* QVideoSettingXml::m_highQualitySet = nullptr;
FileFormatInfo* QVideoSettingXml::m_fileFormatInfo = nullptr;

namespace {

const char* const kRootTag = "ROOTITEM";
// Used both to write and to look up history items, so changing the text would leave the items of
// existing files unmatched.
const char* const kConvertedPathKey = "Converted_path_";

// The DOM parser recurses once per level and overflows the stack on a
// hostile file; our files are four levels deep, so anything near this bound
// is not one of them.
const int kMaxNestingDepth = 256;

// Both failure values keep the data from the DOM parser; they differ so that readResourceFile can
// log a refused file apart from one that does not parse.
enum class Scan
{
    Fits,
    TooDeep,
    Malformed
};

// Walks data before the DOM parser may see it. The stream reader keeps its
// own stack of open elements, so it reads any depth safely. A document it
// cannot read is not handed on either: what follows the fault could nest
// without bound.
Scan scanNesting(const QByteArray& data, QString* problem)
{
    QXmlStreamReader reader(data);
    // As the DOM parser is used: prefixes are plain parts of a name.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    // atEnd() also turns true at the first error, so the loop ends there and hasError() below
    // tells a fault from a normal end.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The root counts as level 1, so 256 nested elements still pass and the start tag of
            // the 257th ends the scan at once. A self-closing element yields a start and an end
            // token and leaves depth unchanged.
            if (++depth > kMaxNestingDepth) {
                *problem = QString("nested deeper than %1 levels").arg(kMaxNestingDepth);
                return Scan::TooDeep;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError()) {
        *problem = QString("line %1, column %2: %3")
                       .arg(reader.lineNumber())
                       .arg(reader.columnNumber())
                       .arg(reader.errorString());
        return Scan::Malformed;
    }
    return Scan::Fits;
}

void startEmptyDocument(QDomDocument& doc)
{
    // Assigning a new document drops whatever tree doc held before, including the remains of a
    // failed parse.
    doc = QDomDocument();
    doc.appendChild(doc.createElement(kRootTag));
}

// A missing file starts as a document holding only the root; an existing one
// must read and parse (or be recovered) to be used.
bool openOrCreate(const QString& path, QDomDocument& doc)
{
    if (!QFileInfo::exists(path)) {
        // Only memory changes here; the file itself first appears when the caller runs SaveXml.
        startEmptyDocument(doc);
        return true;
    }
    return QVideoSettingXml::isValidFile(path, doc);
}

// For calls that have nothing to do without a file: a missing one gives false and is not created.
// An existing file with broken content is still set aside by isValidFile, and the caller then gets
// a document with just the root and the result true.
bool openExisting(const QString& path, QDomDocument& doc)
{
    return QFileInfo::exists(path) && QVideoSettingXml::isValidFile(path, doc);
}

// Files of the resource folder belong to the installation: never renamed,
// recreated or rewritten, only skipped when they cannot be used.
bool readResourceFile(const QString& path, QDomDocument& doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug("QVideoSettingXml: cannot read %s", qPrintable(path));
        return false;
    }
    const QByteArray data = file.readAll();
    QString problem;
    const Scan scan = scanNesting(data, &problem);
    if (scan != Scan::Fits) {
        qDebug("QVideoSettingXml: %s %s (%s)", qPrintable(path),
               scan == Scan::TooDeep ? "is refused" : "does not parse", qPrintable(problem));
        // Emptied so that a caller that goes on after a failure finds no elements from an earlier
        // or partial load.
        doc = QDomDocument();
        return false;
    }
    QString error;
    int line = 0;
    int column = 0;
    if (!doc.setContent(data, false, &error, &line, &column)) {
        qDebug("QVideoSettingXml: %s does not parse (line %d, column %d: %s)", qPrintable(path), line, column,
               qPrintable(error));
        doc = QDomDocument();
        return false;
    }
    return true;
}

// First direct child element whose tag is exactly tag.
QDomElement childWithTag(const QDomElement& parent, const QString& tag)
{
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (!element.isNull() && element.tagName() == tag)
            return element;
    }
    return QDomElement();
}

// First direct child element whose attribute name equals value exactly.
QDomElement childWithAttribute(const QDomElement& parent, const QString& name, const QString& value)
{
    for (QDomElement element = parent.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        if (element.attribute(name) == value)
            return element;
    }
    return QDomElement();
}

// The history item recorded for path; both sides are compared with "/" for "\\".
QDomElement historyItem(const QDomElement& root, QString path)
{
    // Only the local copies are changed, so the file keeps its spelling: a stored "D:\out\a.mp4"
    // is found by "D:/out/a.mp4" and the other way round.
    path.replace('\\', '/');
    for (QDomElement item = root.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        QString stored = item.attribute(kConvertedPathKey);
        stored.replace('\\', '/');
        if (stored == path)
            return item;
    }
    return QDomElement();
}

// The custom-format entry of formatId, appended to the root when missing.
QDomElement formatEntry(QDomDocument& doc, const QString& formatId, bool* created = nullptr)
{
    QDomElement root = doc.documentElement();
    QDomElement format = childWithAttribute(root, "Format_ID", formatId);
    if (created)
        *created = format.isNull();
    if (format.isNull()) {
        format = doc.createElement("FORMAT_");
        format.setAttribute("Format_ID", formatId);
        root.appendChild(format);
    }
    return format;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("Y") : QStringLiteral("N");
}

// Reads group/key: the stored value, or the default when the group or the
// value is missing or empty. A missing group is created holding the default,
// since callers rely on the first read fixing it; any other read leaves the
// file untouched.
QString readSetting(const QString& group, const QString& key, const QString& defaultValue)
{
    const QString path = QVideoSettingXml::settingFilePath();
    QDomDocument doc;
    if (!openOrCreate(path, doc))
        return defaultValue;
    QDomElement root = doc.documentElement();
    const QDomElement element = childWithTag(root, group);
    // For example, getCaptureImgSuffix on a new file writes a "Screenshots" group with IMG_SUFFIX
    // "JPEG". A later read of IMG_Folder finds the group present but the value missing, so it
    // returns its default without writing it.
    if (element.isNull()) {
        QDomElement created = doc.createElement(group);
        created.setAttribute(key, defaultValue);
        root.appendChild(created);
        QVideoSettingXml::SaveXml(path, doc);
        return defaultValue;
    }
    const QString stored = element.attribute(key);
    // An empty stored value counts as missing, so storing an empty text brings the default back on
    // the next read.
    return stored.isEmpty() ? defaultValue : stored;
}

// Each unit begins with a blank because addUnit appends it directly to the number. Keys without a
// unit, such as "A_Channel", give an empty text, which leaves the value as it is.
QString catalogueUnitFor(const QString& key)
{
    if (key == "V_FrameRate")
        return QStringLiteral(" fps");
    if (key == "V_BitRate" || key == "A_BitRate")
        return QStringLiteral(" kbps");
    if (key == "A_SampleRate")
        return QStringLiteral(" HZ");
    return QString();
}

// The catalogue entry of formatId: the first child of the root whose
// "DevFormat" equals it; a null element when there is none.
bool catalogueEntry(const QString& formatId, QDomDocument& doc, QDomElement& entry)
{
    // False means the catalogue could not be loaded; an unknown id still returns true with a null
    // entry. Callers need no separate test for that, since looking up a child of a null element
    // gives a null element again.
    if (!readResourceFile(QVideoSettingXml::catalogueFilePath(), doc))
        return false;
    entry = childWithAttribute(doc.documentElement(), "DevFormat", formatId);
    return true;
}

// XML 1.0 has no way to write most control characters, even escaped; the
// DOM writes them raw and the file would no longer parse. Text from media
// tags can carry them, so they are dropped before a file is written.
bool isXmlChar(const QString& text, int i)
{
    const ushort c = text.at(i).unicode();
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c == 0xFFFE || c == 0xFFFF)
        return false;
    // Characters beyond U+FFFF take two code units, and each half is kept only beside its partner:
    // U+1F600 is D83D DE00 and stays whole, while a lone D83D is dropped.
    if (QChar::isHighSurrogate(c))
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i > 0 && text.at(i - 1).isHighSurrogate();
    return true;
}

// Visits node, its following siblings and, by recursion, their children. Only attribute values are
// filtered, which is where this class stores its data; text nodes are passed over. The recursion
// goes as deep as the tree, which the scan on loading has bounded.
void dropNonXmlChars(QDomNode node)
{
    for (; !node.isNull(); node = node.nextSibling()) {
        QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        const QDomNamedNodeMap attributes = element.attributes();
        for (int a = 0; a < attributes.count(); ++a) {
            QDomAttr attribute = attributes.item(a).toAttr();
            const QString value = attribute.value();
            QString clean;
            for (int i = 0; i < value.size(); ++i) {
                if (isXmlChar(value, i))
                    clean += value.at(i);
            }
            // Characters are only ever removed, so an equal length means an unchanged value.
            // QDomAttr is a handle to the shared node, so setValue changes the document itself.
            if (clean.size() != value.size())
                attribute.setValue(clean);
        }
        dropNonXmlChars(element.firstChild());
    }
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

} // namespace

QString QVideoSettingXml::settingFilePath()
{
    return QIAnyUtil::getAppDataPath() + "/" + "VideoDefaultSetting.xml";
}

QString QVideoSettingXml::convertedFilePath()
{
    return QIAnyUtil::getAppDataPath() + "/" + "VideoConverted.xml";
}

QString QVideoSettingXml::customFormatFilePath()
{
    return QIAnyUtil::getAppDataPath() + "/" + "VideoDefaultFormatSetting.xml";
}

QString QVideoSettingXml::catalogueFilePath()
{
    return QIAnyUtil::getResourcePath() + "/" + "VideoSetting.xml";
}

// Loads a user file into doc and replaces the file if its content is unusable. True means doc can
// be used, though it may hold only the root; false means the file could not be opened or a broken
// one could not be moved away, and callers then stop without saving, so the file stays as it was.
bool QVideoSettingXml::isValidFile(QString path, QDomDocument& doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray data = file.readAll();
    file.close();
    QString problem;
    const Scan scan = scanNesting(data, &problem);
    if (scan == Scan::Fits && doc.setContent(data, false))
        return true;
    // A file without content also fails the scan, but it is a normal state here, left by the
    // replacement step below, so it causes no warning and no .bad copy.
    const bool hadContent = !data.isEmpty();
    if (hadContent && scan != Scan::Fits)
        qWarning("QVideoSettingXml: %s: %s", qPrintable(path), qPrintable(problem));

    // The user's data is kept beside the new file, never thrown away; an
    // empty file holds nothing worth keeping.
    if (hadContent) {
        const QString bad = path + ".bad";
        // QFile::rename does not overwrite an existing target, so an earlier .bad file has to go
        // first. Only the latest broken copy is therefore kept.
        QFile::remove(bad);
        if (!QFile::rename(path, bad)) {
            qWarning("QVideoSettingXml: %s does not parse and cannot be kept as %s", qPrintable(path), qPrintable(bad));
            doc = QDomDocument();
            return false;
        }
        qWarning("QVideoSettingXml: %s does not parse; kept as %s", qPrintable(path), qPrintable(bad));
    }
    // The new file has no content until the next SaveXml. A load before that comes through here
    // again and gets the root-only document once more.
    QFile fresh(path);
    if (fresh.open(QIODevice::WriteOnly))
        fresh.close();
    startEmptyDocument(doc);
    return true;
}

bool QVideoSettingXml::SaveXml(QString path, QDomDocument& doc)
{
    // The caller's own document is filtered, not a copy, so after the call it matches what was
    // written.
    dropNonXmlChars(doc.documentElement());
    // QSaveFile writes to a temporary file and puts it in place of the old one only on commit, so
    // a failed write leaves the previous file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("error::ParserXML->writeOperateXml->file.open\n");
        return false;
    }
    QTextStream stream(&file);
    stream.reset();
    stream.setCodec("utf-8");
    doc.save(stream, 4, QDomNode::EncodingFromDocument);
    stream.flush();
    // After cancelWriting, commit discards the temporary file and returns false, so a stream error
    // is reported by the same branch as a failed commit.
    if (stream.status() != QTextStream::Ok)
        file.cancelWriting();
    if (!file.commit()) {
        qWarning("error::ParserXML->writeOperateXml->file.commit\n");
        return false;
    }
    return true;
}

QString QVideoSettingXml::GetItemValue(QString group, QString key, QString defaultValue)
{
    return readSetting(group, key, defaultValue);
}

// The group becomes an element tag and the key an attribute name, so both must be valid XML names;
// the value may be any text. Other keys of the group keep their values.
void QVideoSettingXml::SetItemValue(QString group, QString key, QString value)
{
    // The file and the group come into being with their first value rather
    // than dropping it.
    const QString path = settingFilePath();
    QDomDocument doc;
    if (!openOrCreate(path, doc))
        return;
    QDomElement root = doc.documentElement();
    QDomElement element = childWithTag(root, group);
    if (element.isNull()) {
        element = doc.createElement(group);
        root.appendChild(element);
    }
    element.setAttribute(key, value);
    SaveXml(path, doc);
}

QString QVideoSettingXml::getCaptureImgSuffix()
{
    return readSetting("Screenshots", "IMG_SUFFIX", "JPEG");
}

void QVideoSettingXml::setCaptureImgSuffix(QString suffix)
{
    SetItemValue("Screenshots", "IMG_SUFFIX", suffix);
}

QString QVideoSettingXml::getCaptrueImaSavePath()
{
    qDebug() << settingFilePath();
    const QString documents = QIAnyUtil::getDocumentPath();
    QString folder = documents + "/Screenshots/";
    // The folder is created on every call, even when another one is stored. If it cannot be made,
    // the documents folder becomes the default, and readSetting writes that default to the file
    // when the "Screenshots" group does not exist yet.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        folder = documents;
    return readSetting("Screenshots", "IMG_Folder", folder);
}

void QVideoSettingXml::setCaptrueImaPath(QString folder)
{
    SetItemValue("Screenshots", "IMG_Folder", folder);
}

// Records a path without any details; SaveConvertedInfo adds the child record later. A path
// already present is found again, so repeated calls do not add a second item.
void QVideoSettingXml::SetConvertedPath(QString path)
{
    const QString file = convertedFilePath();
    QDomDocument doc;
    if (!openOrCreate(file, doc))
        return;
    QDomElement root = doc.documentElement();
    QDomElement item = childWithAttribute(root, kConvertedPathKey, path);
    if (item.isNull()) {
        item = doc.createElement("Path_item");
        root.appendChild(item);
    }
    item.setAttribute(kConvertedPathKey, path);
    SaveXml(file, doc);
}

QStringList QVideoSettingXml::GetConvertedPath()
{
    QStringList result;
    const QString file = convertedFilePath();
    QDomDocument doc;
    if (!openExisting(file, doc))
        return result;
    // An output out of reach may only be on a disk that is not plugged in:
    // it is left out of the list, but its record goes only when the user
    // deletes it.
    const QDomElement root = doc.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // A node that is not an element converts to a null element, whose attribute is empty, so
        // the test below skips it. Paths are returned exactly as stored.
        const QString path = node.toElement().attribute(kConvertedPathKey);
        if (!path.isEmpty() && QFileInfo::exists(path))
            result << path;
    }
    return result;
}

void QVideoSettingXml::DeleteConvertedPath(QStringList paths)
{
    const QString file = convertedFilePath();
    QDomDocument doc;
    if (!openExisting(file, doc))
        return;
    QDomElement root = doc.documentElement();
    bool changed = false;
    QDomNode node = root.firstChild();
    while (!node.isNull() && !paths.isEmpty()) {
        // Fetched before the removal, because a node taken out of the tree no longer has a next
        // sibling.
        const QDomNode next = node.nextSibling();
        const int index = paths.indexOf(node.toElement().attribute(kConvertedPathKey));
        if (index >= 0) {
            root.removeChild(node);
            // Each listed path removes one item at most. Taking it off the list also lets the loop
            // stop as soon as all the paths are dealt with.
            paths.removeAt(index);
            changed = true;
        }
        node = next;
    }
    if (changed)
        SaveXml(file, doc);
}

QString QVideoSettingXml::getPreferencePath(QString path)
{
    const QString file = convertedFilePath();
    QDomDocument doc;
    if (!openExisting(file, doc))
        return QString();
    const QDomElement item = historyItem(doc.documentElement(), path);
    // The value sits on the item's child record, not on the item. An item without a record gives
    // an empty text, just like an unknown path.
    return item.isNull() ? QString() : item.firstChildElement().attribute("preferencePath_");
}

void QVideoSettingXml::SaveConvertedInfo(convertedInfo* info)
{
    if (!info)
        return;
    const QString file = convertedFilePath();
    QDomDocument doc;
    if (!openOrCreate(file, doc))
        return;
    QDomElement root = doc.documentElement();
    QDomElement item = childWithAttribute(root, kConvertedPathKey, info->strConvertedPath);
    if (item.isNull()) {
        item = doc.createElement("Path_item");
        item.setAttribute(kConvertedPathKey, info->strConvertedPath);
        root.appendChild(item);
    }
    // An existing record is updated in place: attributes not set below, such as "Title_",
    // "New_file" or "preferencePath_", keep their stored values.
    QDomElement record = item.firstChildElement();
    if (record.isNull()) {
        record = doc.createElement("CONVERTED_INFO_");
        item.appendChild(record);
    }
    record.setAttribute("Img_path_", info->strImgPath);
    record.setAttribute("Resolutin_", info->strResolution);
    record.setAttribute("Time_", info->strTime);
    record.setAttribute("Size_", info->strSize);
    record.setAttribute("Extend_", info->strExtend);
    record.setAttribute("Artist_", info->strArtist);
    record.setAttribute("Format", info->strFormat);
    SaveXml(file, doc);
}

// Appends one new object per history item and keeps no pointer to it, so the caller has to delete
// them. Entries already in the list stay. Returned paths use "/" even where the file has "\\".
void QVideoSettingXml::analysisConvertedInfo(QList<convertedInfo*>* list)
{
    if (!list)
        return;
    const QString file = convertedFilePath();
    QDomDocument doc;
    if (!openExisting(file, doc))
        return;
    bool changed = false;
    const QDomElement root = doc.documentElement();
    for (QDomElement item = root.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        QString path = item.attribute(kConvertedPathKey);
        path.replace('\\', '/');
        // The record is null for an item that SetConvertedPath made; its attributes then read as
        // empty and both flags as false, so the item is still listed with its path.
        QDomElement record = item.firstChildElement();

        convertedInfo* info = new convertedInfo;
        info->strConvertedPath = path;
        info->strImgPath = record.attribute("Img_path_");
        info->strResolution = record.attribute("Resolutin_");
        info->strTitle = record.attribute("Title_");
        info->strTime = record.attribute("Time_");
        info->strSize = record.attribute("Size_");
        info->strCreateTime = record.attribute("Create_time_");
        info->strExtend = record.attribute("Extend_");
        info->strArtist = record.attribute("Artist_");
        info->strAlbum = record.attribute("Album_");
        info->strGenre = record.attribute("Genre_");
        info->strPreferencePath = record.attribute("preferencePath_");
        info->bVideoFile = record.attribute("Video_file") == "Y";
        info->bNewFile = record.attribute("New_file") == "Y";
        info->strSeason = record.attribute("Season_");
        info->strYear = record.attribute("Year");
        info->strFormat = record.attribute("Format");
        // A record is reported as new once only.
        if (info->bNewFile) {
            // QDomElement refers to the shared node, so this changes doc although root is const.
            // The info object keeps bNewFile true for this caller, while the next call reads "N".
            record.setAttribute("New_file", "N");
            changed = true;
        }
        list->append(info);
    }
    if (changed)
        SaveXml(file, doc);
}

convertedInfo* QVideoSettingXml::GetConvertedInfo(QString outputPath)
{
    // The old record goes before anything can fail, so a pointer from an earlier call is invalid
    // even when this call returns null. The "New_file" mark is not touched here.
    delete m_convertInfo;
    m_convertInfo = nullptr;
    QDomDocument doc;
    if (!openExisting(convertedFilePath(), doc))
        return nullptr;
    outputPath.replace('\\', '/');
    const QDomElement item = historyItem(doc.documentElement(), outputPath);
    if (item.isNull())
        return nullptr;
    const QDomElement record = item.firstChildElement();
    m_convertInfo = new convertedInfo;
    m_convertInfo->strConvertedPath = outputPath;
    m_convertInfo->strImgPath = record.attribute("Img_path_");
    m_convertInfo->strResolution = record.attribute("Resolutin_");
    m_convertInfo->strTime = record.attribute("Time_");
    m_convertInfo->strSize = record.attribute("Size_");
    m_convertInfo->strExtend = record.attribute("Extend_");
    m_convertInfo->strArtist = record.attribute("Artist_");
    m_convertInfo->strFormat = record.attribute("Format");
    return m_convertInfo;
}

QualitySet* QVideoSettingXml::GetDefaultFormat(QString formatId)
{
    delete m_defaultQualitySet;
    // The slot is filled before the lookups, so after a null return it holds an unused default
    // object that the next call deletes.
    m_defaultQualitySet = new QualitySet;
    QDomDocument doc;
    if (!openExisting(customFormatFilePath(), doc))
        return nullptr;
    const QDomElement format = childWithAttribute(doc.documentElement(), "Format_ID", formatId);
    if (format.isNull())
        return nullptr;
    // An entry can exist without this child, for instance when only GetQualityType or
    // SetQualityType made it. That counts as no custom format.
    const QDomElement custom = format.firstChildElement();
    if (custom.isNull())
        return nullptr;

    QualitySet* set = m_defaultQualitySet;
    set->bOnlyAudio = custom.attribute("OnlyAudio") == "Y";
    if (!set->bOnlyAudio) {
        set->VEncoder = custom.attribute("V_Encoder").trimmed();
        set->VResolution = custom.attribute("V_Resolution").trimmed();
        set->VFrameRate = custom.attribute("V_FrameRate").trimmed();
        set->VBitRate = custom.attribute("V_BitRate").trimmed();
    }
    set->AEncoder = custom.attribute("A_Encoder").trimmed();
    set->AChannel = custom.attribute("A_Channel").trimmed();
    set->ASampleRate = custom.attribute("A_SampleRate").trimmed();
    set->ABitRate = custom.attribute("A_BitRate").trimmed();
    // toUInt gives 0 for a missing or non-numeric value.
    set->nQuality = custom.attribute("V_A_Quality").toUInt();
    return set;
}

void QVideoSettingXml::SetDefaultFormat(QString formatId, QualitySet* set)
{
    if (!set)
        return;
    const QString file = customFormatFilePath();
    QDomDocument doc;
    if (!openOrCreate(file, doc))
        return;
    QDomElement format = formatEntry(doc, formatId);
    // The choices go into a child of the entry, while "Format_QualityType" sits on the entry
    // itself, so SetDefaultFormat and SetQualityType do not overwrite each other. Video values are
    // written for audio-only sets too, but GetDefaultFormat does not read them back.
    QDomElement custom = format.firstChildElement();
    if (custom.isNull()) {
        custom = doc.createElement("Format_Custom");
        format.appendChild(custom);
    }
    custom.setAttribute("OnlyAudio", yesNo(set->bOnlyAudio));
    custom.setAttribute("V_Encoder", set->VEncoder);
    custom.setAttribute("V_Resolution", set->VResolution);
    custom.setAttribute("V_FrameRate", set->VFrameRate);
    custom.setAttribute("V_BitRate", set->VBitRate);
    custom.setAttribute("A_Encoder", set->AEncoder);
    custom.setAttribute("A_Channel", set->AChannel);
    custom.setAttribute("A_SampleRate", set->ASampleRate);
    custom.setAttribute("A_BitRate", set->ABitRate);
    custom.setAttribute("V_A_Quality", QString::number(set->nQuality));
    SaveXml(file, doc);
}

// Without a file the default is returned and nothing is written. With a file, an unknown format
// gets an entry holding defaultType, so a later call with another default still returns the first
// one: asking with 2 and then with 3 gives 2 both times.
int QVideoSettingXml::GetQualityType(QString formatId, int defaultType)
{
    const QString file = customFormatFilePath();
    QDomDocument doc;
    if (!openExisting(file, doc))
        return defaultType;
    bool created = false;
    QDomElement format = formatEntry(doc, formatId, &created);
    int result = defaultType;
    if (created) {
        format.setAttribute("Format_QualityType", QString::number(defaultType));
    } else {
        const QString stored = format.attribute("Format_QualityType");
        if (!stored.isEmpty())
            result = stored.toInt();
    }
    SaveXml(file, doc);
    return result;
}

void QVideoSettingXml::SetQualityType(QString formatId, int type)
{
    const QString file = customFormatFilePath();
    QDomDocument doc;
    if (!openOrCreate(file, doc))
        return;
    QDomElement format = formatEntry(doc, formatId);
    format.setAttribute("Format_QualityType", QString::number(type));
    SaveXml(file, doc);
}

FormatAllInfo* QVideoSettingXml::GetFormatAllInfo(QString formatId)
{
    // As in the other getters, the earlier result becomes invalid here, even if the call then
    // returns null.
    delete m_formatInfo;
    m_formatInfo = new FormatAllInfo;
    if (formatId.isEmpty())
        return nullptr;
    QDomDocument doc;
    QDomElement entry;
    if (!catalogueEntry(formatId, doc, entry))
        return nullptr;
    const QDomElement values = entry.firstChildElement("ATTRIBUTE_VALUE");
    if (values.isNull())
        return nullptr;

    FormatAllInfo* info = m_formatInfo;
    info->bOnlyAudio = entry.attribute("OnlyAudio") == "Y";
    if (!info->bOnlyAudio) {
        // The list splitter takes std::string in UTF-8, hence the conversion. For audio-only
        // formats the four video lists are left as FormatAllInfo creates them.
        analysisTextInfo(utf8(values.attribute("V_Encoder")), info->VEncoderList);
        analysisTextInfo(utf8(values.attribute("V_Resolution")), info->VResolutionList);
        analysisTextInfo(utf8(values.attribute("V_FrameRate")), " fps", info->VFrameRateList);
        analysisTextInfo(utf8(values.attribute("V_BitRate")), " kbps", info->VBitRateList);
    }
    analysisTextInfo(utf8(values.attribute("A_Encoder")), info->AEncoderList);
    analysisTextInfo(utf8(values.attribute("A_Channel")), info->AChannelList);
    analysisTextInfo(utf8(values.attribute("A_SampleRate")), " HZ", info->ASampleRateList);
    analysisTextInfo(utf8(values.attribute("A_BitRate")), " kbps", info->ABitRateList);
    return info;
}

QualitySet* QVideoSettingXml::GetQuality(QString levelName, QString formatId)
{
    delete m_highQualitySet;
    m_highQualitySet = new QualitySet;
    QDomDocument doc;
    QDomElement entry;
    if (!catalogueEntry(formatId, doc, entry))
        return nullptr;
    // The level name is used as the tag of a child of the catalogue entry, so an unknown level,
    // like an unknown format, ends in the null return below.
    const QDomElement level = entry.firstChildElement(levelName);
    if (level.isNull())
        return nullptr;

    QualitySet* set = m_highQualitySet;
    set->bOnlyAudio = entry.attribute("OnlyAudio") == "Y";
    if (!set->bOnlyAudio) {
        set->VEncoder = level.attribute("V_Encoder").trimmed();
        set->VResolution = level.attribute("V_Resolution").trimmed();
        // addUnit appends the same unit texts that GetFormatAllInfo passes for its lists, so a
        // stored 25 becomes "25 fps" here.
        set->VFrameRate = addUnit(level.attribute("V_FrameRate"), "V_FrameRate");
        set->VBitRate = addUnit(level.attribute("V_BitRate"), "V_BitRate");
    }
    set->AEncoder = level.attribute("A_Encoder").trimmed();
    set->AChannel = level.attribute("A_Channel").trimmed();
    set->ASampleRate = addUnit(level.attribute("A_SampleRate"), "A_SampleRate");
    set->ABitRate = addUnit(level.attribute("A_BitRate"), "A_BitRate");
    return set;
}

FileFormatInfo* QVideoSettingXml::GetFormatInfo(QString formatId)
{
    delete m_fileFormatInfo;
    m_fileFormatInfo = new FileFormatInfo;
    if (formatId.isEmpty())
        return nullptr;
    QDomDocument doc;
    QDomElement entry;
    if (!catalogueEntry(formatId, doc, entry))
        return nullptr;
    const QDomElement format = entry.firstChildElement("VIDIO_FOMAT_INFO");
    if (format.isNull())
        return nullptr;
    m_fileFormatInfo->fileFormat = format.attribute("V_Format");
    m_fileFormatInfo->fileExtend = format.attribute("V_Extend");
    return m_fileFormatInfo;
}

void QVideoSettingXml::analysisTextInfo(std::string text, std::vector<std::string>& out)
{
    analysisTextInfo(text, std::string(), out);
}

void QVideoSettingXml::analysisTextInfo(std::string text, std::string unit, std::vector<std::string>& out)
{
    // The profile reader splits the same way but appends to what is there.
    out.clear();
    QPlistRead::analysisTextInfo(text, unit, out);
}

// Examples: "0" gives "Auto" for any key, " 128 " with "A_BitRate" gives "128 kbps", and
// "Original" stays without a unit.
QString QVideoSettingXml::addUnit(QString value, QString key)
{
    const QString trimmed = value.trimmed();
    if (trimmed == "0")
        return QStringLiteral("Auto");
    if (trimmed == "Original" || trimmed == "Auto")
        return trimmed;
    return trimmed + catalogueUnitFor(key);
}

QStringList QVideoSettingXml::GetLanguage(QString path)
{
    QStringList names;
    QDomDocument doc;
    // Testing for the file first means that a missing one gives an empty list without the log line
    // readResourceFile would write.
    if (!QFileInfo::exists(path) || !readResourceFile(path, doc))
        return names;
    const QDomElement root = doc.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling())
        names << node.toElement().attribute("Language_Name");
    return names;
}

QPair<QString, QString> QVideoSettingXml::GetLanguageFile(QString path, QString name)
{
    QPair<QString, QString> result;
    QDomDocument doc;
    if (!QFileInfo::exists(path) || !readResourceFile(path, doc))
        return result;
    const QDomElement root = doc.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        // The loop does not stop at a match, so if a name occurs twice the last entry decides. An
        // unknown name leaves both texts empty.
        if (element.attribute("Language_Name") == name) {
            result.first = element.attribute("Language_File");
            result.second = element.attribute("Language_Type");
        }
    }
    return result;
}

std::string& QVideoSettingXml::trim(std::string& text)
{
    // The leading :: is required: inside the class, plain trim would name this method and call
    // itself without end. The result is the caller's own string, changed in place.
    return ::trim(text);
}
