#pragma once
// A content folder of a test's own (unique per process and test), with WAV files written on
// demand; the previous content folder comes back when it goes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Platform.h"

namespace enginetest {

inline void putLe(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

struct WavFormat {
    int channels = 1;
    int sampleRate = 22050;
    int bits = 16;
    std::uint32_t frames = 22050;  // one second at the default rate
    std::string chunkBeforeData;   // an extra chunk id ("LIST") with an odd-sized body
    bool unsetDataSize = false;    // as a streaming writer leaves it
};

// The bytes of a PCM WAV file (silence).
inline std::string wavBytes(const WavFormat& s) {
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(s.channels * s.bits / 8);
    const std::uint32_t dataBytes = s.frames * blockAlign;
    std::string body = "WAVE";
    body += "fmt ";
    putLe(body, 16, 4);
    putLe(body, 1, 2);
    putLe(body, static_cast<std::uint32_t>(s.channels), 2);
    putLe(body, static_cast<std::uint32_t>(s.sampleRate), 4);
    putLe(body, static_cast<std::uint32_t>(s.sampleRate) * blockAlign, 4);
    putLe(body, blockAlign, 2);
    putLe(body, static_cast<std::uint32_t>(s.bits), 2);
    if (!s.chunkBeforeData.empty()) {
        body += s.chunkBeforeData;
        putLe(body, 5, 4);
        body += "abcde";
        body.push_back('\0');  // pad to even
    }
    body += "data";
    putLe(body, s.unsetDataSize ? 0xFFFFFFFFu : dataBytes, 4);
    body.append(dataBytes, '\0');
    std::string out = "RIFF";
    putLe(out, static_cast<std::uint32_t>(body.size()), 4);
    return out + body;
}

class TempContent {
public:
    TempContent() : m_previous(motor::ContentFolder::path()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "adhoc";
        for (char& c : name)
            if (c == '/') c = '_';
        m_dir = std::filesystem::temp_directory_path() / ("zampira-content-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        motor::ContentFolder::setPath(m_dir);
    }
    ~TempContent() {
        motor::ContentFolder::setPath(m_previous);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& dir() const { return m_dir; }
    void write(const std::string& relative, const std::string& bytes) const {
        const auto file = m_dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void wav(const std::string& relative, const WavFormat& format = {}) const { write(relative, wavBytes(format)); }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_dir;
};

}  // namespace enginetest
