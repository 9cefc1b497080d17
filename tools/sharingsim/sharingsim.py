#!/usr/bin/env python3
"""Stand-in of the Kelvora experiment-sharing service, for tests.

Serves the four XML-RPC methods of an upload on 127.0.0.1 only, and the
users' pictures:

  ValidateUser(login, password)
      -> struct {"name", "avatar"}; an unknown login -> int 0;
         a wrong password -> fault 2 "Authentification failed"
  StartExperiment(login, password, rate, sensor codes, start time)
      -> the new experiment's id (string); bad log-in -> fault 2; a rate code
         outside the service's table -> fault 13; sensor codes that are not a
         list of 1 to 16 ints, or a start time not of the form
         yyyy-MM-ddThh:mm:ss[+-]H -> fault 8
  SendReading(experiment id, number of samples, value sets)
      -> int 0, or 3 (no such experiment), 4 (already stopped), 8 (parameters
         of the wrong types), 11 (number of sets is not the number of sensors),
         12 (a set does not hold the declared number of samples: a set is its
         values joined with ",", an empty set holds none, and an empty value
         between commas is a missing sample)
  StopExperiment(experiment id) -> int 0, 3 or 4
  any other method -> fault 9 "Unknown method call"

Accounts come from --user LOGIN:PASSWORD:NAME:AVATAR (repeatable), or from
--user-hex with the password's UTF-8 bytes in hexadecimal (so that a test's own
memory never holds the password as such); none is built in. An AVATAR that starts with "/" is a picture this stand-in serves:
ValidateUser answers it as a URL on the stand-in's own address, and a GET of
that path answers as the avatar command says (a 64 x 64 PNG at first).

On start it prints "port N" (the port it listens on, free when --port is 0 or
not given). Then it reads commands from standard input, one a line, and answers
each with "ok" and the command, or "error" and a reason:

  mode normal               answer as the service does
  mode delay SECONDS [METHOD]   answer after SECONDS (the call is logged at once)
  release                   answer at once every call a delay holds back that
                            came in by now (every one in the log among them)
  mode noanswer [METHOD]    read the call, never answer, keep the connection
  mode http500 [METHOD]     answer HTTP 500 with a fault document (code 8)
  mode emptybody [METHOD]   answer HTTP 200 with an empty body
  mode wrongroot [METHOD]   answer HTTP 200 with a well-formed non-XML-RPC page
  mode close [METHOD]       read the call and close the connection unanswered
  mode huge BYTES [METHOD]  answer a string result of BYTES characters
  mode error CODE [METHOD]  answer SendReading and StopExperiment with the int
                            CODE, any other method with fault CODE
  mode chunked [METHOD]     answer a string result that never ends, in chunks
  mode unframed [METHOD]    ... with no length, until the connection closes
  mode lying [METHOD]       ... after a Content-Length of 1000
  mode compressed [METHOD]  answer a gzip body (Content-Encoding: gzip, whatever
                            the request accepts) that unpacks to 256 MB

With METHOD, only calls of that method are answered so; the others as the
service does.

  avatar picture            a picture's GET is answered with the PNG
  avatar text               ... with an HTML page (HTTP 200)
  avatar missing            ... with HTTP 404
  avatar huge BYTES         ... with BYTES bytes that start like a PNG
  avatar giant              ... with a small PNG that declares 30000 x 30000
                            pixels
  avatar noanswer           ... never; the connection stays open
  avatar chunked            ... with bytes that start like a PNG and never end,
                            in chunks
  avatar unframed           ... the same with no length, until the connection
                            closes
  avatar lying              ... the same after a Content-Length of 1000
  avatar compressed         ... with a gzip body (Content-Encoding: gzip) that
                            unpacks to 256 MB that start like a PNG

An answer that never ends is written as fast as the peer reads it, until the
peer closes the connection.

With --tls-cert FILE --tls-key FILE it speaks HTTPS instead of HTTP.

End of input (or SIGTERM) stops it. With --log FILE every call is appended to
FILE as one JSON object a line, written before its answer goes out: sequence
number, path, User-Agent, Content-Type, method (null when the body is no
method call), parameters (passwords masked; date-times as sent; base64 as
text), the mode, and the answer (a value, {"fault": code, "text": ...}, or the
name of the mode that replaced it). Pictures fetched are not logged.
"""

