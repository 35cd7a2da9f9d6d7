/*
 * Keeps the player's own per-slot settings lined up by index with the conversion settings in base,
 * and resolves both for one moment of playback. The accessors grow the player's lists to reach the
 * slot base addresses, and at() returns a copy with content hidden at that time blanked. Temporary
 * file copies last as long as their shared owner.
 */
#include "platform/jxcodec/src/player/PlayerSettings.h"

#include <QDir>

#include <cstdlib>
#include <unistd.h>

namespace jx {

std::shared_ptr<const PrivateFileCopy> PrivateFileCopy::write(const std::vector<uint8_t>& bytes)
{
    std::string name = QDir::tempPath().toStdString() + "/jx-copy-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return nullptr;
    std::shared_ptr<PrivateFileCopy> copy(new PrivateFileCopy);
    copy->path_ = name;
    size_t done = 0;
    // A write may take only part of the bytes, so each pass resumes at done.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            return nullptr; // the copy's destructor removes the file
        }
        done += size_t(n);
    }
    // A delayed write error can surface at close, so that fails the copy too.
    return ::close(fd) == 0 ? copy : nullptr;
}

PrivateFileCopy::~PrivateFileCopy()
{
    if (!path_.empty())
        ::unlink(path_.c_str());
}

OverlayPlayerSlot& PlayerSettings::overlay()
{
    // The slot the conversion's directed setters address, grown alike.
    const size_t slot = size_t(&base.overlay() - base.overlays.data());
    if (overlays.size() <= slot)
        overlays.resize(slot + 1);
    return overlays[slot];
}

BackgroundPlayerSlot& PlayerSettings::backgroundMusic()
{
    const size_t slot = size_t(&base.backgroundMusic() - base.sound.music.data());
    if (music.size() <= slot)
        music.resize(slot + 1);
    return music[slot];
}

PlayerSettings PlayerSettings::at(uint64_t t) const
{
    PlayerSettings s = *this;
    // An overlay without a player slot has no time limits and stays unchanged.
    for (size_t i = 0; i < s.base.overlays.size() && i < s.overlays.size(); ++i) {
        const OverlayPlayerSlot& p = s.overlays[i];
        OverlaySlot& o = s.base.overlays[i];
        // The split range overrides the show range: shown 0 to 10 s and split 4 to 6 s, the image
        // is off at 5 s.
        const bool imageOn =
            (!p.imageShow.isSet() || p.imageShow.contains(t)) && !(p.imageSplit.isSet() && p.imageSplit.contains(t));
        if (!imageOn) {
            o.imageFile.clear();
            o.imageMaskFile.clear();
        }
        if (p.textShow.isSet() && !p.textShow.contains(t))
            o.text.clear();
    }
    return s;
}

} // namespace jx
