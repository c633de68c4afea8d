#!/usr/bin/env bash
# Breaks the end-of-game save of a real zorbel-headless from outside, with strace's fault
# injection: every file call that touches the save folder fails (EIO, ENOSPC, EACCES, EROFS; once
# at the N-th call, or from the N-th call on), or the program is killed with SIGKILL as it enters
# each rename, link, unlink and fsync of the save. After each run, and again after a start-up on
# the same folder, the players' files must be wholly as they were or wholly as a clean save leaves
# them (a set left partly saved must say so, truly), what the runner said must be true, and the
# start-up must leave none of the game's temporary files behind. Prints a table of the findings.
#
#   tools/save-faults.sh [--jobs N] [--work DIR] [--keep] [--calls LIST] [--kill-calls LIST]
#                        [--only CALL] [--quick] [--second [--second-errors LIST]] ZORBEL_HEADLESS
#
# --jobs runs that many at a time (two by default); --only keeps one system call by its name.
# --calls names the file calls to fail, as families of system calls (default: open, stat, read,
# write, close, fsync, getdents, mkdir, link, rename, unlink; also known: flock, fchmod);
# --kill-calls the families to kill at (default: rename, link, unlink, fsync). Every save-folder
# call of a family is counted in a clean run, over the whole run, start-up included, so N covers
# the start-up's own look at the folder as well as the save. --quick takes every third N, for a
# try-out. The work folder is kept when a run fails (or with --keep), with the commands that
# reproduce each failure. What the runner says is read from its standard error, where a match
# whose end could not be saved stops the script with the end notice's sentence. Needs strace and
# python3; takes about two minutes with two jobs.
#
# --second adds double faults. Every first fault above (failed once, failed from N on, or a kill)
# that leaves the set's record (Save/Game/.zorbel-unfinished-save) behind is followed by the next
# start-up under a second fault: each of its save-folder calls of the --calls families fails once,
# and from then on, with each error of --second-errors (EIO unless given), and it is killed as it
# enters each of its save-folder calls of any family; then a clean start. The files must end wholly
# old or wholly new, nothing the runner wrote on standard error at any step may be false, and a
# match reported saved must stay saved; between the two start-ups either every old file's bytes or
# every new file's must still be somewhere under Save/. First faults that leave the same folder
# (but for the random part of the temporary names) share their second faults, which are judged
# against what each of those first runs said. It also plays two matches, the second untimed (it
# changes only Save/Game/High and the setup), with every unlink but the first failing
# (`-e inject=unlink:error=EIO:when=2+`), in one run and then in a run each, and starts cleanly:
# the first match's files must stay saved. Takes about nine minutes with two jobs.
set -euo pipefail
command -v strace > /dev/null || { echo "save-faults: strace is needed" >&2; exit 1; }
exec python3 - "$@" << 'PYTHON'
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

FAMILIES = {
    "open": ["open", "openat", "openat2"],
    "stat": ["newfstatat", "statx", "stat", "lstat", "fstat"],
    "read": ["read", "pread64", "readv"],
    "write": ["write", "pwrite64", "writev"],
    "close": ["close"],
    "fsync": ["fsync", "fdatasync", "syncfs"],
    "getdents": ["getdents64", "getdents"],
    "mkdir": ["mkdir", "mkdirat"],
    "link": ["link", "linkat"],
    "rename": ["rename", "renameat", "renameat2"],
    "unlink": ["unlink", "unlinkat", "rmdir"],
    "flock": ["flock"],
    "fchmod": ["fchmod", "fchmodat", "chmod"],
}
TRACED = ",".join(sorted({name for family in FAMILIES.values() for name in family}))
DEFAULT_CALLS = "open,stat,read,write,close,fsync,getdents,mkdir,link,rename,unlink"
DEFAULT_KILL_CALLS = "rename,link,unlink,fsync"
ERRORS = ["EIO", "ENOSPC", "EACCES", "EROFS"]
SECOND_ERRORS = "EIO"
TODAY = "03/05/2024"
TIMEOUT = 30
RECORD = os.path.join("Save", "Game", ".zorbel-unfinished-save")
# The random part of the game's temporary names.
TEMPORARY_SUFFIX = re.compile(rb"(player-name-)[A-Za-z0-9]{6}")

# Three matches give the two players a history, fill the high scores and the records, and leave
# two players who do not play the match under test but whose profiles its rank records read; Zed
# holds the best rank. The match under test changes Ann, Bob, High and Records, and writes the
# same setup as the last match before it, so Start's own save changes nothing. A timed match ends
# when the fourth quarter's last second runs out, so the end-of-game save follows the first
# `wait` after these lines.
PREPARE_MATCHES = [
    ("30/04/2024", "Zed", "Cy", "set g1 25\nset t1 150\nset t2 8\n"),
    ("01/05/2024", "Ann", "Bob", "set t1 7\nset t2 12\n"),
    ("02/05/2024", "Ann", "Bob", "set g1 3\nset t1 21\nset g2 2\nset t2 14\n"),
]
MATCH_UNDER_TEST = ("Ann", "Bob", "set g1 15\nset t1 96\nset g2 1\nset t2 8\n")
# Played untimed after the match under test, it changes only the high scores (and the setup).
UNTIMED_MATCH = ("Ann", "Bob", "set g1 9\nset t1 40\nset g2 2\nset t2 11\n")
# Players whose profiles only the rank records read: one that cannot be read is left out of them,
# which the end notice says, and the notice is not visible from outside.
LOOKERS_ON = ("Zed", "Cy")
START_UP_ONLY = "# the start-up alone: it settles what a broken save left behind\n"


