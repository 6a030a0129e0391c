#pragma once
// A sound file under content/sounds (WAV), known by its content path. Its length comes from
// the file's header, read without decoding, so headless runs know how long a sound plays.
// Authored by path:
//
//   "clip": "sounds/servido.wav"
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/FieldCodec.h"

namespace motor {

// What a WAV header tells.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    double seconds = 0.0;
};

// Reads the RIFF/WAVE header of a file. False with a reason when it is not a readable WAV.
bool readWavInfo(const std::filesystem::path& file, WavInfo& info, std::string& reason);

class AudioClip {
public:
    AudioClip(std::string path, std::filesystem::path file, const WavInfo& info);
    // A clip that exists only in memory (tests, run-time tones): a name and a length.
    static std::shared_ptr<AudioClip> make(std::string name, double seconds);

    // The content path, "sounds/servido.wav" (the name for a clip made in memory).
    const std::string& path() const { return m_path; }
    // The file on disk; empty for a clip made in memory.
    const std::filesystem::path& file() const { return m_file; }
    double length() const { return m_info.seconds; }
    const WavInfo& info() const { return m_info; }

private:
    std::string m_path;
    std::filesystem::path m_file;
    WavInfo m_info;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

// Clips by content path, read once per process and shared by every world, on any thread (a
// clip never changes once read).
class AudioClipLibrary {
public:
    static AudioClipLibrary& instance();
    // Null with `error` set for a path that is not a WAV under content/, a missing file or
    // an unreadable header.
    AudioClipRef load(const std::string& path, std::string& error);
    void clear();

private:
    std::mutex m_mutex;
    std::map<std::filesystem::path, AudioClipRef> m_cache;  // by file on disk
};

// A content path a sound may use: relative, inside content/, without "..", ending .wav.
bool isSafeContentSoundPath(const std::string& path, std::string& reason);

template <>
struct FieldCodec<AudioClipRef> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, AudioClipRef& out, LoadContext& ctx, const std::string& path);
    static Json write(const AudioClipRef& v);
};

}  // namespace motor
