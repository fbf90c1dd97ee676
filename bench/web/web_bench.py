"""Figures of the web build in headless Chromium (software WebGL): the bytes of a first visit,
the time from the page's start to its first frame on emulated 4G and slow 4G (files sent
compressed and as they are), the CPU a page at rest takes on the menu and in a level, and the
median frame time of a full board dropping in at pixel ratios 1, 2 and 3. Prints them; asserts nothing.

    /usr/bin/python3 bench/web/web_bench.py --web-dir build-web/web --cards build/bin/glissade-cards
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))
import browser  # noqa: E402
from precompressed_server import PrecompressedServer  # noqa: E402

# Chromium DevTools' own presets (bytes per second and milliseconds of latency).
NETWORKS = {
    "4G": {"latency": 165, "downloadThroughput": 9_000_000 * 0.9 / 8,
           "uploadThroughput": 1_500_000 * 0.9 / 8},
    "slow 4G": {"latency": 562.5, "downloadThroughput": 1_600_000 * 0.9 / 8,
                "uploadThroughput": 750_000 * 0.9 / 8},
}
WIRE_BYTES = """performance.getEntriesByType('navigation').concat(
    performance.getEntriesByType('resource')).reduce((sum, entry) => sum + entry.transferSize, 0)"""
PHONE = (390, 844)


def full_board():
    """Every cell filled, as bench_window's board: the cube, the goal, five coins, then every
    other block kind in turn, turned every way."""
    kinds = "".join("1" if s == 0 else "2" if s == 1 else "3" if s < 7 else "45678"[s % 5]
                    for s in range(204))
    return kinds + "".join(str(s % 4) for s in range(204))


def first_visit(address, network):
    """Milliseconds to the first frame and bytes on the wire, on a fresh profile."""
    with browser.Browser() as chromium:
        page = chromium.first_page()
        page.set_phone_screen(*PHONE, 3)
        page.call("Network.enable")
        page.call("Network.setCacheDisabled", cacheDisabled=True)
        page.call("Network.emulateNetworkConditions", offline=False, **NETWORKS[network])
        page.navigate(address)
        page.wait_for("typeof glissade !== 'undefined' && glissade.frames > 0", timeout=120)
        return page.evaluate("glissade.firstFrameMs"), page.evaluate(WIRE_BYTES)


def browser_cpu_seconds(root_pid):
    """CPU seconds used so far by Chromium and every process it started."""
    ticks = os.sysconf("SC_CLK_TCK")
    children, cpu = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
        cpu[int(entry)] = (int(fields[11]) + int(fields[12])) / ticks
    total, todo = 0.0, [root_pid]
    while todo:
        pid = todo.pop()
        total += cpu.get(pid, 0.0)
        todo.extend(children.get(pid, []))
    return total


def resting_cpu(address, fragment, seconds=10):
    """The share of one core Chromium takes while the page rests: once it has drawn nothing
    for a second (after the drop-in, the first fetches and the tweens), or after 30 s for a
    page that never rests."""
    with browser.Browser() as chromium:
        page = chromium.first_page()
        page.set_phone_screen(*PHONE, 3)
        page.navigate(address + fragment)
        page.wait_for("typeof glissade !== 'undefined' && glissade.frames > 0", timeout=60)
        time.sleep(3)
        try:
            page.wait_for("performance.now() - glissade.lastDrawnMs > 1000", timeout=30)
        except browser.BrowserError:
            pass
        before = browser_cpu_seconds(chromium._process.pid)
        frames = page.evaluate("glissade.frames")
        time.sleep(seconds)
        used = browser_cpu_seconds(chromium._process.pid) - before
        return used / seconds, page.evaluate("glissade.frames") - frames


def frame_times(address, ratio, seconds=2):
    """Frame and code times while the full board's blocks drop in: every frame changes, as in
    play (a board left alone is not drawn again at all)."""
    with browser.Browser() as chromium:
        page = chromium.first_page()
        page.set_phone_screen(*PHONE, ratio)
        page.navigate(address + "#level=" + full_board())
        page.wait_for("typeof glissade !== 'undefined' && glissade.scene === 3", timeout=60)
        page.evaluate("glissade.frameTimes.length = 0, glissade.workTimes.length = 0")
        time.sleep(seconds)
        return page.evaluate("[glissade.frameTimes, glissade.workTimes]")


def print_first_visits(web_dir, runs):
    for compressed in (False, True):
        with PrecompressedServer(web_dir, compressed) as server:
            for network in NETWORKS:
                visits = [first_visit(server.address, network) for _ in range(runs)]
                firsts = [ms for ms, _ in visits]
                kind = "compressed" if compressed else "as they are"
                print(f"first frame, files {kind:11}, {network:7}: median "
                      f"{statistics.median(firsts):6.0f} ms (runs: "
                      f"{', '.join(f'{t:.0f}' for t in firsts)}); "
                      f"{statistics.median(b for _, b in visits) / 1024:.0f} KiB on the wire",
                      flush=True)


def print_resting(address, runs):
    for where, fragment in (("menu", ""), ("level", "#level=" + full_board())):
        samples = [resting_cpu(address, fragment) for _ in range(runs)]
        shares = [share for share, _ in samples]
        print(f"resting CPU, {where:5}: median {statistics.median(shares) * 100:5.1f}% of a core "
              f"(runs: {', '.join(f'{100 * c:.1f}' for c in shares)}); frames drawn in 10 s: "
              f"{', '.join(str(f) for _, f in samples)}", flush=True)


def print_frame_times(address, runs):
    for ratio in (1, 2, 3):
        frames, work = [], []
        for _ in range(runs):
            run_frames, run_work = frame_times(address, ratio)
            frames.append(statistics.median(run_frames))
            work.append(statistics.median(run_work))
        print(f"full board dropping in at {PHONE[0]}x{PHONE[1]} ratio {ratio}: "
              f"median frame {statistics.median(frames):.2f} ms "
              f"({1000 / statistics.median(frames):.0f} frames/s; runs "
              f"{', '.join(f'{t:.2f}' for t in frames)}), of which the game's code "
              f"{statistics.median(work):.2f} ms", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--web-dir", required=True)
    parser.add_argument("--cards", required=True, help="the glissade-cards program")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()

    for name in ("glissade.wasm", "glissade.data", "glissade.js"):
        path = os.path.join(args.web_dir, name)
        packed = (f"{os.path.getsize(path + '.gz') / 1024:7.1f} KiB as .gz"
                  if os.path.exists(path + ".gz") else "no .gz beside it")
        print(f"file {name:14} {os.path.getsize(path) / 1024:7.1f} KiB, {packed}")
    print_first_visits(args.web_dir, args.runs)
    with tempfile.TemporaryDirectory(prefix="glissade-web-bench-") as data_dir:
        server = subprocess.Popen([args.cards, "serve", "--data-dir", data_dir, "--web-root",
                                   args.web_dir], stdout=subprocess.PIPE, text=True)
        address = server.stdout.readline().split()[-1] + "/"
        try:
            print_resting(address, args.runs)
            print_frame_times(address, args.runs)
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
