#!/usr/bin/env python3
"""The card service as deployed: Debian's nginx in front of two glissade-cards instances on a
throwaway PostgreSQL cluster, under a steady load of readers and writers. One instance is killed
and started again, PostgreSQL restarts, then the service is attacked (compressed bodies, stalled
bodies, and requests hidden in the framing, sent through nginx). Prints the counts; fails when a
read fails while an instance is down, an acknowledged write is missing or a write fails for good,
the service is not back within 5 s of PostgreSQL, an instance passes 200 MB, or a hidden request
runs. Every address is on 127.0.0.0/8.

usage: deployment_test.py BUILD_BIN_DIR
"""

import http.client
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SITE_TEMPLATE = os.path.join(HERE, "..", "..", "packaging", "nginx", "glissade-cards.conf")
MEMORY_BOUND_MB = 200
RECOVERY_BOUND_S = 5.0
ATTACKERS = 100


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def level_code(variant):
    code = ["0"] * 408
    code[variant] = "4"
    return "".join(code)


def peak_memory_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


class Postgres:
    """A cluster in a temporary folder, listening only on a socket there."""

    def __init__(self, root):
        pg_bins = sorted(
            os.path.join("/usr/lib/postgresql", v, "bin") for v in os.listdir("/usr/lib/postgresql")
        )
        self.bin = pg_bins[-1]
        self.dir = os.path.join(root, "postgres")
        os.mkdir(self.dir)
        self.as_owner = []
        if os.getuid() == 0:
            shutil.chown(self.dir, "nobody")
            self.as_owner = ["runuser", "-u", "nobody", "--"]
        self.run("initdb", "-D", f"{self.dir}/data", "-U", "cards", "-A", "trust", "--no-sync")
        self.url = f"postgresql://cards@/postgres?host={self.dir}"

    def run(self, tool, *args):
        subprocess.run(self.as_owner + [f"{self.bin}/{tool}", *args], check=True,
                       stdout=subprocess.DEVNULL)

    def start(self):
        self.run("pg_ctl", "-D", f"{self.dir}/data", "-l", f"{self.dir}/server.log", "-w",
                 "-o", f"-c listen_addresses='' -k {self.dir} -c fsync=off", "start")

    def stop(self, mode="fast"):
        self.run("pg_ctl", "-D", f"{self.dir}/data", "-m", mode, "-w", "stop")


