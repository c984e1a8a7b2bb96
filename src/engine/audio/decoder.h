#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace engine {

/// Reads the samples of a mono or stereo sound file.
class Decoder {
public:
    /// Throws `Error`, naming the file.
    explicit Decoder(const std::filesystem::path& path);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    std::int64_t Frames() const { return frames; }

    void Seek(double seconds);

    /// Interleaved samples. There are fewer than asked for at the end, unless `loop` goes on from the start.
    std::vector<float> Read(std::int64_t frameCount, bool loop = false);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int channels = 0;
    int rate = 0;
    std::int64_t frames = 0;
};

} // namespace engine
