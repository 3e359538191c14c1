// Starts the game in the page: the download with its progress, the saved game on the browser's persistent
// storage (IndexedDB, mounted where the game keeps it, written back after every save), sound on the first
// touch, the service worker that keeps the game for offline starts. Test runs add query parameters:
//   script=URL      play the commands of that file (the --script language) and end when they do; the run
//                   keeps its own saved game, never the player's (a link cannot play with a player's game)
//   seed=URL        a scripted run's saved game starts as that prefs.sqlite3 file (when it has none yet)
//   (the others act only with a script)
//   fixed-dt=S      every frame advances by S seconds
//   size=WxH        frames of that size instead of the viewport's
//   date=TEXT       the calendar stops at that instant ("yyyy-MM-dd HH:mm")
//   report=URL      when the game ends: PUT the pictures the script took, the frame log and the exit status
//                   under that address
//   next=URL        then go to that page (a reload with the same saved game)
(function () {
  'use strict';
  const params = new URLSearchParams(location.search);
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');
  const started = performance.now();
  // The player's saved game sits where the game keeps it by default (SDL's folder, /libsdl/Brelto/Tidewake);
  // a scripted run keeps its own, in another store of the browser.
  const scripted = params.has('script');
  const SAVE_FOLDER = scripted ? '/scripted' : '/libsdl';
  const SCRIPTED_DATA = SAVE_FOLDER + '/Tidewake';
  const french = (navigator.language || '').toLowerCase().startsWith('fr');
  const texts = french
    ? {loading: 'Chargement…', failed: 'Le jeu n’a pas pu démarrer : ', noWebGl: 'Ce navigateur n’affiche pas WebGL 2.'}
    : {loading: 'Loading…', failed: 'The game could not start: ', noWebGl: 'This browser does not show WebGL 2.'};
  message.textContent = texts.loading;

  function fail(text) {
    loading.style.display = '';
    loading.classList.add('failed');
    message.textContent = texts.failed + text;
  }

  // A fault of the program is said on the page as well as in the console, with where it happened.
  window.addEventListener('error', (event) => {
    console.error('tidewake: ' + ((event.error && event.error.stack) || event.message));
    fail(event.message);
  });

  if (!document.createElement('canvas').getContext('webgl2')) {
    fail(texts.noWebGl);
    return;
  }

  // Sound may only start from a touch or a key: the first one wakes the audio the game opened.
  function wakeAudio() {
    const audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') {
      audio.resume();
    }
  }
  for (const type of ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown', 'keydown']) {
    document.addEventListener(type, wakeAudio, {capture: true, passive: true});
  }

  // The saved game: every write-through of the game asks for a flush; one runs at a time and those asked
  // for meanwhile are joined into one more.
  let flushing = false;
  let flushAgain = false;
  let settled = [];
  function flushSaves() {
    if (!window.FS) {
      return;
    }
    if (flushing) {
      flushAgain = true;
      return;
    }
    flushing = true;
    FS.syncfs(false, (error) => {
      if (error) {
        console.error('tidewake: the saved game could not be written to the browser storage', error);
      }
      flushing = false;
      if (flushAgain) {
        flushAgain = false;
        flushSaves();
      } else {
        settled.splice(0).forEach((resolve) => resolve());
      }
    });
  }
  function savesSettled() {
    return flushing ? new Promise((resolve) => settled.push(resolve)) : Promise.resolve();
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') {
      flushSaves();
    }
  });

  // IndexedDB as promises: the database IDBFS keeps a mounted folder in (named after the folder, its
  // files in the object store FILE_DATA, indexed by their time).
  const IDB_VERSION = 21;
  function openDatabase(name, create) {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(name, IDB_VERSION);
      request.onupgradeneeded = () => {
        const store = request.result.objectStoreNames.contains('FILE_DATA')
          ? request.transaction.objectStore('FILE_DATA')
          : request.result.createObjectStore('FILE_DATA');
        if (!store.indexNames.contains('timestamp')) {
          store.createIndex('timestamp', 'timestamp', {unique: false});
        }
        if (!create) {
          request.transaction.abort();
        }
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }
  function finished(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }
  function stampNow() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return now.getFullYear() + two(now.getMonth() + 1) + two(now.getDate()) + '-' + two(now.getHours()) +
           two(now.getMinutes()) + two(now.getSeconds());
  }
  // Copies every record of the folder's database, as it is, into a database of its own named as the
  // desktop names a damaged file kept aside (FOLDER.unreadable-yyyyMMdd-HHmmss), then empties the folder's.
  // Resolves with the new name; rejects when the storage cannot be opened (then nothing was read either).
  async function keepAside(folder) {
    const source = await openDatabase(folder, false);
    const read = source.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA');
    const [keys, values] = await Promise.all([finished(read.getAllKeys()), finished(read.getAll())]);
    let name = folder + '.unreadable-' + stampNow();
    const existing = indexedDB.databases ? (await indexedDB.databases()).map((database) => database.name) : [];
    for (let suffix = 1; existing.includes(name); ++suffix) {
      name = folder + '.unreadable-' + stampNow() + '-' + suffix;
    }
    const target = await openDatabase(name, true);
    const write = target.transaction('FILE_DATA', 'readwrite');
    keys.forEach((key, i) => write.objectStore('FILE_DATA').put(values[i], key));
    await new Promise((resolve, reject) => {
      write.oncomplete = resolve;
      write.onerror = () => reject(write.error);
      write.onabort = () => reject(write.error);
    });
    target.close();
    const clear = source.transaction('FILE_DATA', 'readwrite');
    clear.objectStore('FILE_DATA').clear();
    await new Promise((resolve, reject) => {
      clear.oncomplete = resolve;
      clear.onerror = () => reject(clear.error);
    });
    source.close();
    return name;
  }
  // What was read of an unreadable store is left out: the game starts on an empty folder.
  function emptyFolder(folder) {
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') {
        continue;
      }
      const path = folder + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) {
        emptyFolder(path);
        FS.rmdir(path);
      } else {
        FS.unlink(path);
      }
    }
  }

  // The test parameters after the script's act only in a scripted run, and only towards this site.
  const ownAddress = (name) => {
    if (!scripted || !params.get(name)) {
      return null;
    }
    const address = new URL(params.get(name), location.href);
    return address.origin === location.origin ? address.href : null;
  };
  const reportTo = ownAddress('report');
  const nextPage = ownAddress('next');

  // Frame times for the figures of a test run: the work of each frame, measured around it.
  const frames = [];
  // What the program printed, for a test run's report.
  const output = [];
  if (reportTo) {
    window.tidewakeOutput = output;
    window.tidewakeFrames = frames;
  }
  const onePixel = new Uint8Array(4);
  let frameStarted = 0;
  let firstFrame = null;

  async function report(status) {
    const target = reportTo;
    if (!target) {
      return;
    }
    await savesSettled();
    const put = (name, body) => fetch(target + '/' + name, {method: 'PUT', body: body});
    for (const name of FS.readdir('/')) {
      if (name.endsWith('.png')) {
        await put(name, FS.readFile('/' + name));
      }
    }
    // A scripted run's saved game, for the test to read what the game booked.
    const saved = SCRIPTED_DATA + '/prefs.sqlite3';
    if (scripted && FS.analyzePath(saved).exists) {
      await put('prefs.sqlite3', FS.readFile(saved));
    }
    let frameLog = '';
    try {
      frameLog = FS.readFile('/frames.log', {encoding: 'utf8'});
    } catch (e) {
    }
    await put('result.json', JSON.stringify({
      status: status,
      firstFrameMs: firstFrame,
      frameMs: frames,
      frameLog: frameLog,
      output: output,
      canvas: [canvas.width, canvas.height],
      renderer: (() => {
        const gl = canvas.getContext('webgl2');
        return gl ? gl.getParameter(gl.RENDERER) : '';
      })(),
    }));
  }

  async function start() {
    // A script and a seed come from this site only.
    const fetchOwn = async (name) => {
      const address = new URL(params.get(name), location.href);
      if (address.origin !== location.origin) {
        throw new Error(name + ' must be on this site: ' + address.href);
      }
      const response = await fetch(address, {cache: 'no-store'});
      if (!response.ok) {
        throw new Error('the ' + name + ' ' + address.href + ' is not there (' + response.status + ')');
      }
      return response;
    };
    let scriptText = null;
    let seed = null;
    if (scripted) {
      scriptText = await (await fetchOwn('script')).text();
      if (params.get('seed')) {
        seed = new Uint8Array(await (await fetchOwn('seed')).arrayBuffer());
      }
    }
    // The canvas fills the viewport (its style), and the game's window follows the canvas; a test asks for
    // an exact size instead.
    const size = params.get('size') || (Math.round(innerWidth) + 'x' + Math.round(innerHeight));
    if (params.get('size')) {
      const [width, height] = size.split('x');
      canvas.style.width = width + 'px';
      canvas.style.height = height + 'px';
    }
    const args = ['--size', size];
    if (scripted && params.get('fixed-dt')) {
      args.push('--fixed-dt', params.get('fixed-dt'));
    }
    if (scripted) {
      args.push('--script', '/script.txt', '--data-dir', SCRIPTED_DATA);
    }

    window.Module = {
      canvas: canvas,
      arguments: args,
      print: (text) => {
        console.log(text);
        if (reportTo) {
          output.push(text);
        }
      },
      printErr: (text) => {
        console.warn(text);
        if (reportTo) {
          output.push(text);
        }
      },
      tidewakeFlushSaves: flushSaves,
      tidewakeExited: (status) => {
        console.log('tidewake: exit status ' + status);
        report(status).then(() => {
          if (nextPage) {
            location.href = nextPage;
          }
        });
      },
      preRun: [() => {
        FS.mkdir(SAVE_FOLDER);
        FS.mount(IDBFS, {}, SAVE_FOLDER);
        Module.addRunDependency('saved-game');
        FS.syncfs(true, (error) => {
          if (!error) {
            ready();
            return;
          }
          // As a damaged file on the desktop: the records are kept aside, untouched, and the game starts
          // afresh and tells the player (the program reads what happened from its environment).
          console.error('tidewake: the browser storage cannot be read', error);
          ENV.TIDEWAKE_STORE_ERROR = String((error && error.message) || error);
          keepAside(SAVE_FOLDER)
            .then((keptAs) => {
              ENV.TIDEWAKE_STORE_KEPT_AS = keptAs;
              console.error('tidewake: the unreadable saved game was kept as ' + keptAs);
            })
            .catch((reason) => console.error('tidewake: the browser storage cannot be opened', reason))
            .finally(() => {
              emptyFolder(SAVE_FOLDER);
              ready();
            });
        });
        function ready() {
          if (scripted) {
            try {
              FS.mkdir(SCRIPTED_DATA);
            } catch (e) {
            }
            if (seed !== null && !FS.analyzePath(SCRIPTED_DATA + '/prefs.sqlite3').exists) {
              FS.writeFile(SCRIPTED_DATA + '/prefs.sqlite3', seed);
            }
          }
          Module.removeRunDependency('saved-game');
        }
        if (scripted) {
          FS.writeFile('/script.txt', scriptText);
        }
        if (scripted && params.get('date')) {
          ENV.TIDEWAKE_DATE = params.get('date');
        }
        if (reportTo) {
          ENV.TIDEWAKE_FRAME_LOG = '/frames.log';
        }
      }],
      preMainLoop: () => {
        frameStarted = performance.now();
      },
      postMainLoop: () => {
        if (reportTo) {
          // The frame's cost, not the time to queue it: a test run waits for one of its pixels.
          const gl = canvas.getContext('webgl2');
          if (gl) {
            gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, onePixel);
          }
        }
        const now = performance.now();
        if (firstFrame === null) {
          firstFrame = now;
          loading.style.display = 'none';
        }
        frames.push(Math.round((now - frameStarted) * 100) / 100);
      },
      setStatus: (text) => {
        const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
        if (progress) {
          fill.style.width = Math.min(100, (100 * Number(progress[1])) / Number(progress[2])) + '%';
        }
      },
      onAbort: (what) => fail(String(what)),
    };
    const program = document.createElement('script');
    program.src = 'tidewake.js';
    program.onerror = () => fail('tidewake.js did not load');
    document.body.appendChild(program);
  }

  if ('serviceWorker' in navigator && !scripted) {
    navigator.serviceWorker.register('service-worker.js').catch((error) => console.warn('tidewake:', error));
  }
  start().catch((error) => fail(String(error)));
})();