def match_script(name1, name2, counters, timer="on"):
    return (
        f"new 2 {name1} {name2} 1 {timer}\n"
        "rng 7 3\nclick bounce\nwait 3000\n"  # the centre bounce
        "rng 4 2\nclick roll\n"  # a roll starts the clock
        + counters
        + "set quarter 4\nset off 59\nwait 1000\nexpect quarter 5\n"
    )


def snapshot(program_folder):
    """Every file under Save/ whose path has no hidden part, with its bytes. The match's replay is
    a set of its own, kept after the match's files and named by the clock, so Replays/ is not
    part of the set under test."""
    root = os.path.join(program_folder, "Save")
    found = {}
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [
            name
            for name in subfolders
            if not name.startswith(".") and not (folder == root and name == "Replays")
        ]
        for name in files:
            if name.startswith("."):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, program_folder)
            if os.path.islink(path) or not os.path.isfile(path):
                found[relative] = b"<not a regular file>"
            else:
                with open(path, "rb") as file:
                    found[relative] = file.read()
    return found


def without_random_names(text):
    return TEMPORARY_SUFFIX.sub(rb"\1XXXXXX", text)


def folder_key(program_folder):
    """Every file under Save/ but the replays, hidden ones too, with its bytes, and the random part
    of the temporary names (in the names and in the set's record) taken out: two folders with the
    same key are the same set at the same step."""
    root = os.path.join(program_folder, "Save")
    entries = []
    for folder, subfolders, files in os.walk(root):
        if folder == root:
            subfolders[:] = [name for name in subfolders if name != "Replays"]
        for name in files:
            path = os.path.join(folder, name)
            relative = without_random_names(os.path.relpath(path, root).encode())
            if os.path.islink(path) or not os.path.isfile(path):
                entries.append((relative, b"<not a regular file>"))
            else:
                with open(path, "rb") as file:
                    entries.append((relative, without_random_names(file.read())))
    return tuple(sorted(entries))


def bytes_held(program_folder):
    """The bytes of every regular file under Save/, whatever its name."""
    held = set()
    for folder, _, files in os.walk(os.path.join(program_folder, "Save")):
        for name in files:
            path = os.path.join(folder, name)
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as file:
                    held.add(file.read())
    return held


def leftovers(program_folder):
    """The game's own temporary files and set records left anywhere under Save/."""
    left = []
    for folder, _, files in os.walk(os.path.join(program_folder, "Save")):
        for name in files:
            if name.startswith(".zorbel-partial-write") or name == ".zorbel-unfinished-save":
                left.append(os.path.relpath(os.path.join(folder, name), program_folder))
    return sorted(left)


class Snapshots:
    def __init__(self, old, new):
        self.old = old
        self.new = new
        self.files = sorted(set(old) | set(new))

    def classify(self, now):
        """'old', 'new', 'mixed' (each file old or new, not all alike) or 'lost', with the
        files that are neither and the files that are not part of the set."""
        kinds = {}
        for name in self.files:
            value = now.get(name)
            if value == self.old.get(name) and value == self.new.get(name):
                continue
            if value == self.old.get(name):
                kinds[name] = "old"
            elif value == self.new.get(name):
                kinds[name] = "new"
            else:
                kinds[name] = "lost"
        lost = [name for name, kind in kinds.items() if kind == "lost"]
        extra = sorted(set(now) - set(self.files))
        if lost:
            return "lost", lost, extra
        values = set(kinds.values())
        if values <= {"old"}:
            return "old", [], extra
        if values == {"new"}:
            return "new", [], extra
        return "mixed", [], extra

    def recoverable(self, held):
        """Whether every old file's bytes, or every new file's, are still somewhere under Save/."""
        return all(self.old[name] in held for name in self.files if name in self.old) or all(
            self.new[name] in held for name in self.files if name in self.new)


def described(lost_files):
    return " (neither old nor new: " + ", ".join(lost_files) + ")" if lost_files else ""


def unescape(text):
    """A string as strace prints it, back to its bytes as text."""
    out = bytearray()
    i = 0
    simple = {"n": 10, "t": 9, "r": 13, "v": 11, "f": 12, '"': 34, "\\": 92}
    while i < len(text):
        c = text[i]
        if c != "\\":
            out += c.encode()
            i += 1
            continue
        nxt = text[i + 1]
        if nxt in simple:
            out.append(simple[nxt])
            i += 2
        elif nxt == "x":
            out.append(int(text[i + 2 : i + 4], 16))
            i += 4
        else:
            digits = re.match(r"[0-7]{1,3}", text[i + 1 :]).group(0)
            out.append(int(digits, 8))
            i += 1 + len(digits)
    return out.decode("utf-8", "replace")


STDERR_WRITE = re.compile(r'^write\(2(?:<[^>]*>)?, "((?:[^"\\]|\\.)*)"')


def said_in(log_text):
    """What the program wrote (or tried to write) on standard error, from strace's log."""
    said = ""
    for line in log_text.splitlines():
        match = STDERR_WRITE.match(line)
        if match:
            said += unescape(match.group(1))
    return said.strip()


NOTHING_CHANGED = ("left as it was", "without touching it", "was not saved", "were not saved")


def claims_nothing_changed(sentence):
    return any(phrase in sentence for phrase in NOTHING_CHANGED)


