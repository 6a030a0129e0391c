// The browser side of engine/compat/Browser.h.
mergeInto(LibraryManager.library, {
  // The save database and the preferences are copied to IndexedDB once the frame that changed
  // them is over; changes that come while a copy runs make one more copy after it. The page
  // reads Module.zampiraPersisted (copies finished) and Module.zampiraPersisting.
  // (SDL's audio calls autoResumeAudioContext and dynCall from inline script the linker does
  // not see; they come in with this function, which every build uses.)
  $zampiraPersist: { running: false, again: false, scheduled: false },
  zampira_persist_data_soon__deps: ['$zampiraPersist', '$FS', '$autoResumeAudioContext', '$dynCall'],
  zampira_persist_data_soon: function () {
    var state = zampiraPersist;
    function copy() {
      state.running = true;
      Module['zampiraPersisting'] = true;
      FS.syncfs(false, function (err) {
        state.running = false;
        if (err) console.error('zampira: the game could not be saved in the browser (' + err + ')');
        if (state.again) {
          state.again = false;
          copy();
          return;
        }
        Module['zampiraPersisting'] = false;
        Module['zampiraPersisted'] = (Module['zampiraPersisted'] || 0) + 1;
      });
    }
    if (state.running) { state.again = true; return; }
    if (state.scheduled) return;
    state.scheduled = true;
    Module['zampiraPersisting'] = true;
    setTimeout(function () { state.scheduled = false; if (state.running) state.again = true; else copy(); }, 0);
  },
});
