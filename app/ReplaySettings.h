#pragma once
// What a run is made with, for recordings (--record) and for replays of them.
#include "AppOptions.h"
#include "engine/backend/InputScript.h"

namespace zampira::app {

// The settings this run plays with: seed, step, the scene it opens and its level.
motor::ScriptSettings runSettings(const AppOptions& options, const char* firstScene);
// A recorded script played with other settings plays anyway; the log says so in one line.
void noteOtherSettings(const motor::InputScript& script, motor::ScriptSettings now, int screenWidth, int screenHeight);

}  // namespace zampira::app
