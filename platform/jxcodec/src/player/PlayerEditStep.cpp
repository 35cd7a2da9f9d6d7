/*
 * Runs a player picture through an EditRenderer created on first need and kept between frames. If
 * there is nothing to edit or a step fails, apply() returns the input with a reference added, so
 * playback goes on with the unedited picture.
 */
#include "platform/jxcodec/src/player/PlayerEditStep.h"

namespace jx {

void PlayerEditStep::setSource(const std::string& path)
{
    // The renderer was built with the old path, so a new one is made at the next active frame.
    if (path != source_)
        renderer_.reset();
    source_ = path;
}

FrameHandle* PlayerEditStep::apply(FrameHandle& input, const PlayerSettings& settings, uint64_t sourceTimeUs,
                                   std::vector<OverlayBox>& boxes)
{
    const AVFrame* picture = input.picture();
    if (!picture || !EditRenderer::videoActive(settings.base))
        return input.addRef();
    if (!renderer_)
        renderer_ = std::make_unique<EditRenderer>(settings.base, source_);
    renderer_->update(settings.base);

    AVFrame* frame = av_frame_clone(picture);
    if (!frame)
        return input.addRef();
    FrameHandle* out = nullptr;
    if (renderer_->processVideo(frame, int64_t(sourceTimeUs)))
        out = FrameHandle::fromPicture(frame);
    av_frame_free(&frame);
    if (!out)
        return input.addRef();
    // Reached only with a processed picture; otherwise the boxes keep what the caller put there.
    for (size_t i = 0; i < boxes.size(); ++i) {
        const RenderedBox text = renderer_->overlayBox(int(i), true);
        const RenderedBox image = renderer_->overlayBox(int(i), false);
        boxes[i] = OverlayBox{text, image};
    }
    return out;
}

} // namespace jx
