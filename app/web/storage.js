// Runs inside the game's module before main: the data folder (save database, preferences,
// log) is an IndexedDB-backed folder, read back from the browser before the game starts.
// The game writes it back after each commit (zampira_library.js).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/datos';
  ENV['ZAMPIRA_DATA_DIR'] = folder;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('zampira-datos');
  FS.syncfs(true, function (err) {
    if (err) console.error('zampira: the saved game could not be read from the browser (' + err + '); playing without it');
    Module['zampiraSavedFiles'] = FS.readdir(folder).filter(function (n) { return n !== '.' && n !== '..'; });
    removeRunDependency('zampira-datos');
  });
});
