/*
 * Holds what hosts share: silent audio and the web check before `OpenInBrowser`.
 */
#include "engine/platform/host.h"

#include "engine/audio/audio_output.h"

#include <algorithm>

namespace engine {

std::unique_ptr<AudioOutput> Host::OpenAudio() {
    return std::make_unique<AudioOutput>();
}

bool Host::OpenLink(std::string_view address) {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    // Unsigned, since UTF-8 bytes from 0x80 up could be negative as `char` and count as blanks.
    const bool isOneWord = std::ranges::none_of(address, [](unsigned char byte) { return byte <= ' '; });
    return isWeb && isOneWord && OpenInBrowser(std::string(address));
}

} // namespace engine