def false_partly_sentence(sentence, program_folder, snaps, now):
    """For "The match was not wholly saved: ...": what it says that is not so, or None."""
    marker = "was not wholly saved: "
    if marker not in sentence:
        return None
    body = sentence.split(marker, 1)[1].split("; the next start", 1)[0]
    wrong = []
    kept = re.findall(r"the old (Save/.+?) is kept in (Save/.+?)(?=, the old | and the old |$)", body)
    body = re.split(r"(?:, | and )?the old Save/", body, maxsplit=1)[0]
    new_part, old_part = "", ""
    new_end = re.search(r" (?:is|are) new", body)
    if new_end:
        new_part = body[: new_end.start()]
        body = body[new_end.end() :]
    old_end = re.search(r" (?:is as it was|are as they were)", body)
    if old_end:
        old_part = body[: old_end.start()]
    for name in snaps.files:
        if name in new_part and now.get(name) != snaps.new.get(name):
            wrong.append(name + " is said to be new")
        if name in old_part and now.get(name) != snaps.old.get(name):
            wrong.append(name + " is said to be as it was")
    for file, copy in kept:
        try:
            with open(os.path.join(program_folder, copy), "rb") as held:
                if held.read() != snaps.old.get(file):
                    wrong.append(copy + " does not hold the old " + file)
        except OSError:
            wrong.append(copy + " is not there")
    return "; ".join(wrong) if wrong else None


def first_verdict(finding, killed):
    """What a first run told of its save, as the double faults judge it."""
    if killed:
        return "killed"
    if "not wholly saved" in finding["said"]:
        return "said partly saved"
    if claims_nothing_changed(finding["said"]):
        return "said not saved"
    if finding["status"] == 0:
        return "reported saved"
    return "said: " + without_random_names(finding["said"].encode()).decode()


def first_case_name(case):
    if len(case) == 2:
        return f"a kill at {case[0]} {case[1]}"
    return failing_call_name(*case)


def failing_call_name(syscall, n, error, mode):
    """The ordinal counts every call of that name, as strace's `when` does."""
    if mode == "once":
        return f"{syscall} {n} fails ({error})"
    return f"{syscall} from {n} on fails ({error})"


def case_name(case):
    """A first fault, a double fault or one of the two-match cases, in words."""
    if isinstance(case, str):
        return case
    if len(case) != 6:
        return first_case_name(case)
    number, kind, syscall, n, error, mode = case
    if kind == "kill":
        return f"folder {number}, a kill at {syscall} {n}"
    return f"folder {number}, " + failing_call_name(syscall, n, error, mode)


def when_of(n, mode):
    return f"{n}+" if mode == "from" else f"{n}"


