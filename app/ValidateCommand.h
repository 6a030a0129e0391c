#pragma once
// `zampira validate [content-dir]`: checks the content and prints every problem.
namespace zampira::app {

// `args` are the words after "validate". Exit code: 0 clean, 1 problems, 2 bad usage.
int runValidateCommand(int argc, char** argv);

}  // namespace zampira::app