class Instance:
    def __init__(self, program, data_dir, database, port, log):
        self.args = [program, "serve", "--data-dir", data_dir, "--database", database,
                     "--port", str(port), "--trusted-proxy", "127.0.0.1"]
        self.port = port
        self.log = log
        self.process = None

    def start(self):
        with open(self.log, "a") as log:
            self.process = subprocess.Popen(self.args, stdout=subprocess.PIPE, stderr=log, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("listening on"):
            raise RuntimeError(f"instance on {self.port} did not start: {line!r}")

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


class Nginx:
    def __init__(self, root, first, second, port):
        self.prefix = os.path.join(root, "nginx")
        os.mkdir(self.prefix)
        with open(SITE_TEMPLATE) as template:
            site = (template.read().replace("@FIRST_PORT@", str(first))
                    .replace("@SECOND_PORT@", str(second))
                    .replace("@LISTEN@", f"127.0.0.1:{port}"))
        with open(os.path.join(self.prefix, "site.conf"), "w") as out:
            out.write(site)
        temp = "".join(f"{kind}_temp_path {self.prefix}/{kind};\n"
                       for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
        with open(os.path.join(self.prefix, "nginx.conf"), "w") as out:
            out.write(f"worker_processes 2;\npid {self.prefix}/nginx.pid;\n"
                      f"error_log {self.prefix}/error.log;\nevents {{ worker_connections 1024; }}\n"
                      f"http {{\naccess_log off;\n{temp}include {self.prefix}/site.conf;\n}}\n")
        if os.getuid() == 0:
            shutil.chown(self.prefix, "nobody")
        self.process = subprocess.Popen(["nginx", "-p", self.prefix, "-c", "nginx.conf",
                                         "-g", "daemon off;"])
        self.port = port
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.05)
        raise RuntimeError("nginx did not start")

    def stop(self):
        self.process.send_signal(signal.SIGQUIT)
        self.process.wait()


class Load:
    """Readers and writers through nginx, each on a keep-alive connection of its own; writers
    come from addresses of their own and retry what fails."""

    def __init__(self, port, play, upload, key, token):
        self.port, self.play, self.upload = port, play, upload
        self.credentials = urllib.parse.urlencode({"key": key, "token": token})
        self.running = True
        self.lock = threading.Lock()
        self.phase = "start"
        self.reads = {}
        self.read_failures = {}
        self.acknowledged = []
        self.retries = 0
        self.lost_writes = 0
        self.threads = [threading.Thread(target=self.read_loop) for _ in range(4)]
        self.threads += [threading.Thread(target=self.write_loop, args=(i,)) for i in range(4)]
        for thread in self.threads:
            thread.start()

    def count(self, table):
        with self.lock:
            table[self.phase] = table.get(self.phase, 0) + 1

    def read_loop(self):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        while self.running:
            try:
                connection.request("GET", f"/1/lists/{self.play}/cards")
                reply = connection.getresponse()
                reply.read()
                self.count(self.reads if reply.status == 200 else self.read_failures)
            except (OSError, http.client.HTTPException):
                self.count(self.read_failures)
                connection.close()
                connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
            time.sleep(0.02)

    def write_once(self, source, name):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10,
                                                source_address=(source, 0))
        try:
            form = urllib.parse.urlencode({"idList": self.upload, "name": name, "desc": "u,",
                                           "pos": "top"})
            connection.request("POST", f"/1/cards/?{self.credentials}", form,
                               {"Content-Type": "application/x-www-form-urlencoded"})
            reply = connection.getresponse()
            reply.read()
            return reply.status
        except (OSError, http.client.HTTPException):
            return None
        finally:
            connection.close()

    def write_loop(self, writer):
        source = f"127.0.1.{writer + 1}"
        sent = 0
        while self.running:
            name = level_code(writer * 30 + sent % 30)
            for attempt in range(20):
                status = self.write_once(source, name)
                if status == 200:
                    with self.lock:
                        self.acknowledged.append(name)
                    break
                with self.lock:
                    self.retries += 1
                time.sleep(0.5)
            else:
                with self.lock:
                    self.lost_writes += 1
            sent += 1
            time.sleep(3)

    def stop(self):
        self.running = False
        for thread in self.threads:
            thread.join()


def read_list(port, list_id):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    connection.request("GET", f"/1/lists/{list_id}/cards", headers={"Cache-Control": "no-cache"})
    reply = connection.getresponse()
    body = reply.read().decode()
    connection.close()
    return reply.status, body


def wait_for_writes(instances, upload, credentials, since):
    """Seconds from `since` until a write succeeds through every instance directly."""
    pending = {instance.port for instance in instances}
    variant = 190
    while pending and time.monotonic() - since < 30:
        for port in sorted(pending):
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=3,
                                                    source_address=("127.0.2.1", 0))
            try:
                form = urllib.parse.urlencode({"idList": upload, "name": level_code(variant),
                                               "desc": "u,"})
                connection.request("POST", f"/1/cards/?{credentials}", form,
                                   {"Content-Type": "application/x-www-form-urlencoded"})
                reply = connection.getresponse()
                reply.read()
                if reply.status == 200:
                    pending.discard(port)
            except (OSError, http.client.HTTPException):
                pass
            finally:
                connection.close()
        time.sleep(0.1)
    return time.monotonic() - since if not pending else float("inf")


def bomb():
    compressor = zlib.compressobj(9, zlib.DEFLATED, 16 + 15)
    block = bytes(1 << 20)
    return b"".join(compressor.compress(block) for _ in range(1024)) + compressor.flush()


