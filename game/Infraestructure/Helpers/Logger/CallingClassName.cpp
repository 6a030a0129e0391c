#include "Infraestructure/Helpers/Logger/CallingClassName.h"

#include <array>
#include <vector>

namespace Infraestructure::Helpers {
namespace {

// Namespaces of the game and of the libraries it calls from. A name found here in the place
// of a class means the code was a free function.
constexpr std::array<std::string_view, 20> kNamespaces = {
    "Domain",   "Application", "Common",  "DTO",      "Infraestructure", "EventChannels", "Listeners",
    "Helpers",  "Database",    "Content", "Regiones", "Presentation",    "inGame",        "NPC",
    "Manager",  "HUD",         "Region",  "motor",    "std",             "testing",
};

// Position of the '(' that opens the outermost function's parameters, skipping template
// arguments ("std::function<void(int)> f()") and the parentheses of "operator()".
std::size_t parametersStart(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') ++depth;
        else if (c == '>' && depth > 0) --depth;
        else if (c == '(' && depth == 0) {
            if (text.substr(0, i).ends_with("operator") && i + 1 < text.size() && text[i + 1] == ')') {
                ++i;  // the "()" of operator() is part of the name
                continue;
            }
            return i;
        }
    }
    return std::string_view::npos;
}

// The qualified name is the last blank-separated token before the parameters (what precedes it
// is the return type and "static"/"virtual").
std::string_view qualifiedName(std::string_view head) {
    int depth = 0;
    for (std::size_t i = head.size(); i-- > 0;) {
        const char c = head[i];
        if (c == '>') ++depth;
        else if (c == '<' && depth > 0) --depth;
        else if (c == ' ' && depth == 0) return head.substr(i + 1);
    }
    return head;
}

std::vector<std::string_view> splitScopes(std::string_view name) {
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') ++depth;
        else if (c == '>' && depth > 0) --depth;
        else if (c == ':' && depth == 0 && i + 1 < name.size() && name[i + 1] == ':') {
            parts.push_back(name.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    parts.push_back(name.substr(start));
    return parts;
}

bool isIdentifier(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        static_cast<unsigned char>(c) >= 0x80;
        if (!ok) return false;
    }
    return !(s[0] >= '0' && s[0] <= '9');
}

}  // namespace

std::string ClassNameFromFunction(std::string_view functionName) {
    const std::size_t open = parametersStart(functionName);
    if (open == std::string_view::npos) return std::string(kUnknownClass);
    const auto scopes = splitScopes(qualifiedName(functionName.substr(0, open)));
    if (scopes.size() < 2) return std::string(kUnknownClass);

    std::string_view owner = scopes[scopes.size() - 2];
    owner = owner.substr(0, owner.find('<'));  // a class template reads as its plain name
    if (!isIdentifier(owner)) return std::string(kUnknownClass);  // "{anonymous}", lambdas
    for (std::string_view ns : kNamespaces)
        if (owner == ns) return std::string(kUnknownClass);
    return std::string(owner);
}

}  // namespace Infraestructure::Helpers
