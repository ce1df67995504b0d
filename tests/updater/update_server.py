#!/usr/bin/env python3
"""A small update server for the updater's tests.

Usage: update_server.py CONFIG.json

Binds 127.0.0.1 on a free port, prints the port on stdout and serves the answers the JSON file
gives per request path:
  {"/veltrup/update.html": {"status": 200, "body": "<base64>", "length": 123, "hang": false,
                            "announce": true, "repeat": 1, "drip": 0}}
"length" overrides the Content-Length header (a larger value gives a truncated body: the
connection closes after the body); "announce": false sends none, so only the closed connection
ends the body. "repeat" sends the body that many times. "drip" sends the body one byte at a time,
that many seconds apart, after the headers. "hang" accepts the request and never answers. Any
other path gets a 404. The server lives as long as its standard input stays open: it ends when the
test that started it closes that pipe or has gone, however long a transfer takes.
"""
import base64
import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        answers = json.load(f)
    gone = threading.Event()  # the test has gone: every answer still running ends

    class Handler(BaseHTTPRequestHandler):
        def do_GET(self):
            answer = answers.get(self.path)
            if answer is None:
                self.send_error(404, "Not Found")
                return
            if answer.get("hang"):
                gone.wait()
                return
            body = base64.b64decode(answer.get("body", ""))
            repeat = int(answer.get("repeat", 1))
            drip = float(answer.get("drip", 0))
            self.send_response(int(answer.get("status", 200)))
            self.send_header("Content-Type", "application/octet-stream")
            if answer.get("announce", True):
                self.send_header("Content-Length", str(answer.get("length", len(body) * repeat)))
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
            try:
                self.wfile.flush()
                for _ in range(repeat):
                    if drip > 0:
                        for i in range(len(body)):
                            self.wfile.write(body[i:i + 1])
                            self.wfile.flush()
                            time.sleep(drip)
                    else:
                        self.wfile.write(body)
                self.wfile.flush()
            except (BrokenPipeError, ConnectionResetError):
                pass  # the client gave up

        def log_message(self, *args):
            pass

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(server.server_address[1], flush=True)
    sys.stdin.buffer.read()  # until the pipe closes
    gone.set()
    os._exit(0)


if __name__ == "__main__":
    main()
