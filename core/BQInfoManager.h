#pragma once

#include "core/VEAudioTagInfo.h"
#include "core/VEChapterItem.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class BQInfoClass;

// Answers what the editor asks of one source: a thumbnail, the chapter list
// with display labels, the audio tags; and writes tags back.
class BQInfoManager : public QObject
{
    Q_OBJECT
public:
    explicit BQInfoManager(QObject* parent = nullptr);

    void createrPlayer();
    bool setMediaFile(QString path, unsigned programIndex, bool disc);
    bool setPlayer(void* playerHandle);
    BQInfoClass* getInfoClass() const { return m_info; }

    QImage getThumbnail(int size);
    static QImage scaleImage(const QImage& image, int size);
    static QImage scaleImageFromChar(const char* data, unsigned length, int size);
    static QImage scaleImageFromUChar(const unsigned char* data, unsigned length, int size);

    QList<VEChapterItem> getChapterInfo();
    static QString timeToString(uint64_t time);

    VEAudioTagInfo getAudioTagInfo();
    // 0 when the tags were written; non-zero when the file could not be
    // opened or written (the file is then unchanged).
    int setAudioTag(const VEAudioTagInfo& tags);
    int setAudioTag(const VEAudioTagInfo& tags, QString path);

private:
    BQInfoClass* m_info = nullptr;
    QString m_mediaPath;
};
