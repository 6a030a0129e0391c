#include "Infraestructure/Helpers/Logger/CallingClassName.h"

#include <array>

namespace Infraestructure::Helpers {
namespace {

// Namespaces of the game and of the libraries it calls from. A name found here in the place
// of a class means the code was a free function.
constexpr std::array<std::string_view, 20> kNamespaces = {
    "Domain",   "Application", "Common",   "DTO",          "Infraestructure", "EventChannels", "Listeners", "Helpers",
    "Database", "Content",     "Regiones", "Presentation", "inGame",          "NPC",           "Manager",   "HUD",
    "Region",   "motor",       "std",      "testing",
};

// Position of the '(' that opens the outermost function's parameters, skipping template
// arguments ("std::function<void(int)> f()") and the parentheses of "operator()".
std::size_t parametersStart(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<')
            ++depth;
        else if (c == '>' && depth > 0)
            --depth;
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
        if (c == '>')
            ++depth;
        else if (c == '<' && depth > 0)
            --depth;
        else if (c == ' ' && depth == 0)
            return head.substr(i + 1);
    }
    return head;
}

// The scope that holds the last name: "Presentation" in "Presentation::EstufaUI::Update" gives
// "EstufaUI"; empty when the name has no scope. Template arguments are skipped whole.
std::string_view ownerScope(std::string_view name) {
    int depth = 0;
    std::size_t lastStart = 0, ownerStart = 0;
    bool scoped = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<')
            ++depth;
        else if (c == '>' && depth > 0)
            --depth;
        else if (c == ':' && depth == 0 && i + 1 < name.size() && name[i + 1] == ':') {
            ownerStart = lastStart;
            lastStart = i + 2;
            scoped = true;
            ++i;
        }
    }
    if (!scoped) return {};
    return name.substr(ownerStart, lastStart - 2 - ownerStart);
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

std::string_view ClassNameFromFunction(std::string_view functionName) {
    const std::size_t open = parametersStart(functionName);
    if (open == std::string_view::npos) return kUnknownClass;
    std::string_view owner = ownerScope(qualifiedName(functionName.substr(0, open)));
    owner = owner.substr(0, owner.find('<'));        // a class template reads as its plain name
    if (!isIdentifier(owner)) return kUnknownClass;  // no scope, "{anonymous}", lambdas
    for (std::string_view ns : kNamespaces)
        if (owner == ns) return kUnknownClass;
    return owner;
}

}  // namespace Infraestructure::Helpers
