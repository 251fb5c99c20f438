// The game's save folder in the browser: /save, kept in IndexedDB.
//
// Before the game starts, the folder is filled from IndexedDB. After every
// save the game calls commit(): the folder is copied back into IndexedDB, one
// copy at a time (a save made during a copy starts another copy after it),
// and only when the last copy has finished does the page hear that progress
// is saved. A copy that fails is reported to the page, which says so.
Module['arguments'] = (Module['arguments'] || []).concat(['--save-dir', '/save']);
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('commute-save');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('commute: cannot read the saved progress from IndexedDB:', error);
      Module.commuteStorage.failed = true;
      if (Module.onSaveFailed) Module.onSaveFailed(error);
    }
    removeRunDependency('commute-save');
  });
});

Module.commuteStorage = {
  copying: false,
  again: false,
  // The last copy (or the first read) failed.
  failed: false,
  waiting: [],
  commit: function () {
    if (this.copying) {
      this.again = true;
      return;
    }
    this.copy();
  },
  copy: function () {
    var self = this;
    this.copying = true;
    this.again = false;
    FS.syncfs(false, function (error) {
      self.copying = false;
      self.failed = !!error;
      if (error) {
        console.error('commute: cannot save progress to IndexedDB:', error);
        if (Module.onSaveFailed) Module.onSaveFailed(error);
      }
      if (self.again) {
        self.copy();
        return;
      }
      var waiting = self.waiting;
      self.waiting = [];
      waiting.forEach(function (resolve) { resolve(!error); });
    });
  },
  // Resolves with true once every save made so far is in IndexedDB, with
  // false when the last copy failed.
  whenSaved: function () {
    var self = this;
    if (!this.copying) return Promise.resolve(!this.failed);
    return new Promise(function (resolve) { self.waiting.push(resolve); });
  },
};