import argparse
import base64
import json
import re
import select
import selectors
import signal
import socket
import socketserver
import ssl
import struct
import sys
import threading
import xmlrpc.client
import zlib
from xmlrpc.server import SimpleXMLRPCRequestHandler, SimpleXMLRPCServer

# Answers whose body never ends, by how the end of the body would be told.
ENDLESS = ("chunked", "unframed", "lying", "compressed")

RATE_CODES = set("0123456789ABCD")
START_TIME = re.compile(r"^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}[+-]\d{1,2}$")
MAX_BODY = 64 * 1024 * 1024
PASSWORD_AT = {"ValidateUser": 1, "StartExperiment": 1}


class Service:
    """The service's state: accounts and experiments."""

    def __init__(self, users):
        self.users = users
        self.experiments = {}
        self.next_id = 1001
        self.lock = threading.Lock()

    def _authenticated(self, login, password):
        user = self.users.get(login)
        return user is not None and user["password"] == password

    def ValidateUser(self, login, password):
        user = self.users.get(login)
        if user is None:
            return 0
        if user["password"] != password:
            raise xmlrpc.client.Fault(2, "Authentification failed")
        return {"name": user["name"], "avatar": user["avatar"]}

    def StartExperiment(self, login, password, rate, sensors, start):
        if not self._authenticated(login, password):
            raise xmlrpc.client.Fault(2, "Authentification failed")
        if not isinstance(rate, str) or rate not in RATE_CODES or len(rate) != 1:
            raise xmlrpc.client.Fault(13, "Bad rate code")
        if (not isinstance(sensors, list) or not 1 <= len(sensors) <= 16
                or not all(type(s) is int for s in sensors)):
            raise xmlrpc.client.Fault(8, "Error while processing XML-RPC message.")
        if not isinstance(start, xmlrpc.client.DateTime) or not START_TIME.match(start.value):
            raise xmlrpc.client.Fault(8, "Error while processing XML-RPC message.")
        with self.lock:
            ident = "E%d" % self.next_id
            self.next_id += 1
            self.experiments[ident] = {"sensors": len(sensors), "stopped": False}
        return ident

    def SendReading(self, ident, count, sets):
        if (not isinstance(ident, str) or type(count) is not int or count < 0
                or not isinstance(sets, list) or not all(isinstance(s, str) for s in sets)):
            return 8
        with self.lock:
            experiment = self.experiments.get(ident)
            if experiment is None:
                return 3
            if experiment["stopped"]:
                return 4
            if len(sets) != experiment["sensors"]:
                return 11
            for values in sets:
                # An empty set holds no sample; empty entries between commas
                # are missing samples.
                held = 0 if values == "" else len(values.split(","))
                if held != count:
                    return 12
        return 0

    def StopExperiment(self, ident):
        with self.lock:
            experiment = self.experiments.get(ident) if isinstance(ident, str) else None
            if experiment is None:
                return 3
            if experiment["stopped"]:
                return 4
            experiment["stopped"] = True
        return 0

    def dispatch(self, method, params):
        if method not in ("ValidateUser", "StartExperiment", "SendReading", "StopExperiment"):
            raise xmlrpc.client.Fault(9, "Unknown method call")
        try:
            return getattr(self, method)(*params)
        except TypeError:
            raise xmlrpc.client.Fault(8, "Error while processing XML-RPC message.")


