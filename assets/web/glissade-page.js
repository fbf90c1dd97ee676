// The page around the game: the canvas, saves kept in IndexedDB, share links, and the service
// worker that lets the game start again without the network.
'use strict';

// Saves: one IndexedDB record per preference key, keys and values as bytes. Each change made
// during a frame goes into that frame's transaction, which is committed as soon as the frame's
// code returns; a page being hidden or closed commits whatever is still open.
const glissadePrefs = {
  db: null,
  records: [],     // [key bytes, value bytes] read at start
  failure: '',     // why saves are off, when they are
  transaction: null,
  reportedFailure: false,

  open(done) {
    let request;
    try {
      request = indexedDB.open('glissade', 1);
    } catch (error) {
      this.failure = 'IndexedDB cannot be used here (' + error.name + ')';
      done();
      return;
    }
    request.onupgradeneeded = () => request.result.createObjectStore('prefs');
    request.onerror = () => {
      this.failure = 'IndexedDB did not open (' + (request.error && request.error.name) + ')';
      done();
    };
    request.onblocked = () => console.warn('saves: waiting for another tab to let go of them');
    request.onsuccess = () => {
      const db = request.result;
      // Another tab upgrading the database later closes this one cleanly.
      db.onversionchange = () => db.close();
      const store = db.transaction('prefs', 'readonly').objectStore('prefs');
      const keys = store.getAllKeys();
      const values = store.getAll();
      values.onsuccess = () => {
        this.db = db;
        this.records = keys.result.map((key, i) => [new Uint8Array(key), toBytes(values.result[i])]);
        done();
      };
      values.onerror = () => {
        this.failure = 'saves could not be read (' + (values.error && values.error.name) + ')';
        done();
      };
    };
  },

  store() {
    if (!this.transaction) {
      const transaction = this.db.transaction('prefs', 'readwrite');
      transaction.onabort = () => this.reportFailure(transaction.error);
      this.transaction = transaction;
      queueMicrotask(() => this.flush());
    }
    return this.transaction.objectStore('prefs');
  },
  put(key, value) { if (this.db) this.store().put(value, key.buffer); },
  remove(key) { if (this.db) this.store().delete(key.buffer); },
  clear() { if (this.db) this.store().clear(); },
  flush() {
    const transaction = this.transaction;
    this.transaction = null;
    if (transaction && transaction.commit) transaction.commit();
  },
  reportFailure(error) {
    if (this.reportedFailure) return;
    this.reportedFailure = true;
    console.error('preference store: could not save in the browser (' +
                  (error ? error.name : 'aborted') + ')');
  },
};

function toBytes(value) {
  if (value instanceof Uint8Array) return value;
  if (value instanceof ArrayBuffer) return new Uint8Array(value);
  return new Uint8Array(0);  // not a record this game writes: read as damaged
}

addEventListener('pagehide', () => glissadePrefs.flush());
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') glissadePrefs.flush();
});

// Puts text on the clipboard; the game calls it from a tap, which browsers require.
function glissadeCopyText(text) {
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).catch(() => copyWithSelection(text));
  } else {
    copyWithSelection(text);
  }
}

function copyWithSelection(text) {
  const field = document.createElement('textarea');
  field.value = text;
  field.style.position = 'fixed';
  field.style.opacity = '0';
  document.body.appendChild(field);
  field.select();
  document.execCommand('copy');
  field.remove();
}

// What the game and its browser test read about the running game.
const glissade = {
  frames: 0,
  firstFrameMs: 0,
  scene: -1,
  frameTimes: [],  // milliseconds between the last frames drawn
  workTimes: [],   // milliseconds the game's code took in each of those frames
  screenRect: null,  // set by the game: name -> {x, y, width, height} in CSS pixels, or null
  drawn(sceneIndex, frameMs, workMs) {
    if (this.frames === 0) {
      this.firstFrameMs = performance.now();
      document.getElementById('status').remove();
    }
    this.frames += 1;
    this.scene = sceneIndex;
    this.frameTimes.push(frameMs);
    this.workTimes.push(workMs);
    if (this.frameTimes.length > 600) {
      this.frameTimes.shift();
      this.workTimes.shift();
    }
  },
};

var Module = {
  canvas: document.getElementById('game'),
  preRun: [() => {
    addRunDependency('saves');
    glissadePrefs.open(() => removeRunDependency('saves'));
  }],
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onAbort: () => {
    const status = document.getElementById('status');
    if (status) status.textContent = 'The game stopped. Reload the page to start again.';
  },
};

if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
  addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(
        (error) => console.warn('offline start is off: ' + error.message));
  });
}
