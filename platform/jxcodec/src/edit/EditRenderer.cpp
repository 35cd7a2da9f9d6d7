/*
 * Takes decoded pictures through the picture graph, then paints subtitles and overlays on them,
 * and hands decoded sound to the audio effects. The constructor goes through update(), which
 * compares new settings with the stored ones to decide what must be rebuilt. Each later call works
 * on the parts update() left in place.
 */
#include "platform/jxcodec/src/edit/EditRenderer.h"

#include <QGuiApplication>

namespace jx {

EditRenderer::EditRenderer(const ConvertSettings& s, const std::string& sourcePath)
    : source_(sourcePath)
{
    update(s);
}

bool EditRenderer::videoActive(const ConvertSettings& s)
{
    return s.picture.normalised().active() || OverlayCompositor::active(s.overlays) || SubtitleRenderer::wanted(s);
}

bool EditRenderer::audioActive(const ConvertSettings& s)
{
    return AudioEffects::active(s.sound);
}

double EditRenderer::rateFactor(const ConvertSettings& s)
{
    // Rate 200 gives 0.5, half the length; rate 50 gives 2.0.
    return s.sound.rate > 0 ? 100.0 / s.sound.rate : 1.0;
}

void EditRenderer::update(const ConvertSettings& s)
{
    const bool first = !initialised_;
    initialised_ = true;
    picture_.setEdits(s.picture, s.width, s.height);
    overlays_.setSlots(s.overlays);
    // A subtitle source that failed to open leaves subtitles_ null and is not tried again until
    // the source changes.
    if (first || SubtitleRenderer::source(s) != SubtitleRenderer::source(settings_)) {
        subtitles_.reset();
        if (SubtitleRenderer::wanted(s)) {
            auto sub = std::make_unique<SubtitleRenderer>();
            if (sub->open(s, source_))
                subtitles_ = std::move(sub);
        }
    } else if (subtitles_) {
        subtitles_->setLook(s.subtitleLook);
    }
    // Compared before settings_ is overwritten. An unchanged mix must not reach setSettings(),
    // which would drop the running audio graph.
    const bool soundChanged = first || s.sound.mix() != settings_.sound.mix();
    settings_ = s;
    if (soundChanged)
        audio_.setSettings(s.sound);
}

void EditRenderer::outputSize(int w, int h, int* outW, int* outH) const
{
    picture_.outputSize(w, h, outW, outH);
}

bool EditRenderer::processVideo(AVFrame* frame, int64_t sourceTimeUs)
{
    if (!frame)
        return false;
    // Captions are read from the decoded frame, before the picture step replaces it.
    if (subtitles_)
        subtitles_->feedCaptions(frame, sourceTimeUs);
    // Text needs Qt's font database, which lives with a GUI application.
    const bool drawn =
        subtitles_ || (overlays_.active() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
    if (!picture_.process(frame, drawn ? AV_PIX_FMT_BGRA : AV_PIX_FMT_NONE))
        return false;
    if (!drawn)
        return true;
    // The pixels may be shared with other references, so painting needs a copy of its own.
    if (av_frame_make_writable(frame) < 0)
        return false;
    if (subtitles_)
        subtitles_->draw(frame, sourceTimeUs);
    // Drawn after the subtitles, so overlays cover them.
    overlays_.draw(frame, sourceTimeUs);
    return true;
}

RenderedBox EditRenderer::overlayBox(int slot, bool text) const
{
    return text ? overlays_.textBox(slot) : overlays_.imageBox(slot);
}

bool EditRenderer::openAudio(int sampleRate, AVSampleFormat format, const AVChannelLayout& layout, int64_t startUs)
{
    return audio_.open(sampleRate, format, layout, startUs);
}

int EditRenderer::pushAudio(AVFrame* frame)
{
    return audio_.push(frame);
}

int EditRenderer::pullAudio(AVFrame* frame)
{
    return audio_.pull(frame);
}

} // namespace jx