def copy_tree(source, target):
    """A copy that keeps hard links: a second name and the file it names stay one file."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["cp", "-a", source, target], check=True)


def count_save_calls(log, save_root):
    """For each system call: its ordinals (1-based, among all its calls) that touch Save/."""
    ordinal = {}
    touching = {}
    with open(log, errors="replace") as file:
        for line in file:
            match = re.match(r"^([a-z0-9_]+)\(", line)
            if not match:
                continue
            name = match.group(1)
            ordinal[name] = ordinal.get(name, 0) + 1
            if save_root + "/" in line or save_root + ">" in line or f'"{save_root}"' in line:
                touching.setdefault(name, []).append(ordinal[name])
    return touching


class Harness:
    def __init__(self, args):
        self.binary = os.path.abspath(args.binary)
        self.work = os.path.abspath(args.work or tempfile.mkdtemp(prefix="zorbel-save-faults."))
        os.makedirs(self.work, exist_ok=True)
        self.jobs = max(1, args.jobs)
        self.calls = [c for c in args.calls.split(",") if c]
        self.kill_calls = [c for c in args.kill_calls.split(",") if c]
        for family in self.calls + self.kill_calls:
            if family not in FAMILIES:
                sys.exit(f"save-faults: unknown call family '{family}'")
        self.only = args.only
        self.quick = args.quick
        self.keep = args.keep
        self.second = args.second
        self.base = os.path.join(self.work, "base")
        self.script = self.write("match-under-test.zs", match_script(*MATCH_UNDER_TEST))
        self.start_up = self.write("start-up-only.zs", START_UP_ONLY)
        self.counter = 0
        self.lock = threading.Lock()
        # The folders first faults left with the set's record, by folder_key.
        self.first_states = {}

    def write(self, name, text):
        path = os.path.join(self.work, name)
        with open(path, "w") as file:
            file.write(text)
        return path

    def run(self, program_folder, script, today=TODAY, strace=None):
        command = [self.binary, "--save", program_folder, "--today", today, script]
        if strace:
            command = ["strace"] + strace + command
        try:
            done = subprocess.run(command, cwd=self.work, stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=TIMEOUT)
            return done.returncode, done.stderr.decode("utf-8", "replace").strip()
        except subprocess.TimeoutExpired:
            return "hung", ""

    def command_line(self, script):
        return f"{self.binary} --save DIR --today {TODAY} {script}"

    def prepare(self):
        shutil.rmtree(self.base, ignore_errors=True)
        os.makedirs(self.base)
        for number, (today, *match) in enumerate(PREPARE_MATCHES, 1):
            script = self.write(f"history-{number}.zs", match_script(*match))
            status, err = self.run(self.base, script, today)
            if status != 0:
                sys.exit(f"save-faults: the history match {number} failed ({status}): {err}")
        old = snapshot(self.base)
        for needed in ["Save/Game/High", "Save/Game/Records"] + [
                "Save/Players/" + name for name in MATCH_UNDER_TEST[:2] + LOOKERS_ON]:
            if needed not in old:
                sys.exit(f"save-faults: the prepared folder has no {needed}")

        clean = self.fresh_copy("clean")
        log = os.path.join(self.work, "clean.strace")
        status, err = self.run(clean, self.script,
                               strace=["-o", log, "-y", "-e", "trace=" + TRACED])
        if status != 0:
            sys.exit(f"save-faults: the clean run failed ({status}): {err}")
        new = snapshot(clean)
        changed = [name for name in old if old[name] != new.get(name)]
        if not {"Save/Players/Ann", "Save/Players/Bob", "Save/Game/High",
                "Save/Game/Records"} <= set(changed):
            sys.exit("save-faults: the match under test does not change all four files: "
                     + ", ".join(changed))
        self.snaps = Snapshots(old, new)
        self.changed = changed
        self.save_calls = count_save_calls(log, os.path.join(clean, "Save"))

    def run_folder(self, label):
        with self.lock:
            self.counter += 1
            number = self.counter
        folder = os.path.join(self.work, "runs", f"{number:05d}-{label}")
        shutil.rmtree(folder, ignore_errors=True)
        return folder

    def fresh_copy(self, label):
        folder = self.run_folder(label)
        shutil.copytree(self.base, folder, symlinks=True)
        return folder

    def chosen(self, family):
        """The system calls of a family that --only keeps."""
        return [syscall for syscall in FAMILIES[family] if not self.only or syscall == self.only]

    def sampled(self, ordinals):
        return ordinals[::3] if self.quick else ordinals

    def plan(self):
        faults, kills = [], []
        for family in self.calls:
            for syscall in self.chosen(family):
                for n in self.sampled(self.save_calls.get(syscall, [])):
                    for error in ERRORS:
                        for mode in ("once", "from"):
                            faults.append((syscall, n, error, mode))
        for family in self.kill_calls:
            for syscall in self.chosen(family):
                for n in self.sampled(self.save_calls.get(syscall, [])):
                    kills.append((syscall, n))
        return faults, kills

    def injected_run(self, make_folder, script, syscall, inject):
        folder = make_folder()
        log = folder + ".strace"
        trace = ",".join(sorted({syscall, "write"}))
        status, _ = self.run(folder, script, strace=[
            "-o", log, "-y", "-s", "65535", "-e", "signal=none", "-e", "trace=" + trace,
            "-e", "inject=" + inject])
        with open(log, errors="replace") as file:
            return folder, status, file.read()

    def failing_run(self, make_folder, script, syscall, n, error, mode):
        """A run whose n-th call of `syscall` fails, or every call from the n-th on: the folder,
        the exit status, strace's log and the injection."""
        inject = f"{syscall}:error={error}:when={when_of(n, mode)}"
        folder, status, log_text = self.injected_run(make_folder, script, syscall, inject)
        if mode == "from" and syscall in FAMILIES["write"]:
            # A failing disk does not fail the terminal: when the runner's own message to standard
            # error was failed too, the run is made again with the same calls failing up to just
            # before that message, which is all the program does after its last file call.
            calls = [line for line in log_text.splitlines() if line.startswith(syscall + "(")]
            first_said = next((number for number, line in enumerate(calls, 1)
                               if STDERR_WRITE.match(line)), None)
            if first_said and "(INJECTED)" in calls[first_said - 1] and first_said - 1 >= n:
                shutil.rmtree(folder, ignore_errors=True)
                os.remove(folder + ".strace")
                inject = f"{syscall}:error={error}:when={n}..{first_said - 1}"
                folder, status, log_text = self.injected_run(make_folder, script, syscall, inject)
        return folder, status, log_text, inject

    def killed_run(self, make_folder, script, syscall, n):
        """A run killed as it enters the n-th call of `syscall`: the folder, the exit status, the
        call the kill stopped (if it did) and the injection."""
        folder = make_folder()
        log = folder + ".strace"
        inject = f"{syscall}:signal=SIGKILL:when={n}"
        status, _ = self.run(folder, script, strace=[
            "-o", log, "-y", "-e", "signal=none", "-e", "trace=" + syscall, "-e", "inject=" + inject])
        with open(log, errors="replace") as file:
            lines = file.read().splitlines()
        # The call the kill stopped is the last one logged, and it never returned.
        calls = [line for line in lines if not line.startswith("+++")]
        injected = calls[-1:] if status == -9 and calls and calls[-1].endswith("= ?") else []
        return folder, status, injected, inject

    def fault_run(self, case):
        syscall, n, error, mode = case
        label = f"{syscall}-{error}-{when_of(n, mode).replace('+', 'on')}"
        folder, status, log_text, inject = self.failing_run(
            lambda: self.fresh_copy(label), self.script, syscall, n, error, mode)
        injected = [line for line in log_text.splitlines() if "(INJECTED)" in line]
        reproduce = (f"cp -a {self.base} DIR && strace -y -e inject={inject} "
                     + self.command_line(self.script))
        said = said_in(log_text)
        return self.judge(case, folder, status, said, injected, reproduce, killed=False)

    def kill_run(self, case):
        syscall, n = case
        folder, status, injected, inject = self.killed_run(
            lambda: self.fresh_copy(f"{syscall}-SIGKILL-{n}"), self.script, syscall, n)
        reproduce = (f"cp -a {self.base} DIR && strace -y -e inject={inject} "
                     + self.command_line(self.script))
        return self.judge(case, folder, status, "", injected, reproduce, killed=True)

    def judge(self, case, folder, status, said, injected, reproduce, killed):
        save_root = os.path.join(folder, "Save")
        finding = {"case": case, "folder": folder, "status": status, "said": said,
                   "reproduce": reproduce, "problems": []}
        problems = finding["problems"]
        if status == "hung":
            problems.append("the run did not end within %d s" % TIMEOUT)
        finding["missed"] = not injected or save_root not in injected[0]
        finding["injected"] = injected[0] if injected else ""

        now = snapshot(folder)
        after_run, lost_files, extra = self.snaps.classify(now)
        finding["after_run"] = after_run
        finding["extra"] = extra
        finding["announced"] = False
        finding["left_out"] = not killed and status == 0 and self.left_a_player_out(
            now, finding["injected"], save_root)
        if finding["left_out"]:
            pass  # the rank records were saved without a player the save could not read
        elif not killed:
            if claims_nothing_changed(said) and after_run != "old":
                problems.append(f"false sentence: says nothing changed, but the files are {after_run}")
                finding["false"] = True
            if status == 0 and after_run != "new":
                problems.append(f"false sentence: the runner ended as if saved, but the files are "
                                f"{after_run}")
                finding["false"] = True
            wrong = false_partly_sentence(said, folder, self.snaps, now)
            if wrong:
                problems.append("false sentence: " + wrong)
                finding["false"] = True
            if after_run in ("mixed", "lost"):
                if "not wholly saved" in said and not wrong:
                    finding["announced"] = True
                else:
                    problems.append(f"the files are {after_run} after the run"
                                    f"{described(lost_files)}, and the runner did not say so")
        if extra:
            problems.append("files outside the set appeared: " + ", ".join(extra))
        if self.second and os.path.exists(os.path.join(folder, RECORD)) and not finding["left_out"]:
            self.keep_first_state(finding, folder, killed)

        status2, said2 = self.run(folder, self.start_up)
        finding["start_up_said"] = said2
        if status2 != 0:
            problems.append(f"the start-up after it ended with {status2}: {said2}")
        after_start_files = snapshot(folder)
        after_start, lost_files, _ = self.snaps.classify(after_start_files)
        finding["after_start"] = after_start
        if finding["left_out"]:
            if after_start_files != now:
                problems.append("the next start-up changed the files of a saved match")
        elif after_start not in ("old", "new"):
            problems.append(f"after the next start-up the files are {after_start}"
                            f"{described(lost_files)}")
        left = leftovers(folder)
        finding["leftovers"] = left
        if left:
            problems.append("left behind after the next start-up: " + ", ".join(left))
        if not problems and not self.keep:
            shutil.rmtree(folder, ignore_errors=True)
            os.remove(folder + ".strace")
        return finding

    def left_a_player_out(self, now, injected, save_root):
        """Whether the failed call looked at a player who did not play, and the save went on
        without that player: every file new but the records, whose rank rows differ."""
        records = "Save/Game/Records"
        looked_on = re.search(re.escape(save_root) + "/Players/(?:" + "|".join(LOOKERS_ON)
                              + ")[>\"]", injected)
        others_new = all(now.get(name) == self.snaps.new.get(name)
                         for name in self.snaps.files if name != records)
        return bool(looked_on) and others_new and now.get(records) != self.snaps.new.get(records)

    def keep_first_state(self, finding, folder, killed):
        """Keeps a copy of the folder a first fault left with the set's record in it, before the
        start-up settles it: one copy for each different folder, with what each first run that
        left it said."""
        key = folder_key(folder)
        with self.lock:
            state = self.first_states.get(key)
            copy = state is None
            if copy:
                number = len(self.first_states) + 1
                state = {"number": number, "verdicts": {},
                         "folder": os.path.join(self.work, "states", f"{number:03d}"),
                         "firsts": []}
                self.first_states[key] = state
            state["firsts"].append(finding["case"])
            verdict = first_verdict(finding, killed)
            state["verdicts"][verdict] = state["verdicts"].get(verdict, 0) + 1
        finding["state"] = state["number"]
        if copy:
            copy_tree(folder, state["folder"])
            state["snapshot"] = snapshot(state["folder"])

    def run_all(self, kind, cases, work):
        results = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=self.jobs) as pool:
            for finding in pool.map(work, cases):
                results.append(finding)
                if len(results) % 200 == 0:
                    print(f"  {kind}: {len(results)}/{len(cases)}", file=sys.stderr, flush=True)
        return results


