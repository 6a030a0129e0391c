#include "AppOptions.h"

#include <cstdlib>
#include <string_view>

namespace zampira::app {
namespace {
bool parseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text;
}
}  // namespace

const char* usageText() {
    return "usage: zampira [--headless] [--scene NAME] [--seconds N] [--step S] [--seed N]\n"
           "               [--data-dir DIR] [--content-dir DIR]\n";
}

std::optional<AppOptions> parseOptions(int argc, char** argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            const char* v = value("--scene");
            if (!v) return std::nullopt;
            o.scene = v;
        } else if (a == "--seconds" || a == "--step") {
            const char* v = value(argv[i]);
            double d = 0.0;
            if (!v) return std::nullopt;
            if (!parseNumber(v, d) || d < 0.0) {
                error = std::string(a) + " expects a non-negative number, got \"" + v + "\"";
                return std::nullopt;
            }
            (a == "--seconds" ? o.seconds : o.step) = d;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return std::nullopt;
            char* end = nullptr;
            const unsigned long long s = std::strtoull(v, &end, 10);
            if (!end || *end || end == v) {
                error = std::string("--seed expects a whole number, got \"") + v + "\"";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--content-dir") {
            const char* v = value("--content-dir");
            if (!v) return std::nullopt;
            o.contentDir = v;
        } else {
            o.rest.emplace_back(a);
        }
    }
    if (o.step <= 0.0) {
        error = "--step must be more than 0";
        return std::nullopt;
    }
    return o;
}

}  // namespace zampira::app
