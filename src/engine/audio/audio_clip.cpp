/*
 * Turns a path into a clip that knows its file, and measures the clip only when asked.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/loader.h"
#include "engine/audio/decoder.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Resolve(Loader& loader, std::string_view path) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetAssetPath(std::string(path));
    clip->file = loader.Locate(clip->AssetPath() + ".ogg");
    return clip;
}

double AudioClip::Length() const {
    if (!length) {
        const Decoder decoder(file);
        // 66150 frames at 44100 a second make 1.5 seconds, kept for later calls.
        length = static_cast<double>(decoder.Frames()) / decoder.Rate();
    }
    return *length;
}

} // namespace engine
