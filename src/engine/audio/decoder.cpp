/*
 * Opens a sound file through libsndfile, rejects what the engine can't play, and hands out its
 * samples as floats from a current place that `Seek` and `Read` move.
 */
#include "engine/audio/decoder.h"

#include "engine/core/error.h"

#include <sndfile.h>

#include <algorithm>

namespace engine {

Decoder::Decoder(const std::filesystem::path& path) : file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        throw Error("{}: not a sound file ({})", path.string(), sf_strerror(nullptr));
    }

    // A file that was cut short reports the largest count there is.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX || info.channels > 2) {
        throw Error("{}: the sound is empty, incomplete or has more than two channels", path.string());
    }

    channels = info.channels;
    rate = info.samplerate;
    frames = info.frames;
}

void Decoder::Seek(double seconds) {
    // Times outside the file land on its start or its end.
    sf_seek(file.get(), std::clamp<std::int64_t>(seconds * rate, 0, frames), SEEK_SET);
}

std::vector<float> Decoder::Read(std::int64_t frameCount, bool loop) {
    // A frame holds one sample for each channel, so 100 stereo frames take 200 floats.
    std::vector<float> samples(frameCount * channels);
    std::int64_t done = sf_readf_float(file.get(), samples.data(), frameCount);

    // With 10 frames left and 30 wanted, 10 come from the end and 20 from the start.
    while (loop && done < frameCount) {
        Seek(0.0);
        const std::int64_t read = sf_readf_float(file.get(), &samples[done * channels], frameCount - done);
        // Without this, a file that yields nothing after the rewind would keep the loop going
        // forever.
        if (read <= 0) {
            break;
        }
        done += read;
    }

    samples.resize(done * channels);
    return samples;
}

} // namespace engine
