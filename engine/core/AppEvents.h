#pragma once
// What the running app tells the game about its window, as a phone tells an app it goes to
// the background: focus lost or regained, minimised or back. A world service:
//   world.service<motor::AppEvents>().pauseChanged.addListener([](bool paused) { ... });
// The window backend feeds it; headless runs never change it. (Frame pacing is on Screen.)
#include "engine/core/Notification.h"

namespace motor {

struct AppEvents {
    // true when the window gains focus, false when it loses it.
    Notification<bool> focusChanged;
    // true when the window is minimised or hidden (a phone going to the background), false on return.
    Notification<bool> pauseChanged;

    bool hasFocus = true;
    bool paused = false;
    // The game sets it to end the run at the end of the frame.
    bool quitRequested = false;

    void setFocus(bool focus) {
        if (focus == hasFocus) return;
        hasFocus = focus;
        focusChanged.invoke(focus);
    }
    void setPaused(bool pause) {
        if (pause == paused) return;
        paused = pause;
        pauseChanged.invoke(pause);
    }
};

}  // namespace motor
