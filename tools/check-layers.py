#!/usr/bin/env python3
# Checks the include order of src/: the platform's folders include only their own folder
# and those below it (base < drawing < controls < listbox), and never the program's
# subsystems. Prints each offending include and exits 1 when there is one.
import pathlib
import re
import sys

PLATFORM_ORDER = ["base", "drawing", "controls", "listbox"]
SUBSYSTEMS = ["app", "table", "calc", "diagrams", "toolbar", "splitter"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def allowed(folder, target):
    """Whether a file under src/<folder> may include the project header <target>."""
    parts = target.split("/")
    if parts[0] in SUBSYSTEMS:
        return folder[0] != "platform"
    if parts[0] != "platform" or len(parts) != 3 or parts[1] not in PLATFORM_ORDER:
        return False  # every platform header lives in one of the four folders
    if folder[0] != "platform":
        return True
    return PLATFORM_ORDER.index(parts[1]) <= PLATFORM_ORDER.index(folder[1])


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(src).parts[:-1]
        if folder[:1] == ("platform",) and (len(folder) != 2 or folder[1] not in PLATFORM_ORDER):
            faults.append(f"{path}: platform files belong in one of {PLATFORM_ORDER}")
            continue
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if not allowed(folder or ("main",), target):
                faults.append(f"{path}: includes {target}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
