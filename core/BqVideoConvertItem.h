#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <string>

#include "common/AttributeSetting.h"
#include "common/convertedInfo.h"
#include "core/AudioTrackInfo.h"
#include "core/EVAudioTrack.h"
#include "core/EVSubtitleTrack.h"
#include "core/QConvertState.h"
#include "core/SplitSegment.h"
#include "core/Split_Info.h"
#include "core/SubtitleTrackInfo.h"
#include "core/VEEditConfig.h"
#include "core/VideoTrackInfo.h"
#include "core/subltItemInfo.h"

class CAVEncodeParam;

// One entry of the conversion list: a media file, or one title of a disc.
// The list rows, the drivers and the editor read the members directly.
class BqVideoConvertItem : public QObject
{
    Q_OBJECT

public:
    explicit BqVideoConvertItem(QObject* parent = nullptr);
    ~BqVideoConvertItem() override;

    // Probing (opens its own information handle, or uses the caller's).
    bool setVideoPath(QString* path, int programIndex, bool disc);
    bool setVideoPathAndInfo(QString* path, void* info, int programIndex, bool disc);
    static QString GetProgramNameEx_Info(void* info, unsigned programIndex);
    void updateCoverInfo(const void* coverValue);
    void setCoverInfo(void* info);
    // The largest cover anything draws is the list row's 76 x 55 thumbnail,
    // at the screens' pixel ratio; a cover is kept at the smallest size that
    // fills that box in pixels (the row crops it to the box), never
    // enlarged, its long side capped. An invalid size for an empty one.
    static constexpr int kCoverBoxWidth = 76;
    static constexpr int kCoverBoxHeight = 55;
    static QSize coverSize(QSize source, double pixelRatio);
    static QSize coverSize(QSize source) { return coverSize(source, coverPixelRatio()); }
    // The list sets it from its screens before it imports (between 1 and 4;
    // 2 until then). Read on the import's threads.
    static void setCoverPixelRatio(double ratio);
    static double coverPixelRatio();
    // With a cover: names path as its thumbnail file (m_strThumbPath) and,
    // when no file is there, writes the cover there as JPEG, whole or not at
    // all. The import's worker calls it, so that no encoding waits on the GUI
    // thread. True when the file is there.
    bool storeThumbnail(const QString& path);
    void getAudioList(void* info, QStringList& list);
    void getSubltList(void* info, QList<subltItemInfo*>& list, const QString& sourcePath);
    void getMediaTrackInfo(void* info);
    static QList<SubtitleTrackInfo*> getOutSubtitleInfo(const QString& sourcePath);
    static EVSubtitleTrack fromSubtitleTrackInfo(const SubtitleTrackInfo& track);
    static EVAudioTrack fromAudioTrackInfo(const AudioTrackInfo& track);
    bool setVideoConvertItem(const BqVideoConvertItem* other, int index);
    void setDefaultEditConfig();

    // Segments.
    void SetDefaultSplitInfo();
    void RefreshSplitSet();
    // The trimmed range segments divide; lastEnd is the last segment's end
    // (0: the source's end).
    void trimmedRange(uint64_t& from, uint64_t& to, uint64_t& lastEnd) const;
    void EverySplit();
    void IntoSplit();
    void ChaptersSplit();
    int splitCount() const { return m_splitList.size(); }

    void setIndex(int index) { m_nIndex = index; }
    int Index() const { return m_nIndex; }
    void setConvertState(QConvertState state) { m_convertState = state; }
    QConvertState getConvertState() const { return m_convertState; }
    // The last failure as the converter gave it (see IAVConverter::failure)
    // and, from it and the files, a sentence for the user.
    void setFailure(int error, uint64_t position);
    QString failureReason() const;
    // Whether a file can be made in the folder: tried, not read from the
    // mode bits (root passes those on a read-only or virtual file system).
    static bool canWriteFolder(const QString& folder);
    // Whether the output under these settings carries pictures.
    bool hasOutputPicture(const AttributeSetting& setting) const;

    // Output naming.
    QString getFilePath() const { return m_strFilePath; }
    QString getOutputPath() const { return m_strOutputPath; }
    QString getValidOutputName();
    QString getConverOutputDir();
    QString getConverPath();
    void removeOutPutDir();
    static void clearOutputFileList();
    // Text from outside the user's typing made safe as a file-name part:
    // no separators or control characters, no leading dots, at most 200 bytes.
    static QString sanitizedStem(const QString& text);

    QString getOutFormat(AttributeSetting* setting) const;
    QString getOutExtentName(AttributeSetting* setting) const;
    int getVideoWidth() const;
    int getVideoHeight() const;
    int getVideoWidth(AttributeSetting setting) const;
    int getVideoHeight(AttributeSetting setting) const;
    void setEditConfigBLossless(AttributeSetting* setting);
    void setEditConfigFormat(AttributeSetting* setting);

    void getEncodeParam(CAVEncodeParam* param);
    uint64_t getConvertedDuration() const;
    QString getConvertedTime() const;
    static QString converterTimer(unsigned long long time);
    void getConvertedInfo(convertedInfo& info);

public slots:
    void setSplitInfo(Split_Info info);
    void resetTrackData();

public:
    int m_nCurSplitIndex = 0;
    QString m_strFormatName; // container of the source
    QString m_strExtension;  // extension shown for the source and kept by "Original"
    QString m_strFilePath = QStringLiteral("");
    QString m_strFileName = QStringLiteral("");
    QString m_strOutputName = QStringLiteral("");
    QString m_strThumbPath = QStringLiteral("");
    QString m_strOutputDir = QStringLiteral("");
    QString m_strOutputPath = QStringLiteral("");
    int m_nVideoWidth = 0;
    int m_nVideoHeight = 0;
    bool m_bHasVideo = true;
    bool m_bHasAudio = true;
    // The cover, at most the size coverSize gives (the list's thumbnail),
    // opaque ones without an alpha byte; no other form of it is kept.
    QImage* m_pCoverImage = nullptr;
    bool m_bDisc = false;
    int m_nProgramIndex = 0;
    uint64_t m_nTrimStart = 0;
    uint64_t m_nTrimEnd = 0;
    uint64_t m_nDuration = 0;
    bool m_bCopied = false;
    QList<subltItemInfo*> m_subltList;
    QStringList m_audioList;
    QList<SplitSegment*> m_splitList;
    std::string m_strArtist; // artist of the history record
    Split_Info m_splitInfo;
    QList<SubtitleTrackInfo*> m_subtitleTracks;
    QList<AudioTrackInfo*> m_audioTracks;
    QList<VideoTrackInfo*> m_videoTracks;
    VEEditConfig m_editConfig;
    int m_nIndex = -1;
    QConvertState m_convertState = QConvertState_Idle;
    int m_nFailure = 0;
    uint64_t m_nFailurePosition = 0;

    // Every output path handed out since start-up.
    static QStringList m_sOutputFileList;

private:
    // The steps of a probe, in order.
    void takeSource(const QString& path, int programIndex, bool disc);
    static QString brandOf(void* info, const QByteArray& majorBrand);
    void readNames(void* info, const QString& brand);
    void readFormatName(void* info, const QByteArray& majorBrand);
    void readPicture(void* info);
    void resetSplitInfo(void* info);
    void readStreamLists(void* info);
    void fillEditConfig(void* info);
    bool takeCover(const unsigned char* data, int size);

    static QString converterFolder();
    void appendSegment(uint64_t start, uint64_t end);
    void appendSegments(const QVector<SplitSegment>& segments);
    void clearSegments();
    void clearTracks();
};
