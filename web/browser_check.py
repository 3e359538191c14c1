#!/usr/bin/env python3
"""Drives the browser build in headless Chromium through the DevTools protocol (over a pipe, no port), for the
browser tests (tests/Web). Each check prints one JSON object of what it saw; the test judges it.

    browser_check.py --root build-web/site --test-dir DIR offline
        loads the page as a player would, waits for the service worker to control it and for the first frame,
        reads the manifest and its icons, resizes the viewport (another size and pixel ratio), then stops
        the server and reloads: the game must start again from the kept copy
    browser_check.py --root build-web/site --test-dir DIR touch --seed FILE
        a scripted run (DIR/touch.txt) on the saved game FILE, in a phone's viewport with touch: real touches
        tap the globe button, drag the globe, pinch it with two fingers and tap back, each when the script
        prints the line it waits for; the sound's state before and after the first touch
"""
import argparse
import base64
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import http.server
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import serve  # noqa: E402


class DevTools:
    """One Chromium, spoken to through --remote-debugging-pipe (it reads fd 3 and writes fd 4)."""

    def __init__(self, profile, log, flags, autoplay):
        to_browser = os.pipe()
        from_browser = os.pipe()
        # High numbers, so that placing them at 3 and 4 in the child overwrites nothing of ours.
        self._child_in = os.dup2(to_browser[0], 200)
        self._child_out = os.dup2(from_browser[1], 201)
        os.close(to_browser[0])
        os.close(from_browser[1])
        os.set_inheritable(self._child_in, False)
        os.set_inheritable(self._child_out, False)
        self._write = os.fdopen(to_browser[1], "wb", buffering=0)
        self._read = os.fdopen(from_browser[0], "rb", buffering=0)
        command = serve.chromium_command(None, profile, ["--remote-debugging-pipe"] + flags, autoplay=autoplay)

        def place_pipes():
            os.dup2(self._child_in, 3)
            os.dup2(self._child_out, 4)

        self.process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, start_new_session=True,
                                        close_fds=False, preexec_fn=place_pipes)
        os.close(self._child_in)
        os.close(self._child_out)
        self._next = 0
        self._answers = {}
        self._events = []
        self._lock = threading.Condition()
        threading.Thread(target=self._reader, daemon=True).start()
        self.session = None

    def _reader(self):
        pending = b""
        while True:
            chunk = self._read.read(65536)
            if not chunk:
                with self._lock:
                    self._answers[None] = {"error": {"message": "chromium closed its pipe"}}
                    self._lock.notify_all()
                return
            pending += chunk
            while b"\0" in pending:
                message, pending = pending.split(b"\0", 1)
                data = json.loads(message)
                with self._lock:
                    if "id" in data:
                        self._answers[data["id"]] = data
                    else:
                        self._events.append(data)
                    self._lock.notify_all()

    def call(self, method, params=None, session=True, timeout=60):
        with self._lock:
            self._next += 1
            number = self._next
        message = {"id": number, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        self._write.write(json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while number not in self._answers:
                if None in self._answers:
                    raise RuntimeError(f"{method}: chromium ended")
                left = deadline - time.monotonic()
                if left <= 0:
                    raise RuntimeError(f"{method}: no answer after {timeout} s")
                self._lock.wait(left)
            answer = self._answers.pop(number)
        if "error" in answer:
            raise RuntimeError(f"{method}: {answer['error'].get('message')}")
        return answer.get("result", {})

    def open_page(self):
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        pages = [target for target in targets if target["type"] == "page"]
        target = pages[0]["targetId"] if pages else self.call(
            "Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True},
                                 session=False)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")

    def evaluate(self, expression, timeout=60):
        result = self.call("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                "returnByValue": True}, timeout=timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise RuntimeError(f"{expression[:60]}...: " +
                               str(details.get("exception", {}).get("description", details.get("text"))))
        return result["result"].get("value")

    def wait_for(self, expression, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None  # the page is between two documents
            if value:
                return value
            time.sleep(0.2)
        raise RuntimeError(f"no {what} after {timeout:.0f} s")

    def touch(self, kind, points):
        self.call("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1}
                                          for i, (x, y) in enumerate(points)]})

    def tap(self, x, y):
        self.touch("touchStart", [(x, y)])
        time.sleep(0.15)
        self.touch("touchEnd", [])

    def gesture(self, start, end, seconds, steps=20):
        """Fingers moving together from their start to their end points, evenly, over that time."""
        self.touch("touchStart", start)
        for step in range(1, steps + 1):
            time.sleep(seconds / steps)
            t = step / steps
            self.touch("touchMove", [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                                     for a, b in zip(start, end)])
        time.sleep(0.1)
        self.touch("touchEnd", [])

    def drag_for_frames(self, start, end, frames, step_seconds=0.03):
        """One finger moving to and fro between two points, a step every 30 ms, until the game has drawn
        that many frames: a loaded machine draws fewer frames a second, not fewer while the finger moves."""
        count = "(window.tidewakeFrames || []).length"
        first = self.evaluate(count)
        self.touch("touchStart", [start])
        step = 0
        while True:
            step += 1
            t = (step % 40) / 20.0
            t = t if t <= 1.0 else 2.0 - t
            self.touch("touchMove", [(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)])
            time.sleep(step_seconds)
            if step % 10 == 0 and self.evaluate(count) - first >= frames:
                break
        self.touch("touchEnd", [])

    def close(self):
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(timeout=10)
        except ProcessLookupError:
            pass
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()


class Server:
    def __init__(self, root, test_dir):
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), serve.handler_for(root, test_dir))
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return f"http://127.0.0.1:{self.port}/{path}"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


