#!/usr/bin/env python3
"""Serves the browser build on this machine only (127.0.0.1), for trying it and for the browser test.

    serve.py --root build-web/site [--port 8080]
    serve.py --root build-web/site --port 0 --test-dir DIR --open PATH --until NAME [--timeout SECONDS]

With --test-dir, /test/NAME serves DIR/NAME (the scripts of a test run) and a PUT to /test/report/RUN/NAME
writes DIR/report/RUN/NAME. With --open, headless Chromium opens http://127.0.0.1:PORT/PATH and the
server ends when DIR/report/NAME exists (exit 0), or after the timeout (exit 1), closing the browser.
"""
import argparse
import http.server
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".webmanifest": "application/manifest+json",
         ".data": "application/octet-stream", ".png": "image/png", ".html": "text/html; charset=utf-8",
         ".txt": "text/plain; charset=utf-8"}


def handler_for(root, test_dir):
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=str(root), **kwargs)

        def translate_path(self, path):
            path = path.split("?", 1)[0].split("#", 1)[0]
            if test_dir is not None and path.startswith("/test/"):
                target = safe_join(test_dir, path[len("/test/"):])
                return str(target) if target is not None else str(test_dir / "missing")
            return super().translate_path(path)

        def end_headers(self):
            self.send_header("Cache-Control", "no-cache")
            super().end_headers()

        def do_PUT(self):
            path = self.path.split("?", 1)[0]
            if test_dir is None or not path.startswith("/test/report/"):
                self.send_error(405)
                return
            target = safe_join(test_dir / "report", path[len("/test/report/"):])
            if target is None:
                self.send_error(403)
                return
            length = int(self.headers.get("Content-Length", "0"))
            if length > 64 * 1024 * 1024:
                self.send_error(413)
                return
            data = self.rfile.read(length)
            target.parent.mkdir(parents=True, exist_ok=True)
            partial = target.with_name(target.name + ".part")
            partial.write_bytes(data)
            partial.replace(target)
            self.send_response(204)
            self.end_headers()

        def log_message(self, format, *args):
            if os.environ.get("TIDEWAKE_SERVE_QUIET") != "1":
                super().log_message(format, *args)

    return Handler


def safe_join(folder, relative):
    """The file under `folder` that `relative` names, or None when it would lead out of it."""
    folder = Path(folder).resolve()
    target = (folder / relative).resolve()
    return target if target == folder or folder in target.parents else None


def chromium_command(url, profile, extra, autoplay=True):
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if browser is None:
        sys.exit("serve.py: chromium is not installed (scripts/setup installs it)")
    command = [browser, "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--no-first-run", "--no-default-browser-check", "--mute-audio",
               "--window-size=540,960",
               "--force-device-scale-factor=1", "--enable-logging=stderr", "--log-level=0",
               "--user-data-dir=" + str(profile)]
    if autoplay:
        command.append("--autoplay-policy=no-user-gesture-required")
    if os.geteuid() == 0:
        command.append("--no-sandbox")
    return command + extra + ([url] if url else [])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True, type=Path)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--test-dir", type=Path)
    parser.add_argument("--open")
    parser.add_argument("--until")
    parser.add_argument("--timeout", type=float, default=240)
    parser.add_argument("--browser-flag", action="append", default=[],
                        help="one more flag for Chromium, such as --lang=fr")
    args = parser.parse_args()
    if not (args.root / "index.html").exists():
        sys.exit(f"serve.py: {args.root} holds no index.html (scripts/web builds it)")

    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler_for(args.root, args.test_dir))
    port = server.server_address[1]
    if args.open is None:
        print(f"serving {args.root} on http://127.0.0.1:{port}/ (Ctrl-C stops)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
        return 0

    threading.Thread(target=server.serve_forever, daemon=True).start()
    done = args.test_dir / "report" / args.until
    with tempfile.TemporaryDirectory(prefix="tidewake-chromium-") as profile:
        log = open(args.test_dir / "chromium.log", "wb")
        browser = subprocess.Popen(chromium_command(f"http://127.0.0.1:{port}/{args.open}", profile, args.browser_flag),
                                   stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        deadline = time.monotonic() + args.timeout
        status = 1
        while time.monotonic() < deadline:
            if done.exists():
                status = 0
                break
            if browser.poll() is not None:
                print("serve.py: chromium ended early (see chromium.log)", file=sys.stderr)
                break
            time.sleep(0.2)
        else:
            print(f"serve.py: no {args.until} after {args.timeout:.0f} s", file=sys.stderr)
        # The browser and the helper processes it started, by the group it leads.
        try:
            os.killpg(browser.pid, signal.SIGTERM)
            browser.wait(timeout=10)
        except ProcessLookupError:
            pass
        except subprocess.TimeoutExpired:
            os.killpg(browser.pid, signal.SIGKILL)
            browser.wait()
        log.close()
    server.shutdown()
    return status


if __name__ == "__main__":
    sys.exit(main())
