#pragma once
// The quick reader behind parseJson (JsonRead.h). Content is plain, well-formed JSON, and the
// general reader spends most of a start on it token by token; this one builds the document in a
// single pass over the text. It says no to anything it is not sure of: a malformed or unusual
// document (a \u escape, a byte-order mark, an integer of 19 digits or more, a number outside
// double's range, nesting past the limit) is read again by the general reader, which alone
// decides what such a text is and says why it is refused. So whatever it accepts, the general
// reader accepts too, into the same document.
#include <string_view>

#include <nlohmann/json.hpp>

namespace motor {

// True with `out` set when the text is a document this reader is sure of; false otherwise,
// with `out` left unspecified.
bool readJsonDirectly(std::string_view text, nlohmann::json& out, int depthLimit);

}  // namespace motor
