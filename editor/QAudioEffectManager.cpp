/*
 * Loads the effect catalogue once in either constructor and owns its entries until destruction, so
 * pointers handed out by the getters must not be used after the manager is gone.
 */
#include "editor/QAudioEffectManager.h"

#include "editor/QFrameChunk.h"
#include "editor/QReadFrameXML.h"

#include "common/QIAnyUtil.h"

QAudioEffectManager::QAudioEffectManager(QObject* parent)
    : QObject(parent)
{
    readData(QIAnyUtil::getResourcePath() + "/AudioEffects/");
}

QAudioEffectManager::QAudioEffectManager(const QString& folder, QObject* parent)
    : QObject(parent)
{
    readData(folder);
}

QAudioEffectManager::~QAudioEffectManager()
{
    qDeleteAll(m_list);
}

void QAudioEffectManager::readData(const QString& folder)
{
    m_list = QReadFrameXML::readCatalogue(folder);
}