def attack(port, make_request, hold_s, sources):
    """Opens one connection per source address, sends what make_request gives, holds them."""
    connections = []
    for source in sources:
        try:
            connection = socket.create_connection(("127.0.0.1", port), timeout=5,
                                                  source_address=(source, 0))
            connection.sendall(make_request())
            connections.append(connection)
        except OSError:
            pass
    time.sleep(hold_s)
    for connection in connections:
        connection.close()


def smuggling_cases(play, hidden):
    length = f"Content-Length: {len(hidden)}\r\n".encode()
    host = b"Host: x\r\n"
    return {
        "a read with a body": b"GET /1/lists/" + play + b"/cards HTTP/1.1\r\n" + host + length +
        b"\r\n" + hidden,
        "a refused write's body": b"POST /1/cards/ HTTP/1.1\r\n" + host +
        b"Content-Type: text/plain\r\n" + length + b"\r\n" + hidden,
        "a refused write's chunked body": b"POST /1/cards/ HTTP/1.1\r\n" + host +
        b"Transfer-Encoding: chunked\r\n\r\n" + f"{len(hidden):x}\r\n".encode() + hidden +
        b"\r\n0\r\n\r\n",
        "a length beside chunked": b"POST /1/cards/ HTTP/1.1\r\n" + host +
        b"Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + hidden,
        "two lengths": b"POST /1/cards/ HTTP/1.1\r\n" + host + b"Content-Length: 0\r\n" +
        length + b"\r\n" + hidden,
        "a coding that does not end in chunked": b"POST /1/cards/ HTTP/1.1\r\n" + host +
        b"Transfer-Encoding: chunked, identity\r\n\r\n" + hidden,
        "the lines after a bad request line": b"GET /1/lists/" + play +
        b"/cards HTTP/1.1 now\r\n" + host + b"\r\n" + hidden,
    }


def smuggle(port, play, upload, credentials):
    """Sends each case with a hidden write through nginx; the hidden names that ran."""
    names = {}
    for number, (case, _) in enumerate(smuggling_cases(b"", b"").items()):
        name = level_code(160 + number)
        form = urllib.parse.urlencode({"idList": upload, "name": name, "desc": "u,"}).encode()
        hidden = (f"POST /1/cards/?{credentials} HTTP/1.1\r\nHost: x\r\n"
                  "Content-Type: application/x-www-form-urlencoded\r\n"
                  f"Content-Length: {len(form)}\r\n\r\n").encode() + form
        sent = smuggling_cases(play.encode(), hidden)[case]
        with socket.create_connection(("127.0.0.1", port), timeout=5) as connection:
            connection.sendall(sent)
            connection.settimeout(2)
            try:
                while connection.recv(65536):
                    pass
            except OSError:
                pass
        names[case] = name
    time.sleep(3)  # past the list's cache lifetime
    _, body = read_list(port, upload)
    return [case for case, name in names.items() if f'"name":"{name}"' in body]


