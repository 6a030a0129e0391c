#pragma once
// The short name of the class a function belongs to, read from the compiler's full function
// name ("void Presentation::EstufaUI::Update()" gives "EstufaUI").
#include <string_view>

namespace Infraestructure::Helpers {

inline constexpr std::string_view kUnknownClass = "UnknownClass";

// "UnknownClass" for a free function, a function at global scope or in an anonymous
// namespace, or a text that cannot be read. A lambda counts as code of the function it is
// written in. A free function inside one of the game's namespaces is told apart from a member
// function by a list of those namespace names, since the compiler writes both alike.
// The name is a piece of `functionName` (or kUnknownClass), so reading it allocates nothing.
std::string_view ClassNameFromFunction(std::string_view functionName);

}  // namespace Infraestructure::Helpers
