"""Figures of the web build in headless Chromium (software WebGL) at 540x960: the compressed
download, the time from the page's start to its first frame, and the median frame time of a
full board, measured inside the page. Prints them; asserts nothing.

    /usr/bin/python3 bench/web/web_bench.py --web-dir build-web/web --cards build/bin/glissade-cards
"""

import argparse
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))
import browser  # noqa: E402

DOWNLOAD = ["index.html", "glissade-page.js", "glissade.js", "glissade.wasm", "glissade.data",
            "manifest.webmanifest", "sw.js", "icon-192.png"]


def full_board():
    """Every cell filled, as bench_window's board: the cube, the goal, five coins, then every
    other block kind in turn, turned every way."""
    kinds = "".join("1" if s == 0 else "2" if s == 1 else "3" if s < 7 else "45678"[s % 5]
                    for s in range(204))
    return kinds + "".join(str(s % 4) for s in range(204))


def compressed_bytes(web_dir):
    sizes = {}
    for name in DOWNLOAD:
        with open(os.path.join(web_dir, name), "rb") as f:
            sizes[name] = len(gzip.compress(f.read(), compresslevel=9))
    return sizes


def first_frame_ms(address):
    with browser.Browser() as chromium:
        page = chromium.first_page()
        page.set_phone_screen(540, 960)
        page.navigate(address)
        page.wait_for("typeof glissade !== 'undefined' && glissade.frames > 0", timeout=60)
        return page.evaluate("glissade.firstFrameMs")


def frame_times(address, seconds):
    with browser.Browser() as chromium:
        page = chromium.first_page()
        page.set_phone_screen(540, 960)
        page.navigate(address + "#level=" + full_board())
        page.wait_for("typeof glissade !== 'undefined' && glissade.scene === 3", timeout=60)
        time.sleep(3)  # the blocks' drop-in is over
        page.evaluate("glissade.frameTimes.length = 0, glissade.workTimes.length = 0")
        time.sleep(seconds)
        return page.evaluate("[glissade.frameTimes, glissade.workTimes]")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--web-dir", required=True)
    parser.add_argument("--cards", required=True, help="the glissade-cards program")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    sizes = compressed_bytes(args.web_dir)
    for name, size in sizes.items():
        print(f"download {name:22} {size / 1024:8.1f} KiB compressed")
    print(f"download total                  {sum(sizes.values()) / 1024 / 1024:8.2f} MiB compressed")

    with tempfile.TemporaryDirectory(prefix="glissade-web-bench-") as data_dir:
        server = subprocess.Popen([args.cards, "serve", "--data-dir", data_dir, "--web-root",
                                   args.web_dir], stdout=subprocess.PIPE, text=True)
        address = server.stdout.readline().split()[-1] + "/"
        try:
            firsts = [first_frame_ms(address) for _ in range(args.runs)]
            print(f"first frame after page start: median {statistics.median(firsts):.0f} ms "
                  f"(runs: {', '.join(f'{t:.0f}' for t in firsts)})")
            frames, work = [], []
            for _ in range(3):
                run_frames, run_work = frame_times(address, 5)
                frames.append(statistics.median(run_frames))
                work.append(statistics.median(run_work))
            print(f"full board frame time: median {statistics.median(frames):.2f} ms "
                  f"({1000 / statistics.median(frames):.0f} frames/s; runs "
                  f"{', '.join(f'{t:.2f}' for t in frames)}), of which the game's code "
                  f"{statistics.median(work):.2f} ms")
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
