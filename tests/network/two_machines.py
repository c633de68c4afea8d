#!/usr/bin/env python3
"""Two zorbel-headless processes play a match over 127.0.0.1 (never any other address).

  two_machines.py HEADLESS matches    whole matches at every quarter length, both saves compared
  two_machines.py HEADLESS refusals   a wrong code, five wrong codes, another version, a second guest
  two_machines.py HEADLESS faults     a proxy of the test's own delays, cuts, duplicates, truncates
                                      and corrupts one message at each of several indices

Every wait is bounded; a process still running past its bound is killed and the case fails.
"""
import os
import random
import selectors
import socket
import subprocess
import sys
import tempfile
import threading
import time

LOOPBACK = "127.0.0.1"
CODE = "ABCDEFGHJK"
PROCESS_LIMIT = 90  # seconds for one side of one match
FAULTS = os.environ.get("FAULTS", "delay cut duplicate truncate corrupt").split()
INDICES = [int(i) for i in os.environ.get("INDICES", "1 2 3 4 6 20 200 2000").split()]
failures = []


def free_port():
    with socket.socket() as probe:
        probe.bind((LOOPBACK, 0))
        return probe.getsockname()[1]


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


class Side:
    """One zorbel-headless side in a save folder of its own."""

    def __init__(self, headless, folder, arguments, code=CODE):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.process = subprocess.Popen(
            [headless, "--save", folder, "--today", "15/12/2026", "--code", code] + arguments,
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def finish(self, limit=PROCESS_LIMIT):
        try:
            out, err = self.process.communicate(timeout=limit)
        except subprocess.TimeoutExpired:
            self.process.kill()
            out, err = self.process.communicate()
            err += "\n(killed after %d s)" % limit
        return self.process.returncode, out, err

    def replays(self):
        folder = os.path.join(self.folder, "Save", "Replays")
        if not os.path.isdir(folder):
            return []
        texts = []
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), encoding="utf-8") as replay:
                # The line that says when the replay was kept is each machine's own clock.
                texts.append([line for line in replay if not line.startswith("# kept")])
        return texts

    def players(self):
        folder = os.path.join(self.folder, "Save", "Players")
        return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def host(headless, root, port, minutes=1, timer="on", strength="Classic", extra=()):
    return Side(headless, os.path.join(root, "host"),
                ["--host", "%s:%d" % (LOOPBACK, port), "--name", "Ann", "--computer", strength,
                 "--quarter", str(minutes), "--timer", timer] + list(extra))


def guest(headless, root, port, name="Bob", code=CODE, strength="Strong"):
    return Side(headless, os.path.join(root, name),
                ["--join", "%s:%d" % (LOOPBACK, port), "--name", name, "--computer", strength], code)


def wait_for_listening(port, limit=10):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        with socket.socket() as probe:
            if probe.connect_ex((LOOPBACK, port)) == 0:
                return True
        time.sleep(0.05)
    return False


def one_sentence(err):
    lines = [line for line in err.splitlines() if line.strip()]
    return len(lines) >= 1 and lines[-1].endswith(".")


def play_whole_matches(headless):
    for minutes in (1, 2, 3, 4):
        for timer in ("on", "off"):
            case = "%d-minute quarters, timer %s" % (minutes, timer)
            with tempfile.TemporaryDirectory() as root:
                port = free_port()
                hosting = host(headless, root, port, minutes, timer)
                joining = guest(headless, root, port)
                host_result, guest_result = hosting.finish(), joining.finish()
                check(host_result[0] == 0 and guest_result[0] == 0,
                      "%s: both end well (%r, %r)" % (case, host_result, guest_result))
                check(host_result[1] == guest_result[1] and host_result[1].startswith("Ann "),
                      "%s: one score line (%r, %r)" % (case, host_result[1], guest_result[1]))
                replays = hosting.replays()
                check(len(replays) == 1 and replays == joining.replays(),
                      "%s: the two replays are the same" % case)
                for side in (hosting, joining):
                    check(side.players() == ["Ann", "Bob"], "%s: %s holds both profiles" % (case, side.folder))


def raw_join(port, version="0.1", proof="00" * 32):
    """Speaks the handshake by hand: a hello read, a join sent, the answer read."""
    with socket.create_connection((LOOPBACK, port), timeout=10) as connection:
        lines = connection.makefile(encoding="utf-8")
        hello = lines.readline()
        connection.sendall(("join %s %s %s - Eve\n" % (version, "ab" * 16, proof)).encode())
        return hello, lines.readline()


def refusals(headless):
    with tempfile.TemporaryDirectory() as root:
        port = free_port()
        hosting = host(headless, root, port)
        check(wait_for_listening(port), "the host listens")
        hello, answer = raw_join(port, version="0.0-old")
        check(hello.startswith("hello "), "the host says hello first: %r" % hello)
        check(answer.startswith("bye ") and "same%20version" in answer,
              "another version is refused in one sentence: %r" % answer)
        wrong = guest(headless, root, port, code="WRONGCODE2").finish()
        check(wrong[0] == 1 and wrong[2].strip() == "The join code is wrong.",
              "a wrong code is refused: %r" % (wrong,))
        joining = guest(headless, root, port)
        time.sleep(0.5)  # the guest has joined: the host no longer listens
        with socket.socket() as probe:
            refused = probe.connect_ex((LOOPBACK, port)) != 0
        second = guest(headless, root, port, name="Cy").finish()
        check(refused and second[0] == 1 and "could not be reached" in second[2],
              "a second guest finds no one listening: %r" % (second,))
        check(hosting.finish()[0] == 0 and joining.finish()[0] == 0, "the first guest's match ends well")

    with tempfile.TemporaryDirectory() as root:
        port = free_port()
        hosting = host(headless, root, port)
        check(wait_for_listening(port), "the host listens")
        for attempt in range(5):
            raw_join(port)
        code, out, err = hosting.finish(limit=20)
        check(code == 1 and err.strip()
              == "Five wrong join codes were tried, so this machine stopped listening.",
              "five wrong codes stop the host: %r" % ((code, out, err),))
        check(hosting.players() == [], "nothing is saved for a match that never started")


