"""A small static web server that sends a file's precompressed sibling (file.gz) with
Content-Encoding: gzip to a client that accepts gzip, as nginx's gzip_static and
glissade-cards serve do, or every file as it is: the benchmark's two ways of serving the page,
the same but for compression. On 127.0.0.1 only."""

import http.server
import os
import threading


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass

    compressed = True

    def send_head(self):
        path = self.translate_path(self.path)
        accepts = self.compressed and "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts and os.path.isfile(path + ".gz")):
            return super().send_head()
        body = open(path + ".gz", "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.end_headers()
        return body


class PrecompressedServer:
    """Serves a folder on a free loopback port until closed; `address` ends in a slash. With
    compressed=False it sends every file as it is, as a server without gzip_static would."""

    def __init__(self, folder, compressed=True):
        handler_class = type("Handler", (_Handler,), {"compressed": compressed})
        handler = lambda *args: handler_class(*args, directory=folder)  # noqa: E731
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.address = f"http://127.0.0.1:{self._server.server_address[1]}/"
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def close(self):
        self._server.shutdown()
        self._server.server_close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