class SecondFaults:
    """The next start-up, on each folder a first fault left with the set's record, under a second
    fault, then a clean start."""

    def __init__(self, harness, errors):
        self.h = harness
        self.errors = errors
        self.states = sorted(harness.first_states.values(), key=lambda state: state["number"])

    def copy_state(self, state, label):
        folder = self.h.run_folder(f"s{state['number']:03d}-{label}")
        copy_tree(state["folder"], folder)
        return folder

    def count_calls(self, state):
        """The start-up's save-folder calls on the state, by system call."""
        folder = self.copy_state(state, "count")
        log = folder + ".strace"
        self.h.run(folder, self.h.start_up, strace=["-o", log, "-y", "-e", "trace=" + TRACED])
        calls = count_save_calls(log, os.path.join(folder, "Save"))
        shutil.rmtree(folder, ignore_errors=True)
        os.remove(log)
        return calls

    def plan(self):
        cases = []
        for state in self.states:
            calls = self.count_calls(state)
            state["calls"] = sum(len(found) for found in calls.values())
            number = state["number"]
            for family in self.h.calls:
                for syscall in self.h.chosen(family):
                    for n in self.h.sampled(calls.get(syscall, [])):
                        for error in self.errors:
                            for mode in ("once", "from"):
                                cases.append((number, "fault", syscall, n, error, mode))
            for family in FAMILIES:
                for syscall in self.h.chosen(family):
                    for n in self.h.sampled(calls.get(syscall, [])):
                        cases.append((number, "kill", syscall, n, None, None))
        return cases

    def run(self, case):
        number, kind, syscall, n, error, mode = case
        state = self.states[number - 1]
        if kind == "kill":
            folder, status, injected, inject = self.h.killed_run(
                lambda: self.copy_state(state, f"{syscall}-SIGKILL-{n}"), self.h.start_up,
                syscall, n)
            said = ""
        else:
            label = f"{syscall}-{error}-{when_of(n, mode).replace('+', 'on')}"
            folder, status, log_text, inject = self.h.failing_run(
                lambda: self.copy_state(state, label), self.h.start_up, syscall, n, error, mode)
            injected = [line for line in log_text.splitlines() if "(INJECTED)" in line]
            said = said_in(log_text)
        start_up = self.h.command_line(self.h.start_up)
        reproduce = (f"cp -a {state['folder']} DIR && strace -y -e inject={inject} {start_up}; "
                     f"{start_up}")
        return self.judge(case, state, folder, status, said, injected, reproduce)

    def judge(self, case, state, folder, status, said, injected, reproduce):
        snaps = self.h.snaps
        finding = {"case": case, "folder": folder, "status": status, "said": said,
                   "reproduce": reproduce, "problems": [], "false": False, "undone": False}
        problems = finding["problems"]
        if status == "hung":
            problems.append("the start-up under the second fault did not end within %d s" % TIMEOUT)
        finding["missed"] = not injected or os.path.join(folder, "Save") not in injected[0]
        finding["injected"] = injected[0] if injected else ""

        now = snapshot(folder)
        finding["after_fault"] = snaps.classify(now)[0]
        check_sentence(finding, "the start-up under the second fault", said, state["snapshot"],
                       folder, snaps, now)
        if not snaps.recoverable(bytes_held(folder)):
            problems.append("after the start-up under the second fault neither every old file's "
                            "bytes nor every new file's are anywhere under Save/")

        status2, said2 = self.h.run(folder, self.h.start_up)
        finding["start_up_said"] = said2
        if status2 != 0:
            problems.append(f"the clean start ended with {status2}: {said2}")
        final_files = snapshot(folder)
        final, lost_files, extra = snaps.classify(final_files)
        finding["final"] = final
        check_sentence(finding, "the clean start", said2, now, folder, snaps, final_files)
        if final not in ("old", "new"):
            problems.append(f"after the clean start the files are {final}{described(lost_files)}")
        if "reported saved" in state["verdicts"] and final != "new":
            finding["undone"] = True
            problems.append(f"the match was reported saved, and after the clean start the files "
                            f"are {final}")
        if "said not saved" in state["verdicts"] and final != "old":
            finding["false"] = True
            problems.append(f"false sentence from the match: it said nothing was saved, and after "
                            f"the clean start the files are {final}")
        if extra:
            problems.append("files outside the set appeared: " + ", ".join(extra))
        finding["leftovers"] = leftovers(folder)
        if finding["leftovers"]:
            problems.append("left behind after the clean start: " + ", ".join(finding["leftovers"]))
        if not problems and not self.h.keep:
            shutil.rmtree(folder, ignore_errors=True)
            os.remove(folder + ".strace")
        return finding


