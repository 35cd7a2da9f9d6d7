#pragma once

#include <QString>

// The history record of one converted file, as kept in "VideoConverted.xml".
struct convertedInfo
{
    QString strImgPath;        // "Img_path_"
    QString strConvertedPath;  // "Converted_path_" on the item element
    QString strPreferencePath; // "preferencePath_"
    QString strResolution;     // "Resolutin_"
    QString strTime;           // "Time_"
    QString strSize;           // "Size_"
    QString strExtend;         // "Extend_"
    QString strTitle;          // "Title_"
    QString strArtist;         // "Artist_"
    QString strAlbum;          // "Album_"
    QString strGenre;          // "Genre_"
    bool bVideoFile = false;   // "Video_file"
    bool bNewFile = false;     // "New_file"
    QString strSeason;         // "Season_"
    QString strYear;           // "Year"
    QString strFormat;         // "Format"
    QString strCreateTime;     // "Create_time_"
};
