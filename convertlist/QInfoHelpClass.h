#pragma once

#include <QString>

// What the disc check found: the codec library's format name of a disc
// source ("DVD", "Bluray", "ACD" or another text; null when it gives none).
struct DVDCheckedInfo
{
    QString format;
};

// Questions about a path that keep nothing open: each call creates its own
// information handle and releases it before it returns, so any thread may ask.
class QInfoHelpClass
{
public:
    QInfoHelpClass() = default;

    // True when the path is a disc source; the record, when given, then
    // receives the format name. A plain file leaves the record untouched.
    static bool IsDVDCheckedFile(QString path, DVDCheckedInfo* info = nullptr);
    // Program count of the source (opened as a disc when disc is set); 0
    // when it does not open.
    static int GetMediaPrograms(QString path, bool disc);
    // Title name of one program of the source; empty when it does not open.
    static QString GetProgramNameEx(QString path, unsigned int programIndex, bool disc);
    // Title name of one program of an open handle; the list items name their
    // titles by the same rule.
    static QString GetProgramNameEx_Info(void* info, unsigned int programIndex);
};
