/*
 * Reads the command line in one pass from left to right, filling an AppOptions that starts from
 * its defaults. Small strict parsers turn text into numbers and refuse anything left over after
 * the number, so a half-read value never gets through. A bad value stops the pass at once with a
 * one-line reason in `error`. Rules that join two options wait until the pass is over, so the
 * order of the options doesn't matter. Given twice, an option keeps its last value.
 */
#include "AppOptions.h"

#include <cstdlib>
#include <string_view>

namespace zampira::app {
namespace {
// strtod leaves `end` at the first character it can't use: "1.5s" stops at the s and is refused,
// and an empty text leaves end == text. `out` is written even on failure, so read it only after
// true.
bool parseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text && out == out;  // rejects NaN
}

// A whole number from 1 to 1000 (a level, a frame rate), nothing after it.
bool parseWholeFrom1To1000(const char* text, int& out) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    // strtol pins an overflowing number to the limits of long, so the range test refuses that too.
    // It also makes the narrowing to int below lossless.
    if (!end || *end || end == text || n < 1 || n > 1000) return false;
    out = static_cast<int>(n);
    return true;
}

// "1280x720"
bool parseSize(const char* text, int& w, int& h) {
    char* end = nullptr;
    const long a = std::strtol(text, &end, 10);
    // For "1280x720" the first strtol stops at the x and the second starts right after it. Base 10
    // matters: the x is a plain separator, not part of a hex prefix.
    if (!end || *end != 'x' || end == text) return false;
    const char* second = end + 1;
    const long b = std::strtol(second, &end, 10);
    if (!end || *end != '\0' || end == second || a < 64 || b < 64 || a > 16384 || b > 16384) return false;
    // Both are written only once the whole text has passed, so a refused size leaves the caller's
    // width and height as they were.
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
// "L,T,R,B": four whole pixel counts from 0.
bool parseInsets(const char* text, std::array<int, 4>& out) {
    const char* p = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // strtol would skip spaces and accept a sign; asking for a digit first bars both, and
        // empty pieces such as "0,,0,0" as well.
        if (*p < '0' || *p > '9') return false;
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (v > 16384) return false;
        out[i] = static_cast<int>(v);
        if (i + 1 < out.size() && *end != ',') return false;
        // Steps over the comma after the first three numbers but not after the last. "0,44,0,34"
        // therefore ends on the terminator, while "0,44,0,34,5" leaves p on a comma and is refused
        // below.
        p = end + (i + 1 < out.size() ? 1 : 0);
    }
    return *p == '\0';
}
}  // namespace

const char* usageText() {
    return "usage: zampira [--headless] [--scene NAME [--level N]] [--seconds N] [--step S] [--seed N]\n"
           "               [--data-dir DIR] [--content-dir DIR]\n"
           "               [--input-script FILE] [--record FILE] [--dump-scene FILE] [--report FILE]\n"
           "               [--screenshot FILE [--at SECONDS]] (window only)\n"
           "               [--software] [--fullscreen] [--size WxH] (window only)\n"
           "               [--max-frame-rate N] (window only: at most N drawn frames a second)\n"
           "               [--safe-area L,T,R,B] (the screen's safe-area insets in pixels)\n"
           "               [--left-handed] (the kitchen mirrored for the left hand, this run only)\n";
}

std::optional<AppOptions> parseOptions(int argc, char** argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        // Stays on the option's own name after value() has moved i on, so the error texts built
        // from it still name the option.
        const std::string_view a = argv[i];
        // Takes the next word and moves i onto it; the loop's own ++i then passes it. The word is
        // taken as it stands, even when it begins with dashes.
        const auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        const auto text = [&](std::string& out) {
            const char* v = value(argv[i]);
            if (!v) return false;
            // An empty string in AppOptions means the option was not given, so an empty value is
            // refused instead of quietly falling back to the default.
            if (!*v) {
                error = std::string(a) + " needs a non-empty value";
                return false;
            }
            out = v;
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option elsewhere on the line still ends in an
            // error and not in the help.
            o.help = true;
        } else if (a == "--software") {
            o.software = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--scene") {
            if (!text(o.scene)) return std::nullopt;
        } else if (a == "--level") {
            const char* v = value("--level");
            if (!v) return std::nullopt;
            int n = 0;
            if (!parseWholeFrom1To1000(v, n)) {
                error = std::string("--level expects a level number from 1, got \"") + v + "\"";
                return std::nullopt;
            }
            o.level = n;
        } else if (a == "--seconds" || a == "--step" || a == "--at") {
            const char* v = value(argv[i]);
            double d = 0.0;
            if (!v) return std::nullopt;
            if (!parseNumber(v, d) || d < 0.0) {
                error = std::string(a) + " expects a non-negative number, got \"" + v + "\"";
                return std::nullopt;
            }
            if (a == "--seconds")
                o.seconds = d;
            else if (a == "--step")
                o.step = d;
            else
                o.screenshotAt = d;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return std::nullopt;
            char* end = nullptr;
            const unsigned long long s = std::strtoull(v, &end, 10);
            // strtoull accepts a minus sign and wraps the result round to a huge number, hence the
            // separate test for '-'.
            if (!end || *end || end == v || *v == '-') {
                error = std::string("--seed expects a whole number, got \"") + v + "\"";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--size") {
            const char* v = value("--size");
            if (!v) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = std::string("--size expects WIDTHxHEIGHT (64 to 16384 each), got \"") + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--max-frame-rate") {
            const char* v = value("--max-frame-rate");
            if (!v) return std::nullopt;
            if (!parseWholeFrom1To1000(v, o.maxFrameRate)) {
                error = std::string("--max-frame-rate expects frames a second from 1 to 1000, got \"") + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--safe-area") {
            const char* v = value("--safe-area");
            if (!v) return std::nullopt;
            // parseInsets may fill some entries before it fails, so it works on a local and
            // o.safeArea is set only from a complete set.
            std::array<int, 4> insets{};
            if (!parseInsets(v, insets)) {
                error = std::string("--safe-area expects LEFT,TOP,RIGHT,BOTTOM in pixels (0 or more), got \"") + v + "\"";
                return std::nullopt;
            }
            o.safeArea = insets;
        } else if (a == "--left-handed") {
            o.leftHanded = true;
        } else if (a == "--data-dir") {
            if (!text(o.dataDir)) return std::nullopt;
        } else if (a == "--content-dir") {
            if (!text(o.contentDir)) return std::nullopt;
        } else if (a == "--input-script") {
            if (!text(o.inputScript)) return std::nullopt;
        } else if (a == "--dump-scene") {
            if (!text(o.dumpScene)) return std::nullopt;
        } else if (a == "--report") {
            if (!text(o.report)) return std::nullopt;
        } else if (a == "--record") {
            if (!text(o.record)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!text(o.screenshot)) return std::nullopt;
        } else {
            // Not an error at this point: unknown words are kept in order, and main refuses the
            // run if there are any, naming the first.
            o.rest.emplace_back(a);
        }
    }
    // The test shared with --seconds and --at lets 0 through, which is valid for those two but not
    // for a time step, so zero is caught here.
    if (o.step <= 0.0) {
        error = "--step must be more than 0";
        return std::nullopt;
    }
    if (o.screenshotAt && o.screenshot.empty()) {
        error = "--at goes with --screenshot FILE";
        return std::nullopt;
    }
    if (o.headless && !o.screenshot.empty()) {
        error = "--screenshot needs the window (headless runs draw nothing)";
        return std::nullopt;
    }
    return o;
}

}  // namespace zampira::app
