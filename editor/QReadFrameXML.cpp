/*
 * Turns catalogue XML files into QFrameChunk objects. Parsing goes through isValidFile, which logs
 * a failure and returns false, so that its callers here fall back to 0 or null. readCatalogue
 * walks a folder tree, passes the sorted paths to readFrameChunk and gathers what parsed. No state
 * is shared between calls, and the chunks belong to the caller.
 */
#include "editor/QReadFrameXML.h"

#include "editor/QFrameChunk.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Gives 0 for a file that does not parse, for a missing attribute and for text that is no integer,
// so a caller cannot tell these from a real 0.
int rootInteger(const QString& path, const char* attribute)
{
    QDomDocument doc;
    if (!QReadFrameXML::isValidFile(path, doc))
        return 0;
    return doc.documentElement().attribute(attribute).toInt();
}

} // namespace

bool QReadFrameXML::isValidFile(QString path, QDomDocument& doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "catalogue: cannot read" << path;
        return false;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(&file, &message, &line, &column)) {
        qWarning().noquote()
            << QString("catalogue: skipping %1 (line %2, column %3: %4)").arg(path).arg(line).arg(column).arg(message);
        return false;
    }
    return true;
}

int QReadFrameXML::getVersionId(QString path)
{
    return rootInteger(path, "Version");
}

int QReadFrameXML::getAPPMinVersion(QString path)
{
    return rootInteger(path, "APPMinVersion");
}

QFrameChunk* QReadFrameXML::readFrameChunk(QString path)
{
    // A missing file returns null here without the warning that isValidFile would log.
    if (!QFileInfo(path).isFile())
        return nullptr;
    QDomDocument doc;
    if (!isValidFile(path, doc))
        return nullptr;

    const QDomElement root = doc.documentElement();
    // Allocated after parsing has succeeded, so the early returns have nothing to free.
    QFrameChunk* chunk = new QFrameChunk;
    chunk->m_APPMinVersion = root.attribute("APPMinVersion").toInt();
    chunk->m_Version = root.attribute("Version").toInt();
    chunk->m_strThumbnail = root.attribute("Thumbnail");
    chunk->m_strName = root.attribute("Name");

    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == "FrameInfo") {
            chunk->m_strFrameName = child.attribute("Name");
            // A second FrameInfo element replaces the items of the first instead of adding to
            // them.
            chunk->m_frameInfoList.clear();
            for (QDomElement e = child.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                FrameInfoItem item;
                item.m_strFileName = e.attribute("FileName");
                item.m_nHeight = e.attribute("Height").toInt();
                item.m_nWidth = e.attribute("Width").toInt();
                item.m_nType = e.attribute("Type").toInt();
                chunk->m_frameInfoList.append(item);
            }
        } else if (tag == "EQ") {
            for (QDomElement e = child.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
                chunk->m_eqMap.insert(e.attribute("hz").toDouble(), e.attribute("db").toDouble());
        } else if (tag == "Rate") {
            const QString value = child.attribute("Value");
            // A missing or empty Value leaves the rate that QFrameChunk starts with; text that is
            // no integer gives 0.
            if (!value.isEmpty())
                chunk->m_nRate = value.toInt();
        }
    }
    return chunk;
}

QList<QFrameChunk*> QReadFrameXML::readCatalogue(const QString& folder)
{
    QList<QFrameChunk*> list;
    if (!QDir(folder).exists())
        return list;
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains("config.xml"))
            files.append(path);
    }
    // QDirIterator promises no order, so the paths are sorted before the entries get their index.
    std::sort(files.begin(), files.end());
    for (const QString& path : files) {
        QFrameChunk* chunk = readFrameChunk(path);
        // A broken entry is left out and the rest still load.
        if (!chunk)
            continue;
        chunk->m_strPath = QFileInfo(path).absolutePath();
        list.append(chunk);
    }
    return list;
}
