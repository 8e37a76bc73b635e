#!/usr/bin/python3
"""Keeps the source folders layered: a source may include headers of its own layer and of
the layers below it, never of a layer above.

The layers, bottom up: platform, kernel, settings, display, io, shell, items. A ui/ folder
belongs to the layer of the folder it is in (io/ui is io). Files directly in the source
folder (main.cpp) stand above every layer.

    check_layers.py SOURCE_DIR   lists every upward include; exit status 1 when there is one
    check_layers.py --self-test  checks the check on a small tree of its own
"""

import os
import re
import sys
import tempfile

LAYERS = ["platform", "kernel", "settings", "display", "io", "shell", "items"]
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def layer_of(relative_path):
    """The layer index of a path relative to the source folder, None when it is in none."""
    parts = relative_path.replace("\\", "/").split("/")
    if len(parts) < 2:
        return None
    return LAYERS.index(parts[0]) if parts[0] in LAYERS else None


def upward_includes(source_dir):
    """(file, line number, included path) of every include of a higher layer."""
    found = []
    for folder, dirs, files in os.walk(source_dir):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, source_dir).replace(os.sep, "/")
            own = layer_of(relative)
            if own is None:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    included = m.group(1)
                    if ".." in included.split("/"):
                        # a relative path around the layer folders: resolve it from here
                        target = os.path.normpath(os.path.join(os.path.dirname(relative), included))
                        included = target.replace(os.sep, "/")
                    other = layer_of(included)
                    if other is not None and other > own:
                        found.append((relative, number, m.group(1)))
    return found


def check(source_dir):
    found = upward_includes(source_dir)
    for relative, number, included in found:
        print(f"{relative}:{number}: includes {included}, a header of a higher layer "
              f"(layers bottom up: {' < '.join(LAYERS)})")
    if not found:
        print(f"no upward includes under {source_dir}")
    return 1 if found else 0


def self_test():
    tree = {
        "main.cpp": '#include "items/a/ui/W.h"\n',
        "platform/P.h": '#include <string>\n#include "platform/ui/Q.h"\n',
        "platform/ui/Q.cpp": '#include "platform/P.h"\n#include <QWidget>\n',
        "kernel/K.cpp": '#include "platform/P.h"\n#include "kernel/K.h"\n',
        "io/ui/D.cpp": '#include "io/X.h"\n#include "display/ui/V.h"\n',
        "items/a/ui/W.cpp": '#include "items/b/B.h"\n#include "shell/ui/S.h"\n',
        # upward, each once
        "platform/ui/Bad.cpp": '#include "platform/P.h"\n\n  #  include "io/X.h"\n',
        "kernel/Bad.h": '#include <settings/Messages.h>\n',
        "settings/ui/Bad.cpp": '#include "display/ui/V.h"\n',
        "shell/Bad.cpp": '// a comment\n#include "items/a/ui/W.h"\n',
        "display/Bad.cpp": '#include "../io/X.h"\n',
    }
    expected = [
        ("display/Bad.cpp", 1, "../io/X.h"),
        ("kernel/Bad.h", 1, "settings/Messages.h"),
        ("platform/ui/Bad.cpp", 3, "io/X.h"),
        ("settings/ui/Bad.cpp", 1, "display/ui/V.h"),
        ("shell/Bad.cpp", 2, "items/a/ui/W.h"),
    ]
    with tempfile.TemporaryDirectory() as root:
        for relative, text in tree.items():
            path = os.path.join(root, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        found = sorted(upward_includes(root))
    if found != expected:
        print("self-test failed:\n  found    %s\n  expected %s" % (found, expected))
        return 1
    print("self-test passed")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "--self-test":
        sys.exit(self_test())
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(check(sys.argv[1]))
