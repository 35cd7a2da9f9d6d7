/*
 * Collects the image functions of the areas as their registrars run, then builds one sorted and
 * checked list on request. The first duplicate path or unusable entry makes the whole list come
 * back empty, with the reason in error.
 */
#include "tools/skingen/SkinTable.h"

#include <algorithm>
#include <utility>

namespace {
std::vector<std::pair<const char*, SkinTable::AreaFunction>>& areas()
{
    // A function-local static is built on first use, so registrars in other source files can run
    // in whatever order static initialisation takes.
    static std::vector<std::pair<const char*, SkinTable::AreaFunction>> list;
    return list;
}
} // namespace

void SkinTable::addArea(const char* area, AreaFunction images)
{
    areas().emplace_back(area, images);
}

std::vector<SkinImage> SkinTable::allImages(QString* error)
{
    std::vector<SkinImage> all;
    for (const auto& area : areas()) {
        for (SkinImage& image : area.second())
            all.push_back(std::move(image));
    }
    std::sort(all.begin(), all.end(), [](const SkinImage& a, const SkinImage& b) { return a.path < b.path; });
    // Sorting has put equal paths side by side, so comparing neighbours finds duplicates.
    for (size_t i = 1; i < all.size(); ++i) {
        if (all[i].path == all[i - 1].path) {
            if (error)
                *error = QStringLiteral("skin image listed twice: %1").arg(all[i].path);
            return {};
        }
    }
    for (const SkinImage& image : all) {
        if (!image.path.startsWith('/') || image.frameSize.isEmpty() || !image.paint) {
            if (error)
                *error = QStringLiteral("bad skin table entry: %1").arg(image.path);
            return {};
        }
    }
    return all;
}
