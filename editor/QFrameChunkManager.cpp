/*
 * Loads a catalogue once per object, from either constructor, and owns the entries, so the
 * pointers handed out by the getters end with the manager.
 */
#include "editor/QFrameChunkManager.h"

#include "editor/QFrameChunk.h"
#include "editor/QReadFrameXML.h"

#include "common/QIAnyUtil.h"

QFrameChunkManager::QFrameChunkManager(QObject* parent)
    : QObject(parent)
{
    readData(QIAnyUtil::getResourcePath() + "/VideoFrames/");
}

QFrameChunkManager::QFrameChunkManager(const QString& folder, QObject* parent)
    : QObject(parent)
{
    readData(folder);
}

QFrameChunkManager::~QFrameChunkManager()
{
    qDeleteAll(m_list);
}

void QFrameChunkManager::readData(const QString& folder)
{
    m_list = QReadFrameXML::readCatalogue(folder);
}
