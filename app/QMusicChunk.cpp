/*
 * Asks the disk at each call, so the answer follows later deletions.
 */
#include "app/QMusicChunk.h"

#include <QFile>
#include <QString>

QMusicChunk::QMusicChunk()
    : IBaseChunk(false)
{
}

QMusicChunk::~QMusicChunk() = default;

bool QMusicChunk::getFileIsExist()
{
    return QFile::exists(QString::fromUtf8(m_filePath.c_str()));
}