class Switches:
    """The failure mode and the avatar answer, changed from standard input
    while calls go on."""

    # Modes with a number before the optional method.
    WITH_NUMBER = {"delay": float, "huge": int, "error": int}
    PLAIN = ("noanswer", "http500", "emptybody", "wrongroot", "close") + ENDLESS
    AVATAR = ("picture", "text", "missing", "noanswer", "giant") + ENDLESS

    def __init__(self):
        self.lock = threading.Lock()
        self.mode = ("normal", None, None)
        self.avatar = ("picture", None)
        self.stopping = threading.Event()
        # Answers held back by a delay wait on this, until their time is up,
        # the stand-in stops or a release lets every held answer go.
        self.held = threading.Condition()
        self.releases = 0
        # Readable from the stop on, so that every wait on a socket ends at
        # once instead of at its next look.
        self.wake, self._wake_write = socket.socketpair()

    def stop(self):
        if not self.stopping.is_set():
            self.stopping.set()
            self._wake_write.send(b"x")
        with self.held:
            self.held.notify_all()

    def release(self):
        with self.held:
            self.releases += 1
            self.held.notify_all()

    def ticket(self):
        """The releases so far: a call takes its ticket before its mode is
        read (and so before it is logged). A release sent once the call is
        seen in the log, or once the mode it was read in has been changed,
        lets it go, even when it comes before the hold begins."""
        with self.held:
            return self.releases

    def hold(self, seconds, ticket):
        """Holds an answer back for seconds, or until a release after the
        ticket; False when the stand-in stops meanwhile."""
        with self.held:
            self.held.wait_for(lambda: self.stopping.is_set() or self.releases != ticket, seconds)
        return not self.stopping.is_set()

    def set(self, words):
        name = words[0] if words else ""
        if name == "normal" and len(words) == 1:
            mode = ("normal", None, None)
        elif name in self.WITH_NUMBER and len(words) in (2, 3):
            mode = (name, self.WITH_NUMBER[name](words[1]), words[2] if len(words) == 3 else None)
        elif name in self.PLAIN and len(words) in (1, 2):
            mode = (name, None, words[1] if len(words) == 2 else None)
        else:
            raise ValueError("unknown mode")
        with self.lock:
            self.mode = mode

    def set_avatar(self, words):
        name = words[0] if words else ""
        if name in self.AVATAR and len(words) == 1:
            avatar = (name, None)
        elif name == "huge" and len(words) == 2:
            avatar = (name, int(words[1]))
        else:
            raise ValueError("unknown avatar answer")
        with self.lock:
            self.avatar = avatar

    def get(self, method):
        """The mode a call of method is answered in."""
        with self.lock:
            mode = self.mode
        if mode[2] is not None and mode[2] != method:
            return ("normal", None, None)
        return mode

    def get_avatar(self):
        with self.lock:
            return self.avatar


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_file(width, height, rows):
    """A PNG file (8-bit RGB) of that size, its filtered rows as given."""
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(rows))
            + png_chunk(b"IEND", b""))


