#pragma once
// A tiny scene that shows the engine running before the kitchen exists: a ticker that
// reports each second of game time, driven by a sequence.
namespace zampira::app {
void registerDemoTypes();
}
