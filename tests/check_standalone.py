#!/usr/bin/python3
"""Checks that every source compiles on its own, not only inside a unity batch.

A build that compiles sources in batches (CMake's unity build) lets a source lean on the
includes of the sources before it in its batch: it builds there and fails in a build that
compiles it alone. This check takes the build's own compile command of each batch and runs
it on every source of the batch alone, with -fsyntax-only. It also fails on a source of the
given folders that the build compiles neither alone nor in a batch, so that none escapes.

    check_standalone.py BUILD_DIR SOURCE_DIR FOLDER...  checks the build's sources; FOLDER
        names the folders below SOURCE_DIR whose every .cpp must be compiled (tests/fuzz, the
        fuzz build's own, is left out); exit status 1 on any finding
    check_standalone.py --self-test  checks the check on a small build of its own
"""

import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

BATCH = re.compile(r"[/\\]Unity[/\\]unity_\d+_cxx\.cxx$")
BATCH_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
LAUNCHERS = {"ccache", "sccache", "distcc"}
# Folders below SOURCE_DIR whose sources another build compiles.
OTHER_BUILDS = ("tests/fuzz/",)


def batch_sources(batch_path):
    """The sources a unity batch file includes, in order."""
    with open(batch_path, encoding="utf-8", errors="replace") as f:
        return [m.group(1) for m in map(BATCH_INCLUDE.match, f) if m]


def alone_command(command, batch, source):
    """The batch's compile command turned into a syntax check of the source alone."""
    args = shlex.split(command)
    while args and os.path.basename(args[0]) in LAUNCHERS:
        args.pop(0)
    out = []
    skip = 0
    for a in args:
        if skip:
            skip -= 1
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = 1
            continue
        if a in ("-c", "-MD", "-MMD") or a == batch:
            continue
        out.append(a)
    # Warnings are the real build's to report; this check is about errors only.
    return out + ["-fsyntax-only", "-w", source]


def jobs_for(build_dir):
    """(source, command, directory) of every source compiled in a batch, and the set of all
    sources the build compiles, alone or in a batch."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    jobs, compiled = [], set()
    for e in entries:
        path = os.path.normpath(os.path.join(e["directory"], e["file"]))
        command = e.get("command") or " ".join(shlex.quote(a) for a in e["arguments"])
        if BATCH.search(path):
            for source in batch_sources(path):
                source = os.path.normpath(os.path.join(os.path.dirname(path), source))
                compiled.add(source)
                jobs.append((source, alone_command(command, e["file"], source), e["directory"]))
        else:
            compiled.add(path)
    return jobs, compiled


def uncompiled(source_dir, folders, compiled):
    """The .cpp files of the folders that the build compiles neither alone nor in a batch."""
    missing = []
    for folder in folders:
        for root, dirs, files in os.walk(os.path.join(source_dir, folder)):
            dirs.sort()
            for name in sorted(files):
                path = os.path.normpath(os.path.join(root, name))
                relative = os.path.relpath(path, source_dir).replace(os.sep, "/")
                if name.endswith(".cpp") and path not in compiled and not relative.startswith(OTHER_BUILDS):
                    missing.append(relative)
    return missing


def check(build_dir, source_dir, folders, jobs=None):
    """Prints every finding; returns how many there were."""
    source_dir = os.path.abspath(source_dir)
    work, compiled = jobs_for(build_dir)

    def run(job):
        source, args, directory = job
        r = subprocess.run(args, cwd=directory, capture_output=True, text=True)
        return source, r.returncode, r.stdout + r.stderr

    findings = 0
    with ThreadPoolExecutor(jobs or os.cpu_count() or 2) as pool:
        for source, code, output in pool.map(run, work):
            if code != 0:
                findings += 1
                lines = output.splitlines()
                print(f"{os.path.relpath(source, source_dir)} does not compile on its own:")
                print("\n".join("    " + l for l in lines[:25]))
                if len(lines) > 25:
                    print(f"    ... {len(lines) - 25} more lines")
    for relative in uncompiled(source_dir, folders, compiled):
        findings += 1
        print(f"{relative} is compiled by no target of this build")
    if findings == 0:
        print(f"{len(work)} sources of unity batches compile on their own; every source of "
              f"{', '.join(folders)} is compiled")
    return findings


def self_test():
    """A batch of two sources where the second needs the first's include must give one
    finding, a source outside the build another; mended, none."""
    compiler = os.environ.get("CXX", "c++")
    with tempfile.TemporaryDirectory() as top:
        src, build = os.path.join(top, "src"), os.path.join(top, "build")
        batch_dir = os.path.join(build, "t.dir", "Unity")
        os.makedirs(src)
        os.makedirs(batch_dir)
        files = {
            "a.cpp": "#include <string>\nstd::string A() { return \"a\"; }\n",
            "b.cpp": "std::string B() { return \"b\"; }\n",  # leans on a.cpp's <string>
            "c.cpp": "int C() { return 3; }\n",
            "lost.cpp": "int Lost() { return 4; }\n",
        }
        for name, text in files.items():
            with open(os.path.join(src, name), "w") as f:
                f.write(text)
        batch = os.path.join(batch_dir, "unity_0_cxx.cxx")
        with open(batch, "w") as f:
            f.write("/* generated */\n" + "".join(f'#include "{src}/{n}"\n' for n in ("a.cpp", "b.cpp")))
        entries = [
            {"directory": build, "file": batch,
             "command": f"{compiler} -std=c++20 -o t.dir/Unity/unity_0_cxx.cxx.o -c {batch}"},
            {"directory": build, "file": os.path.join(src, "c.cpp"),
             "command": f"{compiler} -std=c++20 -o t.dir/c.cpp.o -c {os.path.join(src, 'c.cpp')}"},
        ]
        with open(os.path.join(build, "compile_commands.json"), "w") as f:
            json.dump(entries, f)

        def expect(wanted, what):
            print(f"-- {what}")
            got = check(build, top, ["src"], jobs=2)
            if got != wanted:
                print(f"self-test failed: {what}: {got} findings, {wanted} expected")
                return False
            return True

        ok = expect(2, "b.cpp leans on its batch, lost.cpp is built by nothing")
        with open(os.path.join(src, "b.cpp"), "w") as f:
            f.write("#include <string>\n" + files["b.cpp"])
        os.remove(os.path.join(src, "lost.cpp"))
        ok = expect(0, "mended") and ok
        return ok


def main(argv):
    if argv[1:] == ["--self-test"]:
        return 0 if self_test() else 1
    if len(argv) < 4:
        print(__doc__)
        return 2
    return 1 if check(argv[1], argv[2], argv[3:]) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