def png(width, height, pixel):
    """A PNG image (8-bit RGB) whose pixel(x, y) gives each (r, g, b)."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    return png_file(width, height, rows)


def avatar_pixel(x, y):
    """A light disc on a teal ground, in a 64 x 64 picture."""
    inside = (x - 31.5) ** 2 + (y - 31.5) ** 2 <= 20 ** 2
    return (240, 200, 80) if inside else (40, 150, 140)


AVATAR_PNG = png(64, 64, avatar_pixel)
# Its first rows only: a reader that believed the size would want 2.7 GB.
GIANT_PNG = png_file(30000, 30000, b"\0" * 4096)

_bombs = {}


def gzip_bomb(head, filler):
    """A gzip stream of head and then filler bytes, 256 MB in all, made once."""
    if head not in _bombs:
        packer = zlib.compressobj(9, zlib.DEFLATED, 31)
        parts = [packer.compress(head)]
        block = filler * (1 << 20)
        for _ in range(256):
            parts.append(packer.compress(block))
        parts.append(packer.flush())
        _bombs[head] = b"".join(parts)
    return _bombs[head]


class Log:
    def __init__(self, path):
        self.file = open(path, "a", encoding="utf-8") if path else None
        self.lock = threading.Lock()
        self.seq = 0

    def write(self, entry):
        with self.lock:
            self.seq += 1
            if self.file:
                self.file.write(json.dumps(dict(seq=self.seq, **entry)) + "\n")
                self.file.flush()


def plain(value):
    """A parameter as JSON can hold it."""
    if isinstance(value, xmlrpc.client.DateTime):
        return value.value
    if isinstance(value, xmlrpc.client.Binary):
        return base64.b64encode(value.data).decode("ascii")
    if isinstance(value, (list, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dict):
        return {k: plain(v) for k, v in value.items()}
    return value


class Handler(SimpleXMLRPCRequestHandler):
    rpc_paths = ()  # the service has no path

    def log_message(self, format, *args):
        pass  # the JSON log is the record

    def _send(self, status, body, content_type="text/xml"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def _send_endless(self, framing, head, filler, content_type):
        """Answers head and then filler bytes without end, framed so, until
        the peer closes the connection (or, compressed, 256 MB once
        unpacked)."""
        self.close_connection = True
        try:
            if framing == "compressed":
                body = gzip_bomb(head, filler)
                self.send_response(200)
                self.send_header("Content-Type", content_type)
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)
                return
            if framing == "chunked":
                # Chunks belong to HTTP/1.1.
                self.protocol_version = "HTTP/1.1"
            self.send_response(200)
            self.send_header("Content-Type", content_type)
            if framing == "chunked":
                self.send_header("Transfer-Encoding", "chunked")
            elif framing == "lying":
                self.send_header("Content-Length", "1000")
            self.send_header("Connection", "close")
            self.end_headers()
            block = filler * 65536
            first = True
            while not self.server.switches.stopping.is_set():
                data = head + block[len(head):] if first else block
                first = False
                if framing == "chunked":
                    data = b"%x\r\n" % len(data) + data + b"\r\n"
                self.wfile.write(data)
        except OSError:
            pass  # the peer stopped reading

    def _wait_for_peer_to_close(self):
        wake = self.server.switches.wake
        while not self.server.switches.stopping.is_set():
            ready, _, _ = select.select([self.connection, wake], [], [])
            if self.connection in ready and not self.connection.recv(4096):
                return

    def do_GET(self):
        answer = self.server.switches.get_avatar()
        if not self.path.startswith("/") or self.path not in self.server.pictures:
            self._send(404, b"", "text/plain")
        elif answer[0] == "picture":
            self._send(200, AVATAR_PNG, "image/png")
        elif answer[0] == "giant":
            self._send(200, GIANT_PNG, "image/png")
        elif answer[0] == "text":
            self._send(200, b"<!DOCTYPE html>\n<html><body><p>No picture here</p></body></html>\n", "text/html")
        elif answer[0] == "missing":
            self._send(404, b"", "text/plain")
        elif answer[0] == "huge":
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(answer[1]))
            self.end_headers()
            try:
                self.wfile.write(AVATAR_PNG[:16])
                left = answer[1] - 16
                block = b"\0" * 65536
                while left > 0 and not self.server.switches.stopping.is_set():
                    self.wfile.write(block[:left])
                    left -= len(block)
            except OSError:
                pass  # the peer stopped reading
            self.close_connection = True
        elif answer[0] == "noanswer":
            self._wait_for_peer_to_close()
            self.close_connection = True
        elif answer[0] in ENDLESS:
            self._send_endless(answer[0], AVATAR_PNG[:16], b"\0", "image/png")

    def do_POST(self):
        try:
            length = int(self.headers.get("Content-Length", ""))
        except ValueError:
            self._send(411, b"", "text/plain")
            return
        if not 0 <= length <= MAX_BODY:
            self._send(413, b"", "text/plain")
            return
        body = self.rfile.read(length)
        try:
            params, method = xmlrpc.client.loads(body)
        except Exception:
            params, method = (), None

        ticket = self.server.switches.ticket()
        mode = self.server.switches.get(method)
        entry = {
            "path": self.path,
            "user_agent": self.headers.get("User-Agent"),
            "content_type": self.headers.get("Content-Type"),
            "method": method,
            "params": [plain(p) for p in params],
            "mode": mode[0],
        }
        at = PASSWORD_AT.get(method)
        if at is not None and len(entry["params"]) > at:
            entry["params"][at] = "***"

        if mode[0] in ("normal", "delay", "error"):
            if method is None:
                result = xmlrpc.client.Fault(5, "The query is not XML-RPC method call")
            elif mode[0] == "error":
                if method in ("SendReading", "StopExperiment"):
                    result = (mode[1],)
                else:
                    result = xmlrpc.client.Fault(mode[1], "Error %d" % mode[1])
            else:
                try:
                    result = (self.server.service.dispatch(method, params),)
                except xmlrpc.client.Fault as fault:
                    result = fault
            if isinstance(result, xmlrpc.client.Fault):
                entry["answer"] = {"fault": result.faultCode, "text": result.faultString}
            else:
                entry["answer"] = plain(result[0])
            self.server.log.write(entry)
            if mode[0] == "delay":
                # Logged first: a test sees the call while its answer is held back.
                if not self.server.switches.hold(mode[1], ticket):
                    self.close_connection = True
                    return  # stopped meanwhile: no answer
            self._send(200, xmlrpc.client.dumps(result, methodresponse=True, allow_none=False).encode("utf-8"))
            return

        entry["answer"] = mode[0]
        self.server.log.write(entry)
        if mode[0] == "noanswer":
            self._wait_for_peer_to_close()
            self.close_connection = True
        elif mode[0] == "close":
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
        elif mode[0] == "http500":
            fault = xmlrpc.client.Fault(8, "Error while processing XML-RPC message.")
            self._send(500, xmlrpc.client.dumps(fault, methodresponse=True).encode("utf-8"))
        elif mode[0] == "emptybody":
            self._send(200, b"")
        elif mode[0] == "wrongroot":
            self._send(200, b"<?xml version=\"1.0\"?>\n<html><body><p>Service moved</p></body></html>\n", "text/html")
        elif mode[0] == "huge":
            self._send(200, xmlrpc.client.dumps(("x" * mode[1],), methodresponse=True).encode("utf-8"))
        elif mode[0] in ENDLESS:
            head = b"<?xml version='1.0'?>\n<methodResponse><params><param><value><string>"
            self._send_endless(mode[0], head, b"x", "text/xml")


class Server(socketserver.ThreadingMixIn, SimpleXMLRPCServer):
    daemon_threads = True
    allow_reuse_address = True

    def serve_until_stopped(self):
        """Accepts calls until the stop. Unlike serve_forever, which looks
        for a stop only every half second, it wakes at the stop itself: a
        test program pays for each stand-in it ends."""
        switches = self.switches
        with selectors.DefaultSelector() as selector:
            selector.register(self, selectors.EVENT_READ)
            selector.register(switches.wake, selectors.EVENT_READ)
            while not switches.stopping.is_set():
                ready = selector.select()
                if switches.stopping.is_set():
                    return
                if any(key.fileobj is self for key, _ in ready):
                    self.handle_request()


def account(text):
    parts = text.split(":", 3)
    if len(parts) != 4 or not parts[0]:
        raise argparse.ArgumentTypeError("expected LOGIN:PASSWORD:NAME:AVATAR")
    return parts


def hex_account(text):
    parts = account(text)
    try:
        parts[1] = bytes.fromhex(parts[1]).decode("utf-8")
    except ValueError:
        raise argparse.ArgumentTypeError("expected the password in hexadecimal UTF-8")
    return parts


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (0: a free one)")
    parser.add_argument("--log", help="JSON-lines file of every call")
    parser.add_argument("--user", type=account, action="append", default=[],
                        help="an account, LOGIN:PASSWORD:NAME:AVATAR")
    parser.add_argument("--user-hex", type=hex_account, action="append", default=[], dest="user",
                        help="an account whose password is given in hexadecimal UTF-8, LOGIN:HEX:NAME:AVATAR")
    parser.add_argument("--mode", default="normal", help="the failure mode to start in, as after 'mode'")
    parser.add_argument("--tls-cert", help="certificate (PEM) to answer HTTPS with")
    parser.add_argument("--tls-key", help="private key (PEM) of the certificate")
    args = parser.parse_args()
    if bool(args.tls_cert) != bool(args.tls_key):
        parser.error("--tls-cert and --tls-key go together")

    server = Server(("127.0.0.1", args.port), requestHandler=Handler, logRequests=False,
                    allow_none=False, use_builtin_types=False)
    # A picture of this stand-in's own is named by its URL on the address
    # the stand-in listens on.
    base = "%s://127.0.0.1:%d" % ("https" if args.tls_cert else "http", server.server_address[1])
    users = {u[0]: {"password": u[1], "name": u[2], "avatar": base + u[3] if u[3].startswith("/") else u[3]}
             for u in args.user}
    server.pictures = {u[3] for u in args.user if u[3].startswith("/")}
    if args.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls_cert, args.tls_key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    server.service = Service(users)
    server.switches = Switches()
    server.switches.set(args.mode.split())
    server.log = Log(args.log)

    def stop(*_):
        server.switches.stop()

    signal.signal(signal.SIGTERM, stop)
    thread = threading.Thread(target=server.serve_until_stopped, daemon=True)
    thread.start()
    print("port %d" % server.server_address[1], flush=True)

    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        try:
            if words[0] == "mode":
                server.switches.set(words[1:])
            elif words[0] == "avatar":
                server.switches.set_avatar(words[1:])
            elif words == ["release"]:
                server.switches.release()
            else:
                raise ValueError("unknown command")
            print("ok " + " ".join(words), flush=True)
        except ValueError as error:
            print("error %s: %s" % (" ".join(words), error), flush=True)
    stop()
    thread.join(5)
    server.server_close()


if __name__ == "__main__":
    main()
