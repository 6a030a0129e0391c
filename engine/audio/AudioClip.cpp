/*
 * Works out how long a WAV file plays from its chunk headers and hands out shared clips by content
 * path. An authored path goes from the field codec to the library, which checks it, looks in its
 * cache and reads the header only for a file not yet there. Failures travel back as text, which
 * the codec reports at the field's path.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "engine/core/Platform.h"

namespace motor {
namespace fs = std::filesystem;

namespace {
// Puts the bytes together by hand, lowest first, so the host's byte order does not matter: 44 AC
// 00 00 (hex) gives 44100. Casting before the shift keeps a top byte of 0x80 or more from
// overflowing int.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[2]) << 16 |
           static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
bool readBytes(std::ifstream& in, unsigned char* out, std::size_t n) {
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount()) == n;
}
}  // namespace

// On false, info may already hold the format values, so a caller must drop it, as load does.
bool readWavInfo(const fs::path& file, WavInfo& info, std::string& reason) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "cannot open the file";
        return false;
    }
    std::error_code ec;
    const std::uintmax_t fileSize = fs::file_size(file, ec);
    if (ec) {
        reason = "cannot read the file size";
        return false;
    }
    unsigned char riff[12];
    if (!readBytes(in, riff, 12) || std::string_view(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE") {
        reason = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    std::uint32_t byteRate = 0;
    std::uint64_t offset = 12;
    // Walk the chunks: "fmt " describes the samples, "data" holds them. Other chunks (LIST,
    // fact...) are skipped; chunks are padded to an even size.
    while (offset + 8 <= fileSize) {
        unsigned char head[8];
        in.seekg(static_cast<std::streamoff>(offset));
        if (!readBytes(in, head, 8)) break;
        const std::string_view id(reinterpret_cast<char*>(head), 4);
        const std::uint64_t size = le32(head + 4);
        const std::uint64_t body = offset + 8;
        if (id == "fmt ") {
            unsigned char fmt[16];
            // A longer format chunk is fine: the walk goes on by the declared size, so the bytes
            // after these 16 are skipped.
            if (size < 16 || !readBytes(in, fmt, 16)) {
                reason = "the format chunk is too short";
                return false;
            }
            info.channels = le16(fmt + 2);
            info.sampleRate = static_cast<int>(le32(fmt + 4));
            byteRate = le32(fmt + 8);
            info.bitsPerSample = le16(fmt + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                reason = "the data chunk comes before the format chunk";
                return false;
            }
            if (byteRate == 0 || info.channels == 0 || info.sampleRate == 0) {
                reason = "the format chunk gives no sample rate";
                return false;
            }
            // A writer that streamed the file may leave the size unset: count what is there.
            const std::uint64_t available = fileSize - std::min<std::uint64_t>(fileSize, body);
            const std::uint64_t bytes = std::min(size, available);
            // For example, 176400 bytes at 88200 bytes a second last 2 seconds.
            info.seconds = static_cast<double>(bytes) / static_cast<double>(byteRate);
            return true;
        }
        // A 16-byte chunk at offset 12 puts the next one at 12 + 8 + 16 = 36; a body of 5 bytes
        // takes up 6. The 64-bit sum cannot wrap on a chunk size near 4 GiB, so the walk always
        // moves forward.
        offset = body + size + (size & 1u);
    }
    reason = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

AudioClip::AudioClip(std::string path, fs::path file, const WavInfo& info)
    : m_path(std::move(path)), m_file(std::move(file)), m_info(info) {}

std::shared_ptr<AudioClip> AudioClip::make(std::string name, double seconds) {
    WavInfo info;
    // Written as a test for greater than zero, so NaN becomes 0 as well as negative lengths.
    info.seconds = seconds > 0.0 ? seconds : 0.0;
    return std::make_shared<AudioClip>(std::move(name), fs::path(), info);
}

bool isSafeContentSoundPath(const std::string& path, std::string& reason) {
    const fs::path p(path);
    // The empty test must come before front(), which needs a character. Leading slashes are tested
    // by hand because on Windows a path like "/a.wav" is not absolute without a drive or share
    // name.
    if (path.empty() || p.is_absolute() || p.has_root_name() || path.front() == '/' || path.front() == '\\') {
        reason = "expected a sound path relative to content/, like \"sounds/servido.wav\"";
        return false;
    }
    // Whole path components are compared, so "a..b.wav" passes while "a/../b.wav" is refused.
    for (const auto& part : p)
        if (part == "..") {
            reason = "a sound path may not leave content/ (\"..\")";
            return false;
        }
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext != ".wav") {
        reason = "expected a .wav sound file";
        return false;
    }
    return true;
}

AudioClipLibrary& AudioClipLibrary::instance() {
    static AudioClipLibrary library;
    return library;
}

void AudioClipLibrary::clear() {
    const std::lock_guard lock(m_mutex);
    // Clips still held elsewhere live on through their shared pointers; a later load of the same
    // file makes a new object.
    m_cache.clear();
}

AudioClipRef AudioClipLibrary::load(const std::string& path, std::string& error) {
    if (!isSafeContentSoundPath(path, error)) return nullptr;
    const fs::path file = ContentFolder::path() / path;
    // Held while the header is read: a second world asking for the same clip waits for it
    // rather than reading it again.
    const std::lock_guard lock(m_mutex);
    if (const auto it = m_cache.find(file); it != m_cache.end()) return it->second;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        error = "no sound file \"" + path + "\" under content/";
        return nullptr;
    }
    WavInfo info;
    std::string reason;
    if (!readWavInfo(file, info, reason)) {
        error = "sound \"" + path + "\" cannot be read: " + reason;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(path, file, info);
    // Only successful reads are kept, so a file that was missing can still be found by a later
    // load.
    m_cache[file] = clip;
    return clip;
}

bool FieldCodec<AudioClipRef>::read(const Json& j, AudioClipRef& out, LoadContext& ctx, const std::string& path) {
    // Cleared first, so a null value or a failure leaves no clip rather than the former one.
    out.reset();
    if (j.is_null()) return true;
    if (!j.is_string()) {
        ctx.error(path, "expected a sound path like \"sounds/servido.wav\", got " + describeJson(j));
        return false;
    }
    std::string error;
    out = AudioClipLibrary::instance().load(j.get<std::string>(), error);
    if (!out) {
        ctx.error(path, error);
        return false;
    }
    return true;
}

Json FieldCodec<AudioClipRef>::write(const AudioClipRef& v) { return v ? Json(v->path()) : Json(nullptr); }

}  // namespace motor
