#!/usr/bin/env python3
"""Display servers that never let a client in, for the end-to-end tests.

    fake_display.py MODE ADDRESS

ADDRESS is the path of a Unix socket; "x" for the abstract socket of the
first free X display from :32002 on, where an X server listens first; or
"tcp" for the TCP port of the first free X display from 127.0.0.1:32002
on. Once it listens it writes the display (":N", "127.0.0.1:N"), or the
path, and a newline.
MODE is one of:

    mute   takes connections into its queue and never answers them
    stall  answers a connection setup with the first 8 bytes of an X
           server's greeting, then nothing
    full   never accepts, its queue of connections filled beforehand, as
           a stopped server's fills in time
    once   answers the first connection setup with a whole greeting (a
           refusal, as to a client without credentials), then takes
           connections and never answers them, as a server that stops
           between two clients

It runs until it is ended, for 10 minutes at most.
"""
import socket
import sys
import time

# The header of an X server's greeting: success, protocol 11.0, and 18
# 4-byte units still to come (one screen's worth), which never come.
GREETING_HEADER = b"\x01\x00\x0b\x00\x00\x00\x12\x00"
# A whole greeting: a refusal, protocol 11.0, and its reason in 2 units.
REFUSAL = b"\x00\x08\x0b\x00\x00\x00\x02\x00" + b"no cred."


def main():
    mode, address = sys.argv[1], sys.argv[2]
    if address in ("x", "tcp"):
        server = socket.socket(
            socket.AF_UNIX if address == "x" else socket.AF_INET)
        for display in range(32002, 33000):
            if address == "x":
                where, name = "\0/tmp/.X11-unix/X%d" % display, ":%d" % display
            else:
                where, name = ("127.0.0.1", 6000 + display), "127.0.0.1:%d" % display
            try:
                server.bind(where)
                break
            except OSError:
                continue
        address = where
    else:
        server = socket.socket(socket.AF_UNIX)
        server.bind(address)
        name = address
    server.listen(0 if mode == "full" else 4)
    kept = []
    if mode == "full":
        # On a Unix socket a connection queues at once, until the queue is
        # full; over TCP each one completes later, and those past the
        # queue's end wait.
        for _ in range(8):
            client = socket.socket(server.family)
            client.setblocking(False)
            kept.append(client)
            try:
                client.connect(address)
            except BlockingIOError:
                if server.family == socket.AF_UNIX:
                    break
    print(name, flush=True)
    end = time.monotonic() + 600
    server.settimeout(1)
    answered = 0
    while time.monotonic() < end:
        if mode not in ("stall", "once"):
            time.sleep(1)
            continue
        try:
            connection, _ = server.accept()
        except socket.timeout:
            continue
        kept.append(connection)
        if mode == "once" and answered > 0:
            continue
        answered += 1
        connection.settimeout(5)
        try:
            connection.recv(12)  # The connection setup: byte order, version.
            connection.sendall(GREETING_HEADER if mode == "stall" else REFUSAL)
        except OSError:
            pass


if __name__ == "__main__":
    main()
