// The page around the game: the canvas, saves kept in IndexedDB, share links, and the service
// worker that lets the game start again without the network.
'use strict';

// Saves: one IndexedDB record per preference key, keys and values as bytes. Each change made
// during a frame goes into that frame's transaction, which is committed as soon as the frame's
// code returns; a page being hidden or closed commits whatever is still open.
//
// Another tab of the game may have changed a key since this one read it. A key the game marks
// `most` keeps the greater number, `least` the smaller, and one marked `sum` gets this tab's
// change added to what is stored (the tab knows what it read or wrote last), all read and
// written in one transaction.
const RecordMerge = {latest: 0, most: 1, sum: 2, least: 3};

const glissadePrefs = {
  db: null,
  records: [],     // [key bytes, value bytes] read at start
  failure: '',     // why saves are off, when they are
  transaction: null,
  merging: false,  // the open transaction reads before it writes: it commits by itself
  pending: new Map(),  // key text -> the merged change waiting on its read, this transaction
  known: new Map(),  // key text -> the number this tab last read or wrote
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
        for (const [key, value] of this.records) this.know(key, value);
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
      this.merging = false;
      this.pending = new Map();
      queueMicrotask(() => this.flush());
    }
    return this.transaction.objectStore('prefs');
  },
  put(key, value, merge) {
    if (!this.db) return;
    const store = this.store();
    const number = recordNumber(value);
    if (!merge || number === null) {
      this.know(key, value);
      store.put(value, key.buffer);
      return;
    }
    const text = keyText(key);
    const change = number - (this.known.has(text) ? this.known.get(text) : 0);
    this.known.set(text, number);
    // Changes of one key in one transaction are merged with one read, which sees them all.
    const pending = this.pending.get(text);
    if (pending) {
      Object.assign(pending, {value, number, change: pending.change + change});
      return;
    }
    const entry = {value, number, change};
    this.pending.set(text, entry);
    this.merging = true;
    const stored = store.get(key.buffer);
    stored.onsuccess = () => {
      if (entry.cancelled) return;
      const before = stored.result ? recordNumber(toBytes(stored.result)) : null;
      const merged = before === null ? entry.number
                     : merge === RecordMerge.most ? Math.max(before, entry.number)
                     : merge === RecordMerge.least ? Math.min(before, entry.number)
                     : before + entry.change;
      store.put(withNumber(entry.value, merged), key.buffer);
    };
  },
  remove(key) {
    if (!this.db) return;
    this.known.delete(keyText(key));
    this.cancel(this.pending.get(keyText(key)));
    this.pending.delete(keyText(key));
    this.store().delete(key.buffer);
  },
  clear() {
    if (!this.db) return;
    this.known.clear();
    this.pending.forEach((entry) => this.cancel(entry));
    this.pending.clear();
    this.store().clear();
  },
  cancel(entry) {
    if (entry) entry.cancelled = true;
  },
  know(key, value) {
    const number = recordNumber(value);
    if (number !== null) this.known.set(keyText(key), number);
  },
  flush() {
    const transaction = this.transaction;
    this.transaction = null;
    // A transaction still waiting on its reads commits once they and their writes are done.
    if (transaction && transaction.commit && !this.merging) transaction.commit();
  },
  reportFailure(error) {
    if (this.reportedFailure) return;
    this.reportedFailure = true;
    console.error('preference store: could not save in the browser (' +
                  (error ? error.name : 'aborted') + ')');
  },
};

function keyText(key) {
  return new TextDecoder().decode(key);
}

// The number of an integer ('i') or float ('f') record: a type letter and four little-endian
// bytes. Null for a string or anything else.
function recordNumber(bytes) {
  if (bytes.length !== 5) return null;
  const view = new DataView(bytes.buffer, bytes.byteOffset, 5);
  if (bytes[0] === 0x69) return view.getInt32(1, true);
  if (bytes[0] === 0x66) return view.getFloat32(1, true);
  return null;
}

function withNumber(bytes, number) {
  const record = new Uint8Array(bytes);
  const view = new DataView(record.buffer, 0, 5);
  if (record[0] === 0x69) {
    view.setInt32(1, Math.max(-2147483648, Math.min(2147483647, Math.round(number))), true);
  } else {
    view.setFloat32(1, number, true);
  }
  return record;
}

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
  // Where the game draws something, as [x, y, width, height] in the page's CSS pixels (the
  // canvas stands inside the safe area, not at the page's corner), or null: the named UI
  // object, or the board when no name is given.
  rectOf(name) {
    const text = name === undefined ? Module.ccall('glissade_board_rect', 'string', [], [])
        : Module.ccall('glissade_page_rect', 'string', ['string'], [name]);
    if (!text) return null;
    const canvas = document.getElementById('game').getBoundingClientRect();
    const [x, y, width, height] = text.split(',').map(Number);
    return [x + canvas.x, y + canvas.y, width, height];
  },
  frame(sceneIndex, frameMs, workMs, drawn) {
    this.ticks += 1;
    this.scene = sceneIndex;
    if (!drawn) return;
    if (this.frames === 0) {
      this.firstFrameMs = performance.now();
      glissadeLoading.done();
      keepForOffline();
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
  // The screen fades over the first frame instead of vanishing; taps already reach the game.
  done() {
    const loading = document.getElementById('loading');
    if (!loading || loading.classList.contains('gone')) return;
    loading.classList.add('gone');
    setTimeout(() => loading.remove(), 250);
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

// Kept for starting offline; registered once the game is on screen, so that the worker's copy
// of the files never shares a first visit's network with the game's own downloads.
function keepForOffline() {
  if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http')) return;
  const updating = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (updating) announceUpdate();
  });
  navigator.serviceWorker.register('sw.js').catch(
      (error) => console.log('offline start is off: ' + error.message));
}

// The game's files are asked for once the loading screen is on screen (its first paint has
// been shown): the player sees it at once, and the game's start, its longest task, never holds
// back that first picture. A page opened in the background starts when it is first shown.
function startGame() {
  const game = document.createElement('script');
  game.src = 'glissade.js';
  document.body.append(game);
}
if ((PerformanceObserver.supportedEntryTypes || []).includes('paint')) {
  new PerformanceObserver((painted, observer) => {
    if (!painted.getEntries().some((entry) => entry.name === 'first-contentful-paint')) return;
    observer.disconnect();
    startGame();
  }).observe({type: 'paint', buffered: true});
} else {
  // Without paint timing: after the next frame, which draws the loading screen.
  requestAnimationFrame(() => setTimeout(startGame));
}
