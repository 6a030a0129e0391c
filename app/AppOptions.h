#pragma once
// The command line of `zampira`.
#include <optional>
#include <string>
#include <vector>

namespace zampira::app {

struct AppOptions {
    bool headless = false;
    std::string scene;          // empty: the game's first scene
    double seconds = 0.0;       // 0: run until the window closes (headless: required)
    double step = 1.0 / 60.0;   // headless time step
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::string contentDir;
    std::vector<std::string> rest;  // options another part of the app reads (backend, game)
    bool help = false;
};

// Parses argv; on a bad option returns nothing and sets `error` to a one-line reason.
std::optional<AppOptions> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

}  // namespace zampira::app