FIRST_FRAME = "document.getElementById('loading').style.display === 'none'"


def check_offline(browser, server, args, result):
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
    browser.call("Page.navigate", {"url": server.url("index.html")})
    browser.wait_for(FIRST_FRAME, 120, "first frame")
    result["controlled"] = bool(browser.wait_for(
        "navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null)", 60,
        "service worker in control"))
    # The worker keeps the files it installed with; every one of them must be there before going offline.
    result["kept"] = browser.wait_for(
        "caches.open('tidewake').then((c) => c.keys()).then((k) => k.length >= 9 && "
        "k.map((r) => new URL(r.url).pathname.slice(1)).sort())", 60, "kept copy")
    result["manifest"] = browser.evaluate(
        "fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json())")
    result["icons"] = browser.evaluate("""
        Promise.all((%s).icons.map(async (icon) => {
          const response = await fetch(new URL(icon.src, location.href));
          const picture = response.ok ? await createImageBitmap(await response.blob()) : null;
          return {src: icon.src, sizes: icon.sizes, type: response.headers.get('content-type'),
                  status: response.status, width: picture ? picture.width : 0,
                  height: picture ? picture.height : 0};
        }))""" % json.dumps(result["manifest"]))
    # Chromium's own verdict on installing it (manifest, icons, worker, served from a secure origin).
    result["installabilityErrors"] = browser.call("Page.getInstallabilityErrors").get("installabilityErrors")
    result["manifestErrors"] = browser.call("Page.getAppManifest").get("errors")
    size = "({css: [innerWidth, innerHeight], ratio: devicePixelRatio, canvas: [document.getElementById('canvas').width, document.getElementById('canvas').height]})"
    result["started"] = browser.evaluate(size)
    # A turn of the phone's size after the start: the canvas follows the viewport at its pixel ratio.
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": 412, "height": 915, "deviceScaleFactor": 3, "mobile": True})
    try:
        browser.wait_for("(() => { const c = document.getElementById('canvas'); "
                         "return c.width === Math.round(innerWidth * devicePixelRatio) && "
                         "c.height === Math.round(innerHeight * devicePixelRatio); })()", 20, "canvas resized")
    except RuntimeError:
        pass
    result["resized"] = browser.evaluate(size)
    # No network: the server is gone; the page comes from the worker's copy.
    server.stop()
    try:
        urllib.request.urlopen(server.url("index.html"), timeout=5)
        result["serverStopped"] = False
    except OSError:
        result["serverStopped"] = True
    browser.evaluate("window.tidewakeBeforeReload = true")
    browser.call("Page.reload", {"ignoreCache": False})
    try:
        browser.wait_for(f"!window.tidewakeBeforeReload && {FIRST_FRAME}", 120, "first frame offline")
        result["offlineFirstFrame"] = True
    except RuntimeError:
        result["offlineFirstFrame"] = False
    shot = browser.call("Page.captureScreenshot", {"format": "png"})["data"]
    (args.test_dir / "offline.png").write_bytes(base64.b64decode(shot))
    result["offlineFailed"] = browser.evaluate(
        "document.getElementById('loading').classList.contains('failed') ? "
        "document.getElementById('message').textContent : ''")


