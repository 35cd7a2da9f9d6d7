/*
 * Forwards desktop, power and update requests to their services, and reads the system version, the
 * clocks and the application's property list. The methods are static and keep no object state;
 * what lasts between calls is a per-thread pool of converted strings. For the property list, each
 * use parses the file afresh through a small owning wrapper: the short version string marks a list
 * as filled in, InitInfoToFile writes the entries when that mark is absent, and getAppVersion
 * reads it back with a built-in fallback.
 */
#include "core/native/BqCommonInterface.h"

#include "common/QIAnyUtil.h"
#include "platform/desktop/DesktopActions.h"
#include "platform/update/UpdateService.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QSysInfo>
#include <QWindow>

#include <plist/plist.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

// Doubles as the "already filled in" mark: while it is empty or absent, InitInfoToFile writes its
// entries.
const char* const kShortVersionKey = "CFBundleShortVersionString";

// Owns a parsed property list; null when the file is missing or unreadable.
struct PlistDoc
{
    // Either null or a dictionary, since the constructor frees a root of another type; string()
    // and set() rely on this.
    plist_t root = nullptr;
    // Remembers the format that was read, so that save() writes the list back in the same one.
    bool binary = false;
    explicit PlistDoc(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray data = file.readAll();
        if (data.isEmpty())
            return;
        binary = plist_is_binary(data.constData(), uint32_t(data.size()));
        plist_from_memory(data.constData(), uint32_t(data.size()), &root);
        if (root && plist_get_node_type(root) != PLIST_DICT) {
            plist_free(root);
            root = nullptr;
        }
    }
    // Frees the whole tree, including nodes added by set().
    ~PlistDoc()
    {
        if (root)
            plist_free(root);
    }
    // Gives an empty string alike for no list, no such key and a value that is not a string.
    QString string(const char* key) const
    {
        plist_t node = root ? plist_dict_get_item(root, key) : nullptr;
        if (!node || plist_get_node_type(node) != PLIST_STRING)
            return QString();
        char* value = nullptr;
        // The library hands out an allocated copy, which has to be freed here once the QString
        // holds the text.
        plist_get_string_val(node, &value);
        const QString text = QString::fromUtf8(value ? value : "");
        free(value);
        return text;
    }
    // Needs a non-null root, so callers check it first. The dictionary takes ownership of the new
    // node, and an existing value under the key is replaced.
    void set(const char* key, const QString& value)
    {
        plist_dict_set_item(root, key, plist_new_string(value.toUtf8().constData()));
    }
    bool save(const QString& path) const
    {
        char* out = nullptr;
        uint32_t length = 0;
        if (binary)
            plist_to_bin(root, &out, &length);
        else
            plist_to_xml(root, &out, &length);
        if (!out)
            return false;
        // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed or
        // short write leaves the old list intact.
        QSaveFile file(path);
        bool ok = file.open(QIODevice::WriteOnly) && file.write(out, length) == qint64(length);
        ok = ok && file.commit();
        // The buffer came from the library and goes back through the call that matches its format,
        // whether or not the write worked.
        if (binary)
            plist_to_bin_free(out);
        else
            plist_to_xml_free(out);
        return ok;
    }
};

void logRefusal(const char* what, const QString& reason)
{
    qDebug("BqCommonInterface::%s: %s", what, qPrintable(reason));
}

} // namespace

QString BqCommonInterface::revealPath(const std::string& path)
{
    QString text = QString::fromUtf8(path.c_str());
    text.replace("//", "/");
    text.replace("\\", "/");
    return text;
}

bool BqCommonInterface::showFileInFolder(std::string path, QString* error)
{
    const QString text = revealPath(path);
    QString reason;
    const bool ok = DesktopActions::revealFile(text, &reason);
    if (!ok)
        logRefusal("showFileInFolder", reason);
    // Written on success as well, so text left in *error by an earlier call does not survive.
    if (error)
        *error = reason;
    return ok;
}