def main():
    bin_dir = sys.argv[1]
    program = os.path.join(bin_dir, "glissade-cards")
    root = tempfile.mkdtemp(prefix="glissade-deploy-")
    os.chmod(root, 0o711)  # PostgreSQL and nginx's workers run as nobody under root
    started = []
    failures = []
    try:
        pg = Postgres(root)
        pg.start()
        started.append(pg.stop)
        data = os.path.join(root, "data")
        os.mkdir(data)
        lists = subprocess.run([program, "lists", "--data-dir", data, "--database", pg.url],
                               check=True, capture_output=True, text=True).stdout.split()
        ids = dict(zip(lists[0::2], lists[1::2]))
        secrets = subprocess.run([program, "credentials", "--data-dir", data], check=True,
                                 capture_output=True, text=True).stdout.split()
        key, token = secrets[1], secrets[3]
        credentials = urllib.parse.urlencode({"key": key, "token": token})
        instances = [Instance(program, data, pg.url, free_port(), os.path.join(root, f"i{n}.log"))
                     for n in range(2)]
        for instance in instances:
            instance.start()
            started.append(instance.stop)
        nginx = Nginx(root, instances[0].port, instances[1].port, free_port())
        started.append(nginx.stop)

        load = Load(nginx.port, ids["play"], ids["upload"], key, token)
        started.append(load.stop)
        time.sleep(4)
        load.phase = "one instance killed"
        instances[0].kill()
        time.sleep(6)
        instances[0].start()
        load.phase = "both instances"
        time.sleep(3)

        load.phase = "PostgreSQL restarting"
        pg.stop()
        time.sleep(2)
        pg.start()
        back = time.monotonic()
        recovery = wait_for_writes(instances, ids["upload"], credentials, back)
        load.phase = "after PostgreSQL"
        time.sleep(3)

        load.phase = "attacked"
        gzip_bomb = bomb()
        sources = [f"127.0.3.{n}" for n in range(1, ATTACKERS + 1)]
        bomb_put = (f"PUT /1/cards/{'0' * 24}?closed=true HTTP/1.1\r\nHost: x\r\n"
                    "Content-Encoding: gzip\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                    f"Content-Length: {len(gzip_bomb)}\r\n\r\n").encode() + gzip_bomb
        stalled = (b"POST /1/cards/ HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                   str(5 * 1024 * 1024).encode() + b"\r\n\r\n" + bytes(5 * 1024 * 1024 - 16))
        attacks = {
            "compressed bodies through nginx": (nginx.port, lambda: bomb_put, 2),
            "compressed bodies": (instances[0].port, lambda: bomb_put, 2),
            "stalled bodies": (instances[1].port, lambda: stalled, 5),
        }
        for name, (port, make, hold) in attacks.items():
            attack(port, make, hold, sources)
        smuggled = smuggle(nginx.port, ids["play"], ids["upload"], credentials)
        load.phase = "end"
        time.sleep(1)
        load.stop()
        started.remove(load.stop)

        listed, uploads = read_list(instances[1].port, ids["upload"])
        missing = [name for name in set(load.acknowledged) if f'"name":"{name}"' not in uploads]
        if listed != 200:
            failures.append(f"the upload list could not be read at the end ({listed})")
            missing = []
        peaks = [peak_memory_mb(instance.process.pid) for instance in instances]

        print("deployment: reads per phase (ok / failed)")
        for phase in ["start", "one instance killed", "both instances", "PostgreSQL restarting",
                      "after PostgreSQL", "attacked", "end"]:
            print(f"  {phase}: {load.reads.get(phase, 0)} / {load.read_failures.get(phase, 0)}")
        print(f"deployment: writes acknowledged {len(load.acknowledged)}, retried "
              f"{load.retries}, failed after retries {load.lost_writes}, acknowledged but "
              f"missing {len(missing)}")
        print(f"deployment: writes through both instances {recovery:.2f} s after PostgreSQL "
              "was back")
        print("deployment: instance peak memory " + ", ".join(f"{p:.0f} MB" for p in peaks) +
              f" (attacks: {', '.join(attacks)}, {ATTACKERS} connections each)")
        print(f"deployment: hidden requests run {len(smuggled)} of 7 {smuggled}")

        if load.read_failures.get("one instance killed", 0):
            failures.append("reads failed while one instance was down")
        if load.lost_writes:
            failures.append("writes failed after every retry")
        if missing:
            failures.append("acknowledged writes are missing")
        if recovery > RECOVERY_BOUND_S:
            failures.append(f"not back within {RECOVERY_BOUND_S} s of PostgreSQL")
        if max(peaks) >= MEMORY_BOUND_MB:
            failures.append(f"an instance passed {MEMORY_BOUND_MB} MB")
        if smuggled:
            failures.append("a hidden request ran")
    finally:
        for stop in reversed(started):
            try:
                stop()
            except Exception as error:  # keep stopping the others
                print(f"deployment: stopping: {error}", file=sys.stderr)
        shutil.rmtree(root, ignore_errors=True)
    if failures:
        print("deployment: FAILED: " + "; ".join(failures), file=sys.stderr)
        return 1
    print("deployment: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
