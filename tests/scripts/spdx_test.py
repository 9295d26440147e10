# SPDX-License-Identifier: MIT
"""Runs scripts/spdx on trees written to a temporary folder: where the
licence line goes in each kind of file, which files it leaves alone, that a
second run changes nothing, what --check lists and how it exits, and which
files of a git work tree or a plain folder it looks at.

usage: spdx_test.py PATH_TO_SCRIPTS_SPDX"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

SPDX = os.path.abspath(sys.argv.pop(1))
LINE = "SPDX-License-Identifier: MIT"

# name, text before, text after (None: left as it is)
CASES = [
    ("app/Main.cpp", "// The program.\nint main() {}\n",
     f"// {LINE}\n// The program.\nint main() {{}}\n"),
    ("app/Main.h", "#pragma once\n", f"// {LINE}\n#pragma once\n"),
    ("app/Config.h.in", "#define X @X@\n", f"// {LINE}\n#define X @X@\n"),
    ("app/Windows.cpp", "// Lines end CR LF.\r\nint x;\r\n",
     f"// {LINE}\r\n// Lines end CR LF.\r\nint x;\r\n"),
    ("CMakeLists.txt", "project(X)\n", f"# {LINE}\nproject(X)\n"),
    ("tests/Check.cmake", "message(hi)\n", f"# {LINE}\nmessage(hi)\n"),
    ("tools/plain.py", '"""Doc."""\n', f'# {LINE}\n"""Doc."""\n'),
    ("tools/run.py", '#!/usr/bin/env python3\n"""Doc."""\n',
     f'#!/usr/bin/env python3\n# {LINE}\n"""Doc."""\n'),
    ("tools/coded.py", "#!/usr/bin/python3\n# -*- coding: latin-1 -*-\nx = 1\n",
     f"#!/usr/bin/python3\n# -*- coding: latin-1 -*-\n# {LINE}\nx = 1\n"),
    ("tools/coded_first.py", "# vim: set fileencoding=utf-8 :\nx = 1\n",
     f"# vim: set fileencoding=utf-8 :\n# {LINE}\nx = 1\n"),
    ("scripts/build", "#!/usr/bin/env bash\nset -e\n", f"#!/usr/bin/env bash\n# {LINE}\nset -e\n"),
    ("scripts/bare", "#!/bin/sh", f"#!/bin/sh\n# {LINE}\n"),
    ("docs/tool.1", '.TH TOOL 1\n', f'.\\" {LINE}\n.TH TOOL 1\n'),
    ("docs/game.6", '.TH GAME 6\n', f'.\\" {LINE}\n.TH GAME 6\n'),
    ("app/Empty.cpp", "", f"// {LINE}\n"),
    # Already carries a line (any licence), or is not a source file.
    ("app/Done.cpp", f"// {LINE}\nint x;\n", None),
    ("scripts/done", f"#!/bin/sh\n# {LINE}\n", None),
    ("app/Other.cpp", "// Copyright someone\n// SPDX-License-Identifier: BSD-2-Clause\n", None),
    ("README.md", "# A title\n", None),
    ("tests/puzzle.txt", "   2   2\n..\n..\n", None),
    ("app/entry.desktop.in", "[Desktop Entry]\n", None),
    ("app/picture.png", b"\x89PNG\r\n\x1a\n\x00\x00", None),
]


def write(root, name, content):
    path = os.path.join(root, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(content.encode() if isinstance(content, str) else content)


def read(root, name):
    with open(os.path.join(root, name), "rb") as f:
        return f.read()


class SpdxTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.root = self.dir.name
        for name, before, _ in CASES:
            write(self.root, name, before)
        os.chmod(os.path.join(self.root, "scripts/build"), 0o755)

    def run_spdx(self, *args, script=SPDX):
        return subprocess.run([script, *args], cwd=self.root, capture_output=True, text=True,
                              timeout=60)

    def lacking(self):
        return sorted(name for name, _, after in CASES if after is not None)

    def test_each_kind_gets_the_line_in_its_place(self):
        result = self.run_spdx(".")
        self.assertEqual(result.returncode, 0, result.stderr)
        for name, before, after in CASES:
            with self.subTest(name):
                expected = before if after is None else after
                self.assertEqual(read(self.root, name),
                                 expected.encode() if isinstance(expected, str) else expected)
        self.assertTrue(os.stat(os.path.join(self.root, "scripts/build")).st_mode & stat.S_IXUSR,
                        "a script stays executable")

    def test_a_second_run_changes_nothing(self):
        self.run_spdx(".")
        first = {name: read(self.root, name) for name, _, _ in CASES}
        result = self.run_spdx(".")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "")
        self.assertEqual({name: read(self.root, name) for name, _, _ in CASES}, first)

    def test_check_lists_what_lacks_the_line_and_changes_nothing(self):
        result = self.run_spdx("--check", ".")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(sorted(os.path.relpath(p, ".") for p in result.stdout.splitlines()),
                         self.lacking())
        self.assertIn(LINE, result.stderr)
        for name, before, _ in CASES:
            with self.subTest(name):
                self.assertEqual(read(self.root, name),
                                 before.encode() if isinstance(before, str) else before)
        self.run_spdx(".")
        result = self.run_spdx("--check", ".")
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_paths_limit_the_run(self):
        result = self.run_spdx("app/Main.cpp", "scripts")
        self.assertEqual(result.returncode, 0, result.stderr)
        changed = {name for name, before, _ in CASES
                   if read(self.root, name) != (before.encode() if isinstance(before, str)
                                                else before)}
        self.assertEqual(changed, {"app/Main.cpp", "scripts/build", "scripts/bare"})
        self.assertEqual(self.run_spdx("--check", "nowhere").returncode, 2)

    def whole_tree(self):
        """The script copied into the tree's scripts folder, run on the
        whole tree; the files --check names."""
        script = os.path.join(self.root, "scripts", "spdx")
        shutil.copy(SPDX, script)
        write(self.root, "build-x/CMakeCache.txt", "")
        write(self.root, "build-x/app/moc_Main.cpp", "int y;\n")
        write(self.root, ".hidden/tool.py", "x = 1\n")
        result = self.run_spdx("--check", script=script)
        self.assertEqual(result.returncode, 1)
        return sorted(result.stdout.splitlines())

    def test_a_plain_folder_skips_build_and_dot_folders(self):
        self.assertEqual(self.whole_tree(), self.lacking())

    def test_a_git_tree_takes_tracked_and_untracked_files_but_not_ignored_ones(self):
        git = ["git", "-C", self.root]
        subprocess.run([*git, "init", "-q"], check=True)
        write(self.root, ".gitignore", "/build-x/\n/tools/coded.py\n")
        subprocess.run([*git, "add", "app", "CMakeLists.txt"], check=True)
        # The hidden folder is not ignored: git lists it, so it counts.
        expected = sorted([n for n in self.lacking() if n != "tools/coded.py"]
                          + [".hidden/tool.py"])
        self.assertEqual(self.whole_tree(), expected)


if __name__ == "__main__":
    unittest.main(verbosity=1)
