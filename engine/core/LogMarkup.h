#pragma once
// The colour markup log lines carry (`<color=#00FFFFFF>[12:00:00]</color>`, `<color=red>`, `<b>`,
// `<i>`, `<size=20>`) turned into what a reader sees: ANSI colours on a terminal, the bare text
// anywhere else (a file, a pipe, the browser console, a run report). Only these tags are read;
// any other text between angle brackets ("<svg>", "<use>") is part of the message and stays.
#include <string>
#include <string_view>

namespace motor {

enum class MarkupOutput { Plain, Terminal };

// Appends `text` to `out` with its markup rendered for `output`. Allocates only when `out`
// must grow, so a reused buffer costs nothing per line.
void renderMarkup(std::string_view text, MarkupOutput output, std::string& out);

// The text without its markup.
std::string plainText(std::string_view text);

// Terminal when stderr is a terminal (not a file or a pipe), NO_COLOR is unset and TERM is not
// "dumb"; always plain in a browser.
MarkupOutput stderrMarkupOutput();

}  // namespace motor