def check_sentence(finding, who, said, before, folder, snaps, now):
    """Counts what a step wrote on standard error as false when it says nothing changed and the
    files did, or says a set was partly saved other than it was."""
    wrong = []
    if claims_nothing_changed(said) and now != before:
        wrong.append("it says nothing changed, but the files did")
    partly = false_partly_sentence(said, folder, snaps, now)
    if partly:
        wrong.append(partly)
    for what in wrong:
        finding["problems"].append(f"false sentence from {who}: {what}")
    if wrong:
        finding["false"] = True


class TwoMatches:
    """The match under test, then an untimed one that changes only the high scores (and the setup),
    with every unlink but the first failing; then a clean start. The first match's files must stay
    saved."""

    INJECT = "unlink:error=EIO:when=2+"

    def __init__(self, harness):
        self.h = harness
        untimed = match_script(*UNTIMED_MATCH, timer="off")
        self.first = harness.script
        self.second = harness.write("untimed-match.zs", untimed)
        self.both = harness.write("two-matches.zs", match_script(*MATCH_UNDER_TEST) + untimed)

    def cases(self):
        return [("two matches in one run", [self.both]),
                ("two matches, a run each", [self.first, self.second])]

    def expected(self, scripts):
        """The folder as the scripts leave it without a fault, checked to be what this needs."""
        folder = self.h.fresh_copy("two-matches-clean")
        for script in scripts:
            status, err = self.h.run(folder, script)
            if status != 0:
                sys.exit(f"save-faults: the clean two matches failed ({status}): {err}")
        both = snapshot(folder)
        first_new = self.h.snaps.new
        untouched = [name for name in self.h.changed if name != "Save/Game/High"]
        if both.get("Save/Game/High") == first_new["Save/Game/High"] or any(
                both.get(name) != first_new[name] for name in untouched):
            sys.exit("save-faults: the untimed match does not change the high scores alone")
        shutil.rmtree(folder, ignore_errors=True)
        return Snapshots(self.h.snaps.old, both)

    def run(self, case):
        label, scripts = case
        snaps = self.expected(scripts)
        folder = self.h.fresh_copy(label.replace(" ", "-").replace(",", ""))
        finding = {"case": label, "folder": folder, "problems": [], "false": False,
                   "undone": False, "missed": False, "injected": ""}
        said = []
        reported_saved = True
        for number, script in enumerate(scripts, 1):
            log = f"{folder}.{number}.strace"
            before = snapshot(folder)
            status, _ = self.h.run(folder, script, strace=[
                "-o", log, "-y", "-s", "65535", "-e", "signal=none", "-e", "trace=unlink,write",
                "-e", "inject=" + self.INJECT])
            with open(log, errors="replace") as file:
                said.append(said_in(file.read()))
            reported_saved = reported_saved and status == 0 and not said[-1]
            # The match under test alone is judged against its own set.
            judged_by = self.h.snaps if script == self.first else snaps
            check_sentence(finding, f"run {number}", said[-1], before, folder, judged_by,
                           snapshot(folder))
        finding["said"] = " / ".join(text or "(nothing)" for text in said)
        finding["status"] = "saved" if reported_saved else "not reported saved"

        now = snapshot(folder)
        status2, said2 = self.h.run(folder, self.h.start_up)
        finding["start_up_said"] = said2
        if status2 != 0:
            finding["problems"].append(f"the clean start ended with {status2}: {said2}")
        final_files = snapshot(folder)
        final, lost_files, extra = snaps.classify(final_files)
        # A run that stopped at the first match's sentence never played the second: the first
        # match's own set is then whole too.
        if not reported_saved and final not in ("old", "new") \
                and self.h.snaps.classify(final_files)[0] == "new":
            final = "the first match's new set"
        finding["final"] = final
        check_sentence(finding, "the clean start", said2, now, folder, snaps, final_files)
        if final not in ("old", "new", "the first match's new set"):
            finding["problems"].append(
                f"after the clean start the files are {final}{described(lost_files)}")
        rolled_back = [name for name in self.h.changed if name != "Save/Game/High"
                       and final_files.get(name) == self.h.snaps.old[name]]
        if rolled_back:
            finding["problems"].append("the first match's " + ", ".join(rolled_back)
                                       + " were rolled back by the clean start")
        if reported_saved and final != "new":
            finding["undone"] = True
            finding["problems"].append(f"both matches were reported saved, and after the clean "
                                       f"start the files are {final}")
        finding["leftovers"] = leftovers(folder)
        if finding["leftovers"]:
            finding["problems"].append("left behind after the clean start: "
                                       + ", ".join(finding["leftovers"]))
        commands = " && ".join(f"strace -e inject={self.INJECT} " + self.h.command_line(script)
                               for script in scripts)
        finding["reproduce"] = (f"cp -a {self.h.base} DIR && {commands} && "
                                + self.h.command_line(self.h.start_up))
        return finding


