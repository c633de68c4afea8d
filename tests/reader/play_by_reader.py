"""Plays a whole match of the real game through the accessibility tree alone, as a screen reader
user would: starts it through New Game's named controls, presses the board's named buttons by
their actions, reads the clock and the score panels from their texts, and checks the final score
it heard against the score the game kept in its high-score table.

Runs on the session bus and the screen it is given (see reader-match.sh); every wait is bounded.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

MATCH_SECONDS = 900  # four one-minute quarters take eight minutes or so of real time
STEP = 0.05


class Failure(Exception):
    pass


def wait_for(what, find, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(STEP)
    raise Failure(f"gave up waiting for {what}")


def descendants(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for index in range(node.childCount):
        yield from descendants(node.getChildAtIndex(index), depth + 1)


def named(root, name, role=None):
    for node in descendants(root):
        if node.name.strip() == name and (role is None or node.getRole() == role):
            return node
    return None


def has(node, state):
    return node.getState().contains(state)


def usable(node):
    return has(node, pyatspi.STATE_SENSITIVE) and has(node, pyatspi.STATE_VISIBLE)


def act(node, action="Press"):
    actions = node.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index).lower() == action.lower():
            actions.doAction(index)
            return
    names = [actions.getName(index) for index in range(actions.nActions)]
    raise Failure(f"{node.name!r} has no {action} action, only {names}")


def game_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "Zorbel":
            return application
    return None


def start_match(application):
    """File > New, two players Ann and Bob, one-minute quarters, the timer off, Start."""
    file_menu = wait_for("the File menu", lambda: named(application, "File", pyatspi.ROLE_MENU_ITEM))
    act(file_menu, "ShowMenu")
    new_entry = wait_for("File > New", lambda: next(
        (node for node in descendants(application)
         if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name.startswith("New")), None))
    act(new_entry, "Press")
    two_players = wait_for("New Game's 2 players box",
                           lambda: named(application, "2 players", pyatspi.ROLE_CHECK_BOX))
    dialog = two_players.parent
    if not has(two_players, pyatspi.STATE_CHECKED):
        act(two_players, "Toggle")
        wait_for("2 players ticked", lambda: has(two_players, pyatspi.STATE_CHECKED), 5)
    for line, text in (("Player 1", "Ann"), ("Player 2", "Bob"), ("Minutes a quarter", "1 minute")):
        field = named(dialog, line, pyatspi.ROLE_TEXT)
        if field is None:
            raise Failure(f"New Game has no line named {line!r}")
        field.queryEditableText().setTextContents(text)
    timer_off = named(dialog, "Timer off", pyatspi.ROLE_CHECK_BOX)
    if not has(timer_off, pyatspi.STATE_CHECKED):
        act(timer_off, "Toggle")
        wait_for("timer off ticked", lambda: has(timer_off, pyatspi.STATE_CHECKED), 5)
    act(named(dialog, "Start", pyatspi.ROLE_PUSH_BUTTON), "Press")


def board_parts(application):
    """The board's push buttons by name, and its texts."""
    board = wait_for("the board", lambda: named(application, "Board", pyatspi.ROLE_PANEL))
    children = [board.getChildAtIndex(index) for index in range(board.childCount)]
    buttons = {node.name: node for node in children if node.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    texts = [node for node in children if node.getRole() == pyatspi.ROLE_LABEL]
    return buttons, texts


def text_starting(texts, pattern):
    for node in texts:
        if re.match(pattern, node.name):
            return node
    raise Failure(f"no board text like {pattern!r} among {[node.name for node in texts]}")


def play(buttons, texts):
    clock = text_starting(texts, r"\d+:\d\d, ")
    ball = text_starting(texts, r"ball ")
    deadline = time.monotonic() + MATCH_SECONDS
    kicks = 0
    while "match over" not in clock.name:
        if time.monotonic() > deadline:
            raise Failure(f"the match did not end in time; the clock reads {clock.name!r}")
        if usable(buttons["Centre bounce"]):
            act(buttons["Centre bounce"])
        elif usable(buttons["Roll"]):
            act(buttons["Roll"])
        elif usable(buttons["Kick"]):
            # Ann, player 1, attacks the left goal; Bob the right.
            towards_goal = "Pad 1 left" if "Ann's possession" in ball.name else "Pad 1 right"
            for name in (towards_goal, "Pad 2 up", "Swap", "Kick"):
                if usable(buttons[name]):
                    act(buttons[name])
            kicks += 1
        time.sleep(STEP)
    return kicks


def heard_points(texts, player):
    panel = text_starting(texts, player + ": ")
    points = re.search(r"(\d+) points?;", panel.name)
    if not points:
        raise Failure(f"no points in {panel.name!r}")
    return int(points.group(1))


def kept_points(save_folder, player):
    """The player's score in the high-score table the game saved at the match's end."""
    table = os.path.join(save_folder, "Save", "Game", "High")
    lines = wait_for("the high-score table", lambda: os.path.exists(table) and open(
        table, encoding="utf-8", errors="replace").read().splitlines(), 10)
    for index, line in enumerate(lines):
        if line.strip() == player and index + 1 < len(lines):
            return int(lines[index + 1].strip())
    raise Failure(f"{player} is not in the high-score table: {lines[:12]}")


def main():
    game = sys.argv[1]
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1")
    process = subprocess.Popen([game], env=environment)
    try:
        application = wait_for("the game on the accessibility bus", game_application, 60)
        start_match(application)
        buttons, texts = board_parts(application)
        # A refused start leaves the bounce unavailable: say so now, not when the match's time
        # is up.
        wait_for("New Game to start the match", lambda: usable(buttons["Centre bounce"]), 15)
        kicks = play(buttons, texts)
        save_folder = os.path.dirname(game)
        for player in ("Ann", "Bob"):
            heard, kept = heard_points(texts, player), kept_points(save_folder, player)
            if heard != kept:
                raise Failure(f"{player}: heard {heard} points, the game kept {kept}")
        print(f"a whole match by the accessibility tree: {kicks} kicks, Ann "
              f"{heard_points(texts, 'Ann')}, Bob {heard_points(texts, 'Bob')}")
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
