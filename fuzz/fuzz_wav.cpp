// Fuzz target: any bytes as a sound file: the WAV header reader tells its format and length or
// refuses it with a reason; a clip loads through the library as a scene's sound would.
#include <string>

#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zampira_fuzz::registerOnce();
    const auto file = zampira_fuzz::writeInput(data, size, "sounds/fuzz.wav");
    motor::WavInfo info;
    std::string reason;
    motor::readWavInfo(file, info, reason);
    motor::ContentFolder::setPath(zampira_fuzz::scratchFolder());
    motor::AudioClipLibrary::instance().clear();  // read anew: the file changed
    motor::AudioClipLibrary::instance().load("sounds/fuzz.wav", reason);
    motor::AudioClipLibrary::instance().clear();
    motor::Log::clear();
    return 0;
}
