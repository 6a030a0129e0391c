#pragma once
// What differs when the game runs in a web page: the browser runs the frame loop, and the data
// folder lives in the browser's IndexedDB and is written back after each change. On a desktop
// these do nothing.
#include <functional>
#include <string>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
extern "C" void zampira_persist_data_soon();  // app/web/zampira_library.js
#endif

namespace motor::browser {

#if defined(__EMSCRIPTEN__)
// The game runs in a web page: the browser calls each frame at the display's pace
// (requestAnimationFrame), and draws with WebGL only.
inline constexpr bool kInPage = true;

// Hands the frame loop to the browser: `frame` runs once per display refresh, from after the
// caller has returned (main may return; the page keeps running). What `frame` uses must
// outlive the caller: locals do not.
inline void runFrames(std::function<void()> frame) {
    static std::function<void()> loop;
    loop = std::move(frame);
    emscripten_set_main_loop_arg(
        [](void*) {
            loop();
            // SDL switches the browser's timing when the game turns vertical sync off; the
            // display's pace is the only one that neither burns the battery nor tears.
            int mode = 0, value = 0;
            emscripten_get_main_loop_timing(&mode, &value);
            if (mode != EM_TIMING_RAF || value != 1) emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        },
        nullptr, 0, 0);
}
#else
inline constexpr bool kInPage = false;
#endif

// Copies the data folder (save database, preferences) to IndexedDB once the current frame's
// work is done; several calls in one frame make one copy. Nothing to do on a desktop, where
// the files are on disk already.
inline void persistDataSoon() {
#if defined(__EMSCRIPTEN__)
    zampira_persist_data_soon();
#endif
}

// For sqlite3_commit_hook: each commit of the save database reaches IndexedDB right after it
// completes. Returning 0 lets the commit go on.
inline int persistAfterCommit(void*) {
    persistDataSoon();
    return 0;
}

}  // namespace motor::browser