class FaultyProxy(threading.Thread):
    """Passes lines between guest and host, and does one harm to the line at `index` (counted over
    both ways); every line after it passes untouched. One thread waits on every socket at once, so
    a line goes on as soon as it has come."""

    def __init__(self, listen_port, host_port, fault, index):
        super().__init__(daemon=True)
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind((LOOPBACK, listen_port))
        self.listener.listen(4)
        self.host_port, self.fault, self.index = host_port, fault, index
        self.count = 0
        self.stopping = threading.Event()
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.listener, selectors.EVENT_READ)

    def run(self):
        while not self.stopping.is_set():
            for key, _ in self.selector.select(timeout=0.2):
                if key.fileobj is self.listener:
                    self.connect_a_guest()
                else:
                    self.pass_on(key.fileobj, key.data)

    def connect_a_guest(self):
        guest_end, _ = self.listener.accept()
        try:
            host_end = socket.create_connection((LOOPBACK, self.host_port), timeout=5)
        except OSError:
            guest_end.close()
            return
        pair = {"buffered": {guest_end: b"", host_end: b""}}
        for source, target in ((guest_end, host_end), (host_end, guest_end)):
            source.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            self.selector.register(source, selectors.EVENT_READ, (target, pair))

    def pass_on(self, source, data):
        target, pair = data
        try:
            received = source.recv(65536)
        except OSError:
            received = b""
        if not received:
            return self.cut(source, target)
        pair["buffered"][source] += received
        while b"\n" in pair["buffered"][source]:
            line, pair["buffered"][source] = pair["buffered"][source].split(b"\n", 1)
            harmed = self.harm(line + b"\n")
            try:
                if harmed:
                    target.sendall(harmed)
            except OSError:
                return self.cut(source, target)
            if harmed is None or harmed != line + b"\n" and not harmed.endswith(b"\n"):
                return self.cut(source, target)

    def cut(self, *ends):
        for end in ends:
            try:
                self.selector.unregister(end)
            except (KeyError, ValueError):
                pass
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            end.close()

    def harm(self, line):
        """The line as it goes on; None, or a line cut short, when the connection is to be cut."""
        self.count += 1
        if self.count != self.index:
            return line
        if self.fault == "delay":
            time.sleep(2)
            return line
        if self.fault == "duplicate":
            return line + line
        if self.fault == "truncate":
            return line[: len(line) // 2]
        if self.fault == "corrupt":
            position = random.Random(self.index).randrange(len(line) - 1)
            flipped = b"x" if line[position:position + 1] != b"x" else b"y"
            return line[:position] + flipped + line[position + 1:]
        return None  # cut

    def stop(self):
        self.stopping.set()
        self.join(timeout=5)
        for key in list(self.selector.get_map().values()):
            self.cut(key.fileobj)


def faults(headless):
    for fault in FAULTS:
        for index in INDICES:
            case = "%s at message %d" % (fault, index)
            started = time.monotonic()
            with tempfile.TemporaryDirectory() as root:
                host_port, proxy_port = free_port(), free_port()
                hosting = host(headless, root, host_port, extra=["--reconnect", "3"])
                check(wait_for_listening(host_port), "%s: the host listens" % case)
                # The probe above was the host's first caller; it left without a word.
                proxy = FaultyProxy(proxy_port, host_port, fault, index)
                proxy.start()
                joining = guest(headless, root, proxy_port)
                guest_result = joining.finish()
                try:
                    hosting.process.wait(timeout=8)
                except subprocess.TimeoutExpired:
                    hosting.process.terminate()  # a host still waiting for a guest
                host_result = hosting.finish()
                proxy.stop()
                print("%s: host %d, guest %d, %.1f s" % (case, host_result[0], guest_result[0],
                                                        time.monotonic() - started), flush=True)
                judge_fault(case, hosting, host_result, joining, guest_result)


def judge_fault(case, hosting, host_result, joining, guest_result):
    for name, side, result in (("host", hosting, host_result), ("guest", joining, guest_result)):
        check(result[0] in (0, 1, -15) and "killed" not in result[2],
              "%s: the %s ends by itself (%r)" % (case, name, result))
        if result[0] == 0:
            check(len(side.replays()) == 1, "%s: the %s saved its match" % (case, name))
        else:
            check(side.replays() == [], "%s: the %s saved no match that did not end" % (case, name))
            check(result[0] == -15 or one_sentence(result[2]),
                  "%s: the %s says why in a sentence (%r)" % (case, name, result[2]))
    if host_result[0] == 0 and guest_result[0] == 0:
        check(host_result[1] == guest_result[1] and hosting.replays() == joining.replays(),
              "%s: one result on both machines" % case)


def main():
    headless, what = sys.argv[1], sys.argv[2]
    {"matches": play_whole_matches, "refusals": refusals, "faults": faults}[what](headless)
    if failures:
        print("%d failed" % len(failures))
        return 1
    print("all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
