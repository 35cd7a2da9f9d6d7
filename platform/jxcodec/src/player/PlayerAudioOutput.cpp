/*
 * Plays 16-bit little-endian PCM through a QAudioOutput. open() picks a device, starts it and
 * keeps the QIODevice that start() returns; write() pushes samples into that without waiting.
 * close() ends this state and also serves as cleanup for a failed start, so device_ is set only
 * while an output exists.
 */
#include "platform/jxcodec/src/player/PlayerAudioOutput.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QCoreApplication>

namespace jx {

PlayerAudioOutput::PlayerAudioOutput() = default;

PlayerAudioOutput::~PlayerAudioOutput()
{
    close();
}

bool PlayerAudioOutput::open(int rate, int channels, const std::string& device)
{
    close();
    // Qt's audio plugins need an application object; a caller without one plays muted.
    if (!QCoreApplication::instance() || rate <= 0 || channels <= 0)
        return false;
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleSize(16);
    format.setCodec("audio/pcm");
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);

    QAudioDeviceInfo info = QAudioDeviceInfo::defaultOutputDevice();
    if (!device.empty()) {
        const QString wanted = QString::fromStdString(device);
        // A name that matches no device leaves the default output chosen.
        for (const QAudioDeviceInfo& d : QAudioDeviceInfo::availableDevices(QAudio::AudioOutput))
            if (d.deviceName() == wanted)
                info = d;
    }
    if (info.isNull() || !info.isFormatSupported(format))
        return false;
    output_ = new QAudioOutput(info, format);
    // At 48000 Hz stereo this is 48000 * 2 * 2 / 4 = 48000 bytes, a quarter of the 192000 bytes
    // played per second.
    output_->setBufferSize(rate * channels * 2 / 4); // 250 ms
    device_ = output_->start();
    if (!device_ || output_->error() != QAudio::NoError || output_->state() == QAudio::StoppedState) {
        close();
        return false;
    }
    channels_ = channels;
    return true;
}

void PlayerAudioOutput::close()
{
    if (output_) {
        output_->stop();
        delete output_;
    }
    output_ = nullptr;
    // The QIODevice belongs to the output and went with it, so the pointer must not stay behind.
    device_ = nullptr;
}

void PlayerAudioOutput::write(const int16_t* samples, int frames)
{
    if (!device_ || !samples || frames <= 0)
        return;
    qint64 bytes = qint64(frames) * channels_ * 2;
    const qint64 room = output_->bytesFree();
    // Cut to whole frames, or the channels would be shifted in what follows. In stereo a frame is
    // 4 bytes, so a room of 1003 takes 1000.
    if (bytes > room)
        bytes = room - room % (channels_ * 2);
    if (bytes > 0)
        device_->write(reinterpret_cast<const char*>(samples), bytes);
}

void PlayerAudioOutput::suspend()
{
    if (output_)
        output_->suspend();
}

void PlayerAudioOutput::resume()
{
    if (output_)
        output_->resume();
}

} // namespace jx
