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
#                        [--only CALL] [--quick] ZORBEL_HEADLESS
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
# python3; takes under a minute with two jobs.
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
DEFAULT_CALLS = "open,stat,read,write,close,fsync,getdents,mkdir,link,rename,unlink"
DEFAULT_KILL_CALLS = "rename,link,unlink,fsync"
ERRORS = ["EIO", "ENOSPC", "EACCES", "EROFS"]
TODAY = "03/05/2024"
TIMEOUT = 30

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
# Players whose profiles only the rank records read: one that cannot be read is left out of them,
# which the end notice says, and the notice is not visible from outside.
LOOKERS_ON = ("Zed", "Cy")
START_UP_ONLY = "# the start-up alone: it settles what a broken save left behind\n"


def match_script(name1, name2, counters):
    return (
        f"new 2 {name1} {name2} 1 on\n"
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
        self.base = os.path.join(self.work, "base")
        self.script = self.write("match-under-test.zs", match_script(*MATCH_UNDER_TEST))
        self.start_up = self.write("start-up-only.zs", START_UP_ONLY)
        self.counter = 0
        self.lock = threading.Lock()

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
        traced = sorted({name for family in FAMILIES.values() for name in family})
        status, err = self.run(clean, self.script,
                               strace=["-o", log, "-y", "-e", "trace=" + ",".join(traced)])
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
        self.save_calls = self.count_save_calls(log, os.path.join(clean, "Save"))

    @staticmethod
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

    def fresh_copy(self, label):
        with self.lock:
            self.counter += 1
            number = self.counter
        folder = os.path.join(self.work, "runs", f"{number:05d}-{label}")
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(self.base, folder, symlinks=True)
        return folder

    def plan(self):
        def ordinals(syscall):
            found = self.save_calls.get(syscall, [])
            return found[::3] if self.quick else found

        faults, kills = [], []
        for family in self.calls:
            for syscall in FAMILIES[family]:
                if self.only and syscall != self.only:
                    continue
                for n in ordinals(syscall):
                    for error in ERRORS:
                        for mode in ("once", "from"):
                            faults.append((syscall, n, error, mode))
        for family in self.kill_calls:
            for syscall in FAMILIES[family]:
                if self.only and syscall != self.only:
                    continue
                for n in ordinals(syscall):
                    kills.append((syscall, n))
        return faults, kills

    def injected_run(self, label, syscall, inject):
        folder = self.fresh_copy(label)
        log = folder + ".strace"
        trace = ",".join(sorted({syscall, "write"}))
        status, _ = self.run(folder, self.script, strace=[
            "-o", log, "-y", "-s", "65535", "-e", "signal=none", "-e", "trace=" + trace,
            "-e", "inject=" + inject])
        with open(log, errors="replace") as file:
            return folder, status, file.read()

    def fault_run(self, case):
        syscall, n, error, mode = case
        when = f"{n}+" if mode == "from" else f"{n}"
        label = f"{syscall}-{error}-{when.replace('+', 'on')}"
        inject = f"{syscall}:error={error}:when={when}"
        folder, status, log_text = self.injected_run(label, syscall, inject)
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
                folder, status, log_text = self.injected_run(label, syscall, inject)
        injected = [line for line in log_text.splitlines() if "(INJECTED)" in line]
        reproduce = (f"cp -a {self.base} DIR && strace -y -e inject={inject} {self.binary} "
                     f"--save DIR --today {TODAY} {self.script}")
        said = said_in(log_text)
        return self.judge(case, folder, status, said, injected, reproduce, killed=False)

    def kill_run(self, case):
        syscall, n = case
        label = f"{syscall}-SIGKILL-{n}"
        folder = self.fresh_copy(label)
        log = folder + ".strace"
        inject = f"{syscall}:signal=SIGKILL:when={n}"
        status, err = self.run(folder, self.script, strace=[
            "-o", log, "-y", "-e", "signal=none", "-e", "trace=" + syscall, "-e", "inject=" + inject])
        with open(log, errors="replace") as file:
            lines = file.read().splitlines()
        # The call the kill stopped is the last one logged, and it never returned.
        calls = [line for line in lines if not line.startswith("+++")]
        injected = calls[-1:] if status == -9 and calls and calls[-1].endswith("= ?") else []
        reproduce = (f"cp -a {self.base} DIR && strace -y -e inject={inject} {self.binary} "
                     f"--save DIR --today {TODAY} {self.script}")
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

    def run_all(self, kind, cases, work):
        results = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=self.jobs) as pool:
            for finding in pool.map(work, cases):
                results.append(finding)
                if len(results) % 200 == 0:
                    print(f"  {kind}: {len(results)}/{len(cases)}", file=sys.stderr, flush=True)
        return results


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
    harness = Harness(parser.parse_args())

    harness.prepare()
    print(f"binary: {harness.binary}")
    print(f"work folder: {harness.work}")
    print("files the match under test changes: " + ", ".join(harness.changed))
    counts = ", ".join(f"{name} {len(found)}" for name, found in sorted(harness.save_calls.items()))
    print(f"save-folder calls of a clean run: {counts}")

    faults, kills = harness.plan()
    fault_results = harness.run_all("fault runs", faults, harness.fault_run)
    kill_results = harness.run_all("kill runs", kills, harness.kill_run)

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

    sentences = {}
    for r in fault_results:
        key = re.sub(r"^line \d+: ", "", r["said"]) or "(nothing)"
        key = re.sub(r"(player-name-)[A-Za-z0-9]{6}", r"\1XXXXXX", key)
        key = re.sub(re.escape(harness.work) + r"/runs/[^/]+/", "RUN/", key)
        sentences.setdefault(key, {}).setdefault(r["after_run"], 0)
        sentences[key][r["after_run"]] += 1
    print("\nWhat the fault runs said, and how the files stood after them:")
    for sentence, states in sorted(sentences.items(), key=lambda item: -sum(item[1].values())):
        shown = ", ".join(f"{state} {count}" for state, count in sorted(states.items()))
        print(f"  [{shown}] {sentence}")

    failures = [r for r in fault_results + kill_results if r["problems"]]
    if failures:
        report = os.path.join(harness.work, "failures.txt")
        with open(report, "w") as file:
            for r in failures:
                file.write(f"{r['case']}\n  reproduce: {r['reproduce']}\n"
                           f"  injected at: {r['injected']}\n  exit: {r['status']}\n"
                           f"  said: {r['said']}\n  start-up said: {r['start_up_said']}\n"
                           f"  kept in: {r['folder']}\n")
                for problem in r["problems"]:
                    file.write(f"  - {problem}\n")
        print(f"\n{len(failures)} failed runs; each with its reproduction in {report}")
        for r in failures[:20]:
            print(f"  {r['case']}: {r['problems'][0]}")
        sys.exit(1)
    if not harness.keep:
        shutil.rmtree(harness.work, ignore_errors=True)
    print("\nEvery run left the files wholly old or wholly new, and every sentence was true.")


main()
PYTHON
