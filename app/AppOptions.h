#pragma once
// The command line of `zampira`.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zampira::app {

struct AppOptions {
    bool headless = false;
    std::string scene;         // empty: the game's first scene
    std::optional<int> level;  // a kitchen's level (1 when not given), as the level start menu sets it
    double seconds = 0.0;      // game seconds; 0: run until the window closes (headless: none)
    double step = 1.0 / 60.0;  // the world's time step, headless and in the window
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::string contentDir;
    // Scripted and reported runs (both backends, screenshots in the window only).
    std::string inputScript;
    std::string dumpScene;
    std::string report;
    std::string screenshot;
    std::string record;                  // writes the run's taps and drags as an input script
    std::optional<double> screenshotAt;  // none: at the end of the run
    // The window.
    bool software = false;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    int maxFrameRate = 0;  // --max-frame-rate: drawn frames a second at most (0: the game's pace)
    // Insets of the screen's safe area in pixels (left, top, right, bottom), as a notched phone has.
    std::optional<std::array<int, 4>> safeArea;
    bool leftHanded = false;        // --left-handed: the kitchen mirrored for this run only
    std::vector<std::string> rest;  // options another part of the app reads (backend, game)
    bool help = false;
};

// Parses argv; on a bad option returns nothing and sets `error` to a one-line reason.
std::optional<AppOptions> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

}  // namespace zampira::app