def summary_row(label, results):
    runs = len(results)
    announced = sum(1 for r in results if r["announced"])
    mixed_run = sum(1 for r in results if r["after_run"] in ("mixed", "lost") and not r["left_out"])
    lost_start = sum(1 for r in results
                     if r["after_start"] not in ("old", "new") and not r["left_out"])
    false = sum(1 for r in results if r.get("false"))
    left = sum(1 for r in results if r["leftovers"])
    failed = sum(1 for r in results if r["problems"])
    left_out = sum(1 for r in results if r["left_out"])
    missed = sum(1 for r in results if r["missed"])
    return (f"| {label:<11} | {runs:>5} | {mixed_run:>5} ({announced} said so) | {lost_start:>5} "
            f"| {false:>5} | {left:>5} | {left_out:>5} | {failed:>5} | {missed:>5} |")


def second_row(label, results):
    runs = len(results)
    mixed = sum(1 for r in results if r["final"] in ("mixed", "lost"))
    false = sum(1 for r in results if r["false"])
    undone = sum(1 for r in results if r["undone"])
    left = sum(1 for r in results if r["leftovers"])
    failed = sum(1 for r in results if r["problems"])
    missed = sum(1 for r in results if r["missed"])
    return (f"| {label:<44} | {runs:>5} | {mixed:>5} | {false:>5} | {undone:>5} | {left:>5} "
            f"| {failed:>5} | {missed:>5} |")


def print_single_faults(harness, fault_results, kill_results):
    print()
    print("| runs        | count | mixed or lost after the run | mixed or lost after the next start-up "
          "| false sentence | leftovers | a looker-on left out of the records* | failed runs "
          "| injection missed the save |")
    print("|---|---|---|---|---|---|---|---|---|")
    print(summary_row("fault runs", fault_results))
    print(summary_row("kill runs", kill_results))

    print("\nBy call: runs, and how the files stood after them (a failure or a kill / a start-up):")
    by_call = {}
    for r in fault_results + kill_results:
        kind = "kill" if len(r["case"]) == 2 else "fault"
        states = by_call.setdefault((kind, r["case"][0]), {})
        key = r["after_run"] if r["after_run"] == r["after_start"] else (
            r["after_run"] + " then " + r["after_start"])
        if r["left_out"]:
            key = "a looker-on left out"
        elif r["status"] == 0:
            key += " (ended as saved)"
        states[key] = states.get(key, 0) + 1
    for (kind, call), states in sorted(by_call.items()):
        shown = ", ".join(f"{state} {count}" for state, count in sorted(states.items()))
        print(f"  {kind} {call}: {sum(states.values())} runs: {shown}")

    print("* saved without a player whose profile could not be read; the end notice says so, and "
          "the runner does not print it, so this is not counted as a failure")

    print("\nWhat the fault runs said, and how the files stood after them:")
    print_sentences(harness, [(r["said"], r["after_run"]) for r in fault_results])


def print_sentences(harness, said_and_states):
    sentences = {}
    for said, state in said_and_states:
        key = re.sub(r"^line \d+: ", "", said) or "(nothing)"
        key = without_random_names(key.encode()).decode()
        key = re.sub(re.escape(harness.work) + r"/runs/[^/]+/", "RUN/", key)
        sentences.setdefault(key, {}).setdefault(state, 0)
        sentences[key][state] += 1
    for sentence, states in sorted(sentences.items(), key=lambda item: -sum(item[1].values())):
        shown = ", ".join(f"{state} {count}" for state, count in sorted(states.items()))
        print(f"  [{shown}] {sentence}")


