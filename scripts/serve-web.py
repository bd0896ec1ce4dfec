#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Serves a built page folder on localhost, as any static web server would.

    serve-web.py FOLDER [PORT]

Without PORT it takes the first free one from 8000 and prints the URL.
"""
import functools
import http.server
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".ttf": "font/ttf"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def log_message(self, format, *args):
        pass


def serve(folder, port=None):
    handler = functools.partial(Handler, directory=folder)
    for candidate in [port] if port is not None else range(8000, 8100):
        try:
            return http.server.ThreadingHTTPServer(("127.0.0.1", candidate), handler)
        except OSError:
            continue
    sys.exit(f"serve-web.py: no free port from 8000 to 8099")


def main():
    folder = sys.argv[1]
    server = serve(folder, int(sys.argv[2]) if len(sys.argv) > 2 else None)
    print(f"Dunrel is served at http://127.0.0.1:{server.server_port}/ (Ctrl+C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
