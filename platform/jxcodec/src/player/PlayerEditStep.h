// The player's default processing step: the same renderer the converter
// uses (picture graph, overlays, burned-in subtitles), so the preview shows
// what a conversion writes. One step per thread that renders.
#pragma once

#include "platform/jxcodec/src/edit/EditRenderer.h"
#include "platform/jxcodec/src/api/FrameHandle.h"
#include "platform/jxcodec/src/edit/OverlayCompositor.h"
#include "platform/jxcodec/src/player/PlayerSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace jx {

class PlayerEditStep
{
public:
    // The source the subtitles of the settings come from.
    void setSource(const std::string& path);

    // A new reference: the rendered picture, or the input when nothing is
    // set or rendering fails. boxes (one per overlay slot) get the drawn
    // boxes as fractions of the rendered picture.
    FrameHandle* apply(FrameHandle& input, const PlayerSettings& settings, uint64_t sourceTimeUs,
                       std::vector<OverlayBox>& boxes);

private:
    std::string source_;
    std::unique_ptr<EditRenderer> renderer_;
};

} // namespace jx