bool BqCommonInterface::shutdownComputer(QString* error)
{
    QString reason;
    const bool ok = DesktopActions::powerOff(&reason);
    if (!ok)
        logRefusal("shutdownComputer", reason);
    if (error)
        *error = reason;
    return ok;
}

bool BqCommonInterface::sleepComputer(QString* error)
{
    QString reason;
    const bool ok = DesktopActions::suspend(&reason);
    if (!ok)
        logRefusal("sleepComputer", reason);
    if (error)
        *error = reason;
    return ok;
}

const char32_t* BqCommonInterface::ConvertCharToUtft32(const char* utf8)
{
    if (!utf8)
        return nullptr;
    const QByteArray bytes(utf8);
    const QString text = QString::fromUtf8(bytes);
    // fromUtf8 replaces bad sequences; a round trip that differs means the
    // input was not valid UTF-8.
    if (text.toUtf8() != bytes)
        return nullptr;
    thread_local std::array<std::u32string, 32> pool;
    thread_local size_t next = 0;
    // A result reuses the string of the call 32 successes earlier: results 1 and 33 share slot 0.
    // Rejected input returns before this point and uses up no slot.
    std::u32string& slot = pool[next];
    next = (next + 1) % pool.size();
    const QVector<uint> ucs4 = text.toUcs4();
    slot.assign(ucs4.begin(), ucs4.end());
    return slot.c_str();
}

QString BqCommonInterface::charToQString(std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

bool BqCommonInterface::checkForUpdate(QString* message)
{
    return UpdateService::checkNow(message);
}

void BqCommonInterface::setAutoCheckUpdate(bool on)
{
    UpdateService::setAutomaticChecks(on);
}

QString BqCommonInterface::SystemVersionInfo()
{
    const QString name = QSysInfo::prettyProductName();
    if (name.isEmpty() || name == "unknown")
        return QStringLiteral("Unkown");
    return QStringLiteral("%1 (kernel %2)").arg(name, QSysInfo::kernelVersion());
}

void BqCommonInterface::SystemVersionInfoValue(unsigned& major, unsigned& minor, unsigned& bugfix)
{
    const QStringList parts = QSysInfo::productVersion().split('.');
    bool ok = false;
    const unsigned first = parts.value(0).toUInt(&ok);
    // Without a leading number the three outputs keep the caller's values, so the caller should
    // set them beforehand.
    if (!ok)
        return;
    major = first;
    // A missing or non-numeric part becomes 0: "22.04" gives 22, 4, 0.
    minor = parts.value(1).toUInt();
    bugfix = parts.value(2).toUInt();
}

bool BqCommonInterface::decodeVersionWord(unsigned word, unsigned& major, unsigned& minor, unsigned& bugfix)
{
    // 4159 is 0x103F, the last word accepted; the outputs stay untouched above it.
    if (word > 4159)
        return false;
    // The digits are packed one to four bits, with the major number taking two of them: 0x1028
    // gives 1 * 10 + 0 = 10, then 2 and 8.
    major = ((word >> 12) & 15) * 10 + ((word >> 8) & 15);
    minor = (word >> 4) & 15;
    bugfix = word & 15;
    return true;
}

QString BqCommonInterface::getAppInfoFile()
{
    // Joined without a separator, so this counts on the folder path ending in one.
    return QIAnyUtil::getApplicationDirPath() + "Info.plist";
}

bool BqCommonInterface::isNeedInitInfoFile()
{
    return isNeedInitInfoFile(getAppInfoFile());
}

bool BqCommonInterface::isNeedInitInfoFile(const QString& path)
{
    // Also true when the file is missing or cannot be parsed, which is why InitInfoToFile checks
    // the root again.
    return PlistDoc(path).string(kShortVersionKey).isEmpty();
}

void BqCommonInterface::InitInfoToFile(std::string path)
{
    const QString file = QString::fromUtf8(path.c_str());
    // A list that already has a short version is not touched, so repeated calls write once.
    if (!isNeedInitInfoFile(file))
        return;
    PlistDoc doc(file);
    // An unreadable list is left as it is.
    if (!doc.root)
        return;
    doc.set("CFBundleVersion", "3.0.0.13");
    doc.set(kShortVersionKey, "3.0.0");
    doc.set(UpdateService::feedAddressKey(), UpdateService::feedAddress("10001", "3.0.0.13"));
    doc.set("CFBundleDisplayName", "Veltrano Video Converter");
    // remove(' ') acts on the finished text, taking out the spaces inside the name and the one
    // before the empty third part.
    doc.set("CFBundleIdentifier", QString("com.%1.%2 %3").arg("Veltrano", "Veltrano Video Converter", "").remove(' '));
    doc.set(UpdateService::publicKeyFileKey(), UpdateService::publicKeyFile());
    plist_dict_set_item(doc.root, UpdateService::systemProfilingKey(), plist_new_bool(1));
    if (!doc.save(file))
        qDebug("BqCommonInterface::InitInfoToFile: cannot write %s", qPrintable(file));
}

QString BqCommonInterface::getAppVersion()
{
    const QString version = PlistDoc(getAppInfoFile()).string(kShortVersionKey);
    return version.isEmpty() ? QStringLiteral("3.0.0") : version;
}

// Tests by creating a file rather than reading permissions. The folder is joined directly to the
// file name, so dir must end in a slash for the probe to land inside it.
bool BqCommonInterface::isWritableDir(QString dir)
{
    qDebug() << dir;
    const QString product = QIAnyUtil::productFolderName();
    QString probe = QString("%1.txt").arg(dir + product);
    // Tries the plain name, then the suffixes 1 to 99, which makes 100 names before giving up.
    for (int n = 1; QFile::exists(probe); ++n) {
        // Every probe name is taken: never open or truncate a user's file.
        if (n > 99)
            return false;
        probe = QString("%1%2.txt").arg(dir + product).arg(n);
    }
    QFile file(probe);
    // NewOnly makes the open fail if a file of that name appeared after the exists() test, so
    // nothing is overwritten.
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly))
        return false;
    file.close();
    file.remove();
    return true;
}

