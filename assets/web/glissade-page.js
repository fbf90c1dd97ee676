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
    request.onblocked = () => console.log('saves: waiting for another tab to let go of them');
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

// What the game and its browser test read about the running game. A page at rest runs a
// frame only now and then and draws none, so `frames` counts pictures drawn and `ticks` every
// frame the game ran.
const glissade = {
  frames: 0,
  ticks: 0,
  firstFrameMs: 0,
  lastDrawnMs: 0,
  scene: -1,
  frameTimes: [],  // milliseconds between the last frames drawn
  workTimes: [],   // milliseconds the game's code took in each of those frames
  screenRect: null,  // set by the game: name -> {x, y, width, height} in CSS pixels, or null
  frame(sceneIndex, frameMs, workMs, drawn) {
    this.ticks += 1;
    this.scene = sceneIndex;
    if (!drawn) return;
    if (this.frames === 0) {
      this.firstFrameMs = performance.now();
      glissadeLoading.done();
    }
    this.frames += 1;
    this.lastDrawnMs = performance.now();
    this.frameTimes.push(frameMs);
    this.workTimes.push(workMs);
    if (this.frameTimes.length > 600) {
      this.frameTimes.shift();
      this.workTimes.shift();
    }
  },
};

// The loading screen: the bar follows the game's files as they arrive (emscripten reports
// the data file's bytes; the code's download and start take the first part of the bar).
const glissadeLoading = {
  shown: 0.04,
  show(fraction, text) {
    this.shown = Math.max(this.shown, Math.min(fraction, 1));
    const bar = document.getElementById('bar');
    if (bar) bar.style.width = (this.shown * 100).toFixed(1) + '%';
    if (text !== undefined) this.say(text);
  },
  say(text) {
    const status = document.getElementById('status');
    if (status) status.textContent = text;
  },
  done() {
    const loading = document.getElementById('loading');
    if (loading) loading.remove();
  },
};

// A new version of the page was installed while this one runs: one tap starts it.
function announceUpdate() {
  const notice = document.getElementById('notice');
  notice.textContent = 'Updated: tap to restart';
  notice.style.display = 'block';
  notice.onclick = () => location.reload();
}

var Module = {
  canvas: document.getElementById('game'),
  preRun: [() => {
    addRunDependency('saves');
    glissadePrefs.open(() => removeRunDependency('saves'));
  }],
  setStatus: (text) => {
    const bytes = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (bytes) glissadeLoading.show(0.3 + 0.6 * Number(bytes[1]) / Number(bytes[2]));
  },
  monitorRunDependencies: (left) => { if (left === 0) glissadeLoading.show(0.95); },
  // The game's debug lines are information, not warnings.
  print: (text) => console.log(text),
  printErr: (text) => console.log(text),
  onAbort: () => glissadeLoading.say('The game stopped. Reload the page to start again.'),
};

if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
  const updating = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (updating) announceUpdate();
  });
  addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(
        (error) => console.log('offline start is off: ' + error.message));
  });
}
