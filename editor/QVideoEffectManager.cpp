/*
 * Fills the effect list from a folder during construction and deletes its entries on destruction,
 * so pointers handed out by the getters end with the manager.
 */
#include "editor/QVideoEffectManager.h"

#include "editor/QFrameChunk.h"
#include "editor/QReadFrameXML.h"

#include "common/QIAnyUtil.h"

QVideoEffectManager::QVideoEffectManager(QObject* parent)
    : QObject(parent)
{
    readData(QIAnyUtil::getResourcePath() + "/VideoEffects/");
}

QVideoEffectManager::QVideoEffectManager(const QString& folder, QObject* parent)
    : QObject(parent)
{
    readData(folder);
}

QVideoEffectManager::~QVideoEffectManager()
{
    qDeleteAll(m_list);
}

void QVideoEffectManager::readData(const QString& folder)
{
    m_list = QReadFrameXML::readCatalogue(folder);
}