// Microseconds on a clock that does not jump when the date is changed, so it suits measuring
// intervals; 2 s and 5,000,000 ns give 2,005,000. Its zero point is not a date, except when the
// fallback to getDateTime() is taken.
unsigned long long BqCommonInterface::getSystemTime()
{
    timespec ts{};
    if (clock_gettime(CLOCK_MONOTONIC, &ts) == 0)
        return static_cast<unsigned long long>(ts.tv_sec) * 1000000ULL +
            static_cast<unsigned long long>(ts.tv_nsec) / 1000ULL;
    return getDateTime();
}

// Microseconds since the Unix epoch, or 0 when the clock cannot be read. It can step backwards
// when the system time is set.
unsigned long long BqCommonInterface::getDateTime()
{
    timespec ts{};
    if (clock_gettime(CLOCK_REALTIME, &ts) != 0)
        return 0;
    return static_cast<unsigned long long>(ts.tv_sec) * 1000000ULL +
        static_cast<unsigned long long>(ts.tv_nsec) / 1000ULL;
}

void BqCommonInterface::Sleep(long long us)
{
    // Zero and negative times return at once; otherwise the calling thread is blocked.
    if (us > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(us));
}

void BqCommonInterface::setWindowTopHint(void* widget)
{
    // The cast from void* is unchecked, so the pointer must be null or address a QObject;
    // qobject_cast then filters out objects that are not windows.
    auto* window = qobject_cast<QWindow*>(static_cast<QObject*>(widget));
    if (!window)
        return;
    window->setFlags(window->flags() | Qt::WindowStaysOnTopHint);
}
