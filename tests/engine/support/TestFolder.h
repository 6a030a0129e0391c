#pragma once
// A folder name of the running test's own under the system's temporary folder: the process id
// keeps parallel ctest processes apart, and a parameterised suite's '/' becomes '_' so the
// folder is one level deep and goes whole when the test removes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace motor_test {

inline std::filesystem::path testFolder(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" + name);
}

}  // namespace motor_test
