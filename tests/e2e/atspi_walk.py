#!/usr/bin/env python3
"""Walks the running Vexlow through the accessibility bus, as a screen reader does.

On every sidebar screen, every object that offers an action must have a name; the employee list must
expose one row per employee, each with a "View" action that opens the employee's detail page. The names
and roles of the employee list and of the dashboard are written to the dump file.

Usage: atspi_walk.py <dump file> <database file>
"""
import sqlite3
import sys
import time

import pyatspi

APP_NAME = "vexlow"
# The tree below a list is read row by row; deeper than this is a loop.
MAX_DEPTH = 40


DUMPED = []
DUMP_PATH = None


def fail(message):
    if DUMP_PATH:
        with open(DUMP_PATH, "w", encoding="utf-8") as out:
            out.write("\n".join(DUMPED) + "\n")
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, probe, seconds=20, otherwise=None):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.25)
    fail("timed out waiting for " + what + ((": " + str(otherwise())) if otherwise else ""))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and (app.name or "").lower() == APP_NAME:
            return app
    return None


def children(node):
    try:
        return [child for child in node if child is not None]
    except Exception:  # an object gone while it was read
        return []


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth=0):
    """The showing objects under `node` (itself first), with their depth."""
    yield node, depth
    if depth >= MAX_DEPTH:
        return
    for child in children(node):
        if showing(child):
            yield from walk(child, depth + 1)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def role(node):
    return node.getRoleName()


def find(root, predicate):
    for node, _ in walk(root):
        if predicate(node):
            return node
    return None


def press(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            action.doAction(i)
            return
    fail("'%s' has no action '%s' (it has %s)" % (node.name, name, actions(node)))


def unnamed_actionables(root, screen):
    problems = []
    for node, _ in walk(root):
        names = [name for name in actions(node) if name]
        if names and not (node.name or "").strip():
            parent = node.parent
            problems.append("%s: %s with %s, in %s '%s'" % (screen, role(node), names, role(parent) if parent else "-",
                                                        parent.name if parent else ""))
    return problems


def dump(root, title):
    lines = ["== " + title]
    for node, depth in walk(root):
        if node.name or actions(node):
            acts = [name for name in actions(node) if name]
            lines.append("%s%s \"%s\"%s" % ("  " * depth, role(node), node.name,
                                             (" [" + ", ".join(acts) + "]") if acts else ""))
    return lines


def employees_of(database, company):
    """How many employees the company on show has, read from the database file itself."""
    connection = sqlite3.connect(database)
    try:
        return connection.execute(
            "SELECT COUNT(DISTINCT r.employee_id) FROM employment_records r JOIN companies c ON c.id = r.company_id"
            " WHERE c.name = ?", (company,)).fetchone()[0]
    finally:
        connection.close()


def sidebar_entries(window):
    """The sidebar's entries: the push buttons whose names the navigation table gives."""
    # Companies opens a page over the whole window, so it comes last.
    wanted = ["Dashboard", "Employees", "Subcontractors", "Projects", "Quick Calculator", "Reports", "Companies"]
    entries = {}
    for node, _ in walk(window):
        if node.name in wanted and "Press" in actions(node) and node.name not in entries:
            entries[node.name] = node
    missing = [name for name in wanted if name not in entries]
    if missing:
        fail("sidebar entries not found: %s" % missing)
    return [entries[name] for name in wanted]


def main():
    global DUMP_PATH
    DUMP_PATH, database = sys.argv[1], sys.argv[2]
    dumped = DUMPED
    app = wait_for("the application on the accessibility bus", application)
    window = wait_for("the main window", lambda: next(
        (child for child in children(app) if showing(child)), None),
        seconds=10, otherwise=lambda: [(role(c), c.name, showing(c)) for c in children(app)])
    wait_for("the sidebar", lambda: find(window, lambda node: node.name == "Employees" and "Press" in actions(node)))

    company = find(window, lambda node: role(node) == "combo box").name
    expected_employees = employees_of(database, company)
    problems = []
    for entry in sidebar_entries(window):
        screen = entry.name
        press(entry, "Press")
        time.sleep(1.5)  # the screen loads its data
        problems += unnamed_actionables(window, screen)
        if screen == "Dashboard":
            dumped += dump(window, "Dashboard")
        if screen == "Employees":
            table = wait_for("the employee table", lambda: find(window, lambda node: role(node) == "table"))
            dumped += dump(table, "Employee list")
            rows = [child for child in children(table) if role(child) == "table row"]
            if not rows:
                fail("the employee table has no row objects: %s" % [(role(c), c.name) for c in children(table)][:8])
            if len(rows) != expected_employees:
                fail("the employee list shows %d row objects, expected %d" % (len(rows), expected_employees))
            viewless = [row.name for row in rows if "View" not in actions(row)]
            if viewless:
                fail("rows without a View action: %s" % viewless)
            first_name = rows[0].name.split(", ")[0]
            press(rows[0], "View")
            wait_for("the detail page of " + first_name, lambda: find(
                window, lambda node: node.name == "Back" and "Press" in actions(node)))
            problems += unnamed_actionables(window, "Employee detail")
            press(find(window, lambda node: node.name == "Back" and "Press" in actions(node)), "Press")
            wait_for("the employee list again", lambda: find(window, lambda node: role(node) == "table"))

    with open(DUMP_PATH, "w", encoding="utf-8") as out:
        out.write("\n".join(dumped) + "\n")
    if problems:
        fail("objects with an action but no name:\n  " + "\n  ".join(problems))
    print("AT-SPI walk passed: every sidebar screen, %d employee rows of %s" % (expected_employees, company))


if __name__ == "__main__":
    main()
