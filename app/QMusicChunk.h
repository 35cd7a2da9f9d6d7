/*
 * Holds one media record as plain values behind setters and getters, with no checking, conversion
 * or notification. Texts go in and come out as copies, so changing a returned string leaves the
 * record as it was. The image text and image length override virtual methods of the base, so code
 * that knows the record only as an IBaseChunk reaches the values kept here. No setter touches a
 * second field: values that belong together have to be set together.
 */
#pragma once

#include "toolkit_b/table/IBaseChunk.h"

#include <QtGlobal>

#include <string>

// One history row: a general media record the table framework can hold.
// The history fills the file, title, time, resolution, format and size;
// everything else keeps its default. Texts are UTF-8.
class QMusicChunk : public IBaseChunk
{
public:
    QMusicChunk();
    // The base destructor is virtual, so deleting a record through an IBaseChunk pointer also
    // frees the strings held here.
    ~QMusicChunk() override;

    // The size is kept as text and handed back as given; a caller that wants to compare or add
    // sizes has to parse it.
    void SetFileSize(std::string v) { m_fileSize = v; }
    std::string GetFileSize() { return m_fileSize; }
    void setFileSuffix(std::string v) { m_fileSuffix = v; }
    std::string GetFileSuffix() { return m_fileSuffix; }
    void SetFileName(std::string v) { m_fileName = v; }
    std::string GetFileName() { return m_fileName; }
    // Changing the path leaves the name, the suffix and the path's MD5 text as they were, so a
    // caller that moves a record to another file sets those as well.
    void SetFilePath(std::string v) { m_filePath = v; }
    std::string GetFilePath() { return m_filePath; }
    void SetPlayListName(std::string v) { m_playListName = v; }
    std::string GetPlayListName() { return m_playListName; }
    void SetCreateTime(std::string v) { m_createTime = v; }
    std::string GetCreateTime() { return m_createTime; }
    void SetTrackID(std::string v) { m_trackId = v; }
    std::string GetTrackID() { return m_trackId; }
    void setArtist(std::string v) { m_artist = v; }
    std::string GetArtist() { return m_artist; }
    void setAlbum(std::string v) { m_album = v; }
    std::string GetAlbum() { return m_album; }
    void setAlbumArtist(std::string v) { m_albumArtist = v; }
    std::string getAlbumArtist() { return m_albumArtist; }
    void setComposer(std::string v) { m_composer = v; }
    std::string getComposer() { return m_composer; }
    void setComments(std::string v) { m_comments = v; }
    std::string getComments() { return m_comments; }
    void setGrouping(std::string v) { m_grouping = v; }
    std::string getGrouping() { return m_grouping; }
    void setGenre(std::string v) { m_genre = v; }
    std::string GetGenre() { return m_genre; }
    // The image text is the record's own, not the base's.
    void setImage(std::string v) override { m_image = v; }
    // An override, so a call through the base gives the same text that setImage stored here.
    std::string GetImage() override { return m_image; }
    void SetYear(std::string v) { m_year = v; }
    std::string GetYear() { return m_year; }
    // This text and the numeric track number further down are separate fields; setting one does
    // not fill the other.
    void SetTrack(std::string v) { m_track = v; }
    std::string GetTrack() { return m_track; }
    void SetLyrics(std::string v) { m_lyrics = v; }
    std::string GetLyrics() { return m_lyrics; }
    void setPlayTime(std::string v) { m_playTime = v; }
    std::string getPlayTime() { return m_playTime; }
    void SetPathMd5(std::string v) { m_pathMd5 = v; }
    std::string GetPathMd5() { return m_pathMd5; }
    void setSeason(std::string v) { m_season = v; }
    std::string getSeason() { return m_season; }
    void setCover(std::string v) { m_cover = v; }
    std::string getCover() { return m_cover; }
    void SetResolution(std::string v) { m_resolution = v; }
    std::string getResolution() { return m_resolution; }
    void SetFormat(std::string v) { m_format = v; }
    std::string getFormat() { return m_format; }
    void setTrackNumber(quint32 v) { m_trackNumber = v; }
    quint32 getTrackNumber() { return m_trackNumber; }
    void setTrackCount(quint32 v) { m_trackCount = v; }
    quint32 getTrackCount() { return m_trackCount; }
    void setDiscNumber(quint32 v) { m_discNumber = v; }
    quint32 getDiscNumber() { return m_discNumber; }
    void setDiscCount(quint32 v) { m_discCount = v; }
    quint32 getDiscCount() { return m_discCount; }
    void setItemImage(std::string v) { m_itemImage = v; }
    std::string getItemImage() { return m_itemImage; }
    void setDrmProtected(bool v) { m_drmProtected = v; }
    bool getDrmProtected() { return m_drmProtected; }
    void SetIdentifyState(bool v) { m_identifyState = v; }
    bool getIdentifyState() { return m_identifyState; }
    // The length is whatever the caller gives; it is not measured from the image text, and
    // setImage does not reset it.
    void SetImageLen(int v) override { m_imageLen = v; }
    int GetImageLen() override { return m_imageLen; }
    void SetAudioTime(quint64 v) { m_audioTime = v; }
    quint64 GetAudioTime() { return m_audioTime; }

    // Whether a file exists at the file path (read as UTF-8).
    bool getFileIsExist();

private:
    // Strings start empty, so an unset text and one set to "" look the same to a reader.
    std::string m_fileSize;
    std::string m_fileSuffix;
    std::string m_fileName;
    std::string m_filePath;
    std::string m_playListName;
    std::string m_createTime;
    std::string m_trackId;
    std::string m_artist;
    std::string m_album;
    std::string m_albumArtist;
    std::string m_composer;
    std::string m_comments;
    std::string m_grouping;
    std::string m_genre;
    std::string m_image;
    std::string m_year;
    std::string m_track;
    std::string m_lyrics;
    std::string m_playTime;
    std::string m_pathMd5;
    std::string m_season;
    std::string m_cover;
    std::string m_resolution;
    std::string m_format;
    // Plain numbers have no constructor to clear them, so the initialisers here are what keeps a
    // new record from holding random values.
    quint32 m_trackNumber = 0;
    quint32 m_trackCount = 0;
    quint32 m_discNumber = 0;
    quint32 m_discCount = 0;
    std::string m_itemImage;
    bool m_drmProtected = false;
    bool m_identifyState = false;
    int m_imageLen = 0;
    // Starts at the largest 64-bit value, 18446744073709551615, not 0, so a new record differs
    // from one whose time was set to zero. Check for it before doing sums: adding 1 wraps to 0.
    quint64 m_audioTime = ~quint64(0);
};