def print_second_faults(harness, second, second_results, two_results):
    states = second.states
    firsts = sum(len(state["firsts"]) for state in states)
    print(f"\nDouble faults. {firsts} first faults left {RECORD} behind, in {len(states)} "
          "different folders (or sentences); on each, the start-up under a second fault "
          f"({', '.join(second.errors)} once or from the N-th call on, or a kill as it enters the "
          "call, at each of its save-folder calls), then a clean start:")
    for state in states:
        shown = ", ".join(map(first_case_name, state["firsts"][:3])) + (
            f" and {len(state['firsts']) - 3} more" if len(state["firsts"]) > 3 else "")
        verdicts = ", ".join(f"{verdict} {count}" for verdict, count
                             in sorted(state["verdicts"].items()))
        firsts = len(state["firsts"])
        print(f"  folder {state['number']:>3}: {firsts} first fault{'s' * (firsts != 1)} "
              f"({shown}): {verdicts}; the start-up on it makes {state['calls']} save-folder calls")
    print()
    print("| second fault                                 | cases | mixed or lost after the clean "
          "start | false sentences | reported saved, then undone | left behind | failed cases "
          "| injection missed the save |")
    print("|---|---|---|---|---|---|---|---|")
    for error in second.errors:
        for mode, name in (("once", "fails once"), ("from", "fails from the N-th on")):
            rows = [r for r in second_results if r["case"][1] == "fault"
                    and r["case"][4] == error and r["case"][5] == mode]
            print(second_row(f"each call {name} ({error})", rows))
    print(second_row("a kill at each call",
                     [r for r in second_results if r["case"][1] == "kill"]))
    print(second_row("all of them", second_results))
    for r in two_results:
        print(second_row(r["case"] + ", unlinks 2+ fail", [r]))

    print("\nBy the first fault's folder and the second call: cases, and how the files stood after "
          "the clean start:")
    by_call = {}
    for r in second_results:
        number, kind, syscall = r["case"][:3]
        tally = by_call.setdefault((number, kind, syscall), {})
        key = r["final"] + (" (reported saved, then undone)" if r["undone"] else "")
        tally[key] = tally.get(key, 0) + 1
    for (number, kind, syscall), tally in sorted(by_call.items()):
        if set(tally) <= {"new", "old"} and len(tally) == 1:
            continue
        shown = ", ".join(f"{state} {count}" for state, count in sorted(tally.items()))
        print(f"  folder {number} {kind} {syscall}: {shown}")
    print("  (a folder and call not listed left every case wholly old, or wholly new)")

    print("\nWhat the start-ups under a second fault said, and how the files stood after the clean "
          "start:")
    print_sentences(harness, [(r["said"], r["final"]) for r in second_results])
    print("What the clean starts said:")
    print_sentences(harness, [(r["start_up_said"], r["final"]) for r in second_results])
    for r in two_results:
        print(f"\n{r['case']}: the runs said {r['said']}; after the clean start the files are "
              f"{r['final']}")
        for problem in r["problems"]:
            print(f"  - {problem}")


def report_failures(harness, failures):
    report = os.path.join(harness.work, "failures.txt")
    with open(report, "w") as file:
        for r in failures:
            file.write(f"{case_name(r['case'])}\n  reproduce: {r['reproduce']}\n"
                       f"  injected at: {r['injected']}\n  exit: {r['status']}\n"
                       f"  said: {r['said']}\n  start-up said: {r['start_up_said']}\n"
                       f"  kept in: {r['folder']}\n")
            for problem in r["problems"]:
                file.write(f"  - {problem}\n")
    print(f"\n{len(failures)} failed runs; each with its reproduction in {report}")


def print_examples(failures, count):
    for r in failures[:count]:
        print(f"  {case_name(r['case'])}: {r['problems'][0]}")


def main():
    parser = argparse.ArgumentParser(prog="save-faults.sh")
    parser.add_argument("binary")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--work")
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("--calls", default=DEFAULT_CALLS)
    parser.add_argument("--kill-calls", default=DEFAULT_KILL_CALLS)
    parser.add_argument("--only")
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--second", action="store_true")
    parser.add_argument("--second-errors", default=SECOND_ERRORS)
    args = parser.parse_args()
    second_errors = [error for error in args.second_errors.split(",") if error]
    harness = Harness(args)
    started = time.monotonic()

    harness.prepare()
    print(f"binary: {harness.binary}")
    print(f"work folder: {harness.work}")
    print("files the match under test changes: " + ", ".join(harness.changed))
    counts = ", ".join(f"{name} {len(found)}" for name, found in sorted(harness.save_calls.items()))
    print(f"save-folder calls of a clean run: {counts}")

    faults, kills = harness.plan()
    fault_results = harness.run_all("fault runs", faults, harness.fault_run)
    kill_results = harness.run_all("kill runs", kills, harness.kill_run)
    print_single_faults(harness, fault_results, kill_results)
    failures = [r for r in fault_results + kill_results if r["problems"]]
    if failures:
        print(f"\n{len(failures)} single-fault runs failed; the first of them:")
        print_examples(failures, 20)
    print(f"\nThe single faults took {time.monotonic() - started:.0f} s.")

    if harness.second:
        second_started = time.monotonic()
        second = SecondFaults(harness, second_errors)
        second_results = harness.run_all("double faults", second.plan(), second.run)
        two = TwoMatches(harness)
        two_results = [two.run(case) for case in two.cases()]
        print_second_faults(harness, second, second_results, two_results)
        second_failures = [r for r in second_results + two_results if r["problems"]]
        if second_failures:
            print(f"\n{len(second_failures)} double-fault cases failed; one of each kind of "
                  "failure:")
            kinds = {}
            for r in second_failures:
                kinds.setdefault(re.sub(r"\d+|Save/\S+", "#", r["problems"][0]), r)
            print_examples(list(kinds.values()), 30)
        failures += second_failures
        print(f"\nThe double faults took {time.monotonic() - second_started:.0f} s.")

    print(f"The whole run took {time.monotonic() - started:.0f} s with {harness.jobs} jobs.")
    if failures:
        report_failures(harness, failures)
        sys.exit(1)
    if not harness.keep:
        shutil.rmtree(harness.work, ignore_errors=True)
    if harness.second:
        print("\nEvery run, and every start-up after a second fault, left the files wholly old or "
              "wholly new; every sentence was true.")
    else:
        print("\nEvery run left the files wholly old or wholly new, and every sentence was true.")


main()
PYTHON
