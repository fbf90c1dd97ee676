"""Lighthouse's mobile scores of a served page, the median of a few runs, with Debian's
chromium. Lighthouse is npm's package (`npm install lighthouse` in a scratch folder); give its
program. Prints the scores; asserts nothing.

    /usr/bin/python3 bench/web/lighthouse_bench.py --lighthouse node_modules/.bin/lighthouse \\
        --address http://127.0.0.1:PORT/
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import tempfile

CATEGORIES = ["performance", "accessibility", "best-practices"]


def one_run(lighthouse, address):
    with tempfile.TemporaryDirectory(prefix="glissade-lighthouse-") as folder:
        report = os.path.join(folder, "report.json")
        flags = "--headless=new --use-angle=swiftshader --enable-unsafe-swiftshader"
        if os.geteuid() == 0:
            flags += " --no-sandbox"
        subprocess.run([lighthouse, address, "--quiet", "--output=json", f"--output-path={report}",
                        f"--only-categories={','.join(CATEGORIES)}", f"--chrome-flags={flags}"],
                       check=True, env=dict(os.environ, CHROME_PATH=shutil.which("chromium")))
        with open(report) as f:
            result = json.load(f)
    failed = [audit["id"] for audit in result["audits"].values()
              if audit.get("score") is not None and audit["score"] < 1
              and audit.get("scoreDisplayMode") in ("binary", "numeric")]
    # A category Lighthouse could not score (no largest paint it recognises) reads as None.
    scores = {c: result["categories"][c]["score"] for c in CATEGORIES}
    return {c: None if v is None else round(v * 100) for c, v in scores.items()}, failed


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lighthouse", required=True, help="the lighthouse program")
    parser.add_argument("--address", required=True)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    runs = [one_run(args.lighthouse, args.address) for _ in range(args.runs)]
    for category in CATEGORIES:
        scores = [scores[category] for scores, _ in runs]
        known = [s for s in scores if s is not None]
        median = f"{statistics.median(known):3.0f}" if known else "n/a"
        print(f"lighthouse {category:15} median {median} "
              f"(runs: {', '.join(str(s) for s in scores)})")
    print("audits below full marks in the last run: " + ", ".join(runs[-1][1]))


if __name__ == "__main__":
    main()
