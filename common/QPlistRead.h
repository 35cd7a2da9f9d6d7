#pragma once

#include "common/FormatAllInfo.h"
#include "common/FormatBaseInfo.h"

#include <string>
#include <vector>

// Reads one output-profile property list (XML or binary): its categories,
// the profiles of a category, single profile values, encoder display names,
// and the value lists and defaults of one profile for a set of choices.
// Texts are UTF-8.
class QPlistRead
{
public:
    explicit QPlistRead(std::string path);
    QPlistRead(const char* data, long long length);
    ~QPlistRead();

    QPlistRead(const QPlistRead&) = delete;
    QPlistRead& operator=(const QPlistRead&) = delete;

    // The encoding-mode and high-speed-mode readers, made on their first call;
    // later paths are ignored.
    static QPlistRead* getPlistRead(std::string path);
    static QPlistRead* getPlistLosslessRead(std::string path);
    // Makes the encoding-mode reader with nothing loaded.
    static QPlistRead* getPlistRead1(const char* data, long long length);

    std::vector<std::string> getCategories();
    // The reader's list for the category, valid until the next call; null
    // for an empty name or a category without profiles.
    std::vector<FormatBaseInfo*>* getCategoriesInfoList(std::string category);
    // The reader's record, valid until the next call; null for an empty
    // category or id.
    FormatAllInfo* GetFormatInfoForPlist(std::string category, std::string id, std::string videoEncoder,
                                         std::string resolution, std::string audioEncoder, std::string channel);
    std::string getFormatInfoForKey(std::string category, std::string id, std::string key);
    // Whether the category lists a profile with this id (GetFormatInfoForPlist
    // answers an unknown id with an id-only record).
    bool hasProfile(std::string category, std::string id) const;
    std::string getCodecsForKey(std::string key);

    bool isLoaded() const { return m_dict != nullptr; }

    static void analysisTextInfo(std::string text, std::vector<std::string>& out);
    static void analysisTextInfo(std::string text, std::string suffix, std::vector<std::string>& out);
    static void analysisFilter(std::string filter, std::string key, std::vector<std::string>& out);

private:
    void* findProfile(const std::string& category, const std::string& id) const;
    void releaseInfoList();

    static QPlistRead* m_self;
    static QPlistRead* m_selfLossless;

    std::string m_plistPath;
    std::vector<FormatBaseInfo*>* m_infoList = nullptr;
    FormatAllInfo* m_formatInfo = nullptr;
    std::vector<std::string> m_categories;
    void* m_dict = nullptr;
};

// Removes leading and trailing blanks (the space character only) in place.
std::string& trim(std::string& text);
// The string under key of a value set, or under "supports" for an empty key.
std::string getDictValue(void* dict, std::string key);