def check_touch(browser, server, args, result):
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": 540, "height": 960, "deviceScaleFactor": 1, "mobile": True})
    browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    seed = args.test_dir / "seed.sqlite3"
    shutil.copyfile(args.seed, seed)
    # With its write-ahead log, which may still hold the last writes.
    wal = Path(str(args.seed) + "-wal")
    if wal.exists():
        shutil.copyfile(wal, str(seed) + "-wal")
    # The browser's SQLite has no write-ahead log: the saved game is handed over with a rollback journal.
    with sqlite3.connect(seed) as database:
        database.execute("PRAGMA journal_mode=DELETE")
    database.close()
    date = args.date.replace(" ", "+")
    browser.call("Page.navigate", {"url": server.url(
        f"index.html?script=/test/touch.txt&seed=/test/seed.sqlite3&fixed-dt=0.0166667&date={date}"
        "&report=/test/report/touch")})

    def printed(text, timeout=120):
        try:
            browser.wait_for("(window.tidewakeOutput || []).some((line) => line.includes(%s))" % json.dumps(text),
                             timeout, f"line '{text}'")
        except RuntimeError as error:
            raise RuntimeError(f"{error}; the game printed: {browser.evaluate('window.tidewakeOutput || []')}")

    audio = "(window.Module && Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'"
    printed("text HangarCanvas/")
    result["soundBefore"] = browser.evaluate(audio)
    browser.tap(325, 900)  # the globe button of the hangar's bottom bar
    try:
        browser.wait_for(f"{audio} === 'running'", 30, "sound running")
    except RuntimeError:
        pass
    result["soundAfter"] = browser.evaluate(audio)
    # The globe's step counts a drag by the frames it moves in (60) and then a pinch by how far it zooms.
    printed("Drag it to turn it")
    browser.drag_for_frames((150, 350), (450, 450), 150)
    time.sleep(1.0)
    browser.gesture([(230, 420), (310, 420)], [(90, 420), (450, 420)], 3.0, steps=100)
    time.sleep(1.0)
    browser.tap(60, 172)  # back to the hangar
    done = args.test_dir / "report" / "touch" / "result.json"
    deadline = time.monotonic() + 120
    while not done.exists():
        if time.monotonic() > deadline:
            raise RuntimeError("the run did not end within 120 s of the last touch")
        time.sleep(0.2)
    result["report"] = json.loads(done.read_text())
    result["report"].pop("frameMs", None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True, type=Path)
    parser.add_argument("--test-dir", required=True, type=Path)
    parser.add_argument("--seed", type=Path)
    parser.add_argument("--date", default="2026-03-14 10:00")
    parser.add_argument("check", choices=["offline", "touch"])
    args = parser.parse_args()
    server = Server(args.root, args.test_dir)
    result = {"check": args.check}
    status = 0
    with tempfile.TemporaryDirectory(prefix="tidewake-chromium-") as profile, \
            open(args.test_dir / "chromium.log", "wb") as log:
        browser = DevTools(profile, log, [], autoplay=args.check != "touch")
        try:
            browser.open_page()
            if args.check == "offline":
                check_offline(browser, server, args, result)
            else:
                check_touch(browser, server, args, result)
        except RuntimeError as error:
            result["error"] = str(error)
            status = 1
        finally:
            browser.close()
            try:
                server.stop()
            except Exception:
                pass
    print(json.dumps(result))
    return status


if __name__ == "__main__":
    sys.exit(main())
