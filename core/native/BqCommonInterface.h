#pragma once

#include <QString>
#include <string>

// Operating-system services: reveal a file, sleep and shut down after all
// jobs, the system version, the information property list, update checks,
// a writable-folder test, clocks and the stay-on-top level.
class BqCommonInterface
{
public:
    BqCommonInterface() { }

    // The power and reveal requests return whether the desktop accepted
    // them; the reason of a refusal goes to the debug stream and *error.
    static bool showFileInFolder(std::string path, QString* error = nullptr);
    // "//" and "\" become "/" before the file manager sees the path.
    static QString revealPath(const std::string& path);
    static bool shutdownComputer(QString* error = nullptr);
    static bool sleepComputer(QString* error = nullptr);

    // UTF-32 in the machine's byte order, zero-terminated; null for invalid
    // UTF-8. The buffer belongs to this thread's small pool of recent results
    // and stays valid for the next 31 calls on the same thread.
    static const char32_t* ConvertCharToUtft32(const char* utf8);
    static QString charToQString(std::string& text);

    static bool checkForUpdate(QString* message = nullptr);
    static void setAutoCheckUpdate(bool on);

    static QString SystemVersionInfo();
    static void SystemVersionInfoValue(unsigned& major, unsigned& minor, unsigned& bugfix);
    // The packed version word of older systems (0x1039 gives 10.3.9); words
    // from 0x1040 on carry no packed numbers and give false.
    static bool decodeVersionWord(unsigned word, unsigned& major, unsigned& minor, unsigned& bugfix);

    static QString getAppInfoFile();
    static bool isNeedInitInfoFile();
    static bool isNeedInitInfoFile(const QString& path);
    static void InitInfoToFile(std::string path);
    static QString getAppVersion();

    static bool isWritableDir(QString dir);

    static unsigned long long getSystemTime();
    static unsigned long long getDateTime();
    static void Sleep(long long us);

    // The core links no widgets: pass the widget's native window (its
    // QWindow, windowHandle()); anything else is left alone.
    static void setWindowTopHint(void* widget);
};
