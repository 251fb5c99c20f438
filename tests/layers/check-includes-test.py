#!/usr/bin/env python3
"""The include checker (scripts/check-includes) on small trees made here, so
it is known to find what it must and nothing else."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes")


def run_checker(files, rules):
    """Writes the files (path -> text) and the rules into a fresh tree and
    checks it: (exit status, lines on stdout, stderr)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(textwrap.dedent(text))
        rules_file = os.path.join(root, "rules.txt")
        with open(rules_file, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(rules))
        done = subprocess.run([sys.executable, CHECKER, "--root", root, rules_file],
                              capture_output=True, text=True, timeout=60)
        return done.returncode, sorted(done.stdout.splitlines()), done.stderr


LAYERED = {
    "Engine/Core/Event.h": '#pragma once\n#include <vector>\n',
    "Engine/Core/Event.cpp": '#include "Engine/Core/Event.h"\n',
    "Game/Board.h": '#pragma once\n#include "Engine/Core/Event.h"\n',
    "Tools/Solver.h": '#include "Game/Board.h"\n',
}


class ForbiddenIncludes(unittest.TestCase):
    RULES = "forbid Engine -> Game Tools\n"

    def test_a_layered_tree_passes(self):
        status, out, err = run_checker(LAYERED, self.RULES)
        self.assertEqual((status, out), (0, []), err)

    def test_every_way_of_reaching_up_is_one_line(self):
        files = dict(LAYERED)
        files["Engine/Core/Event.cpp"] = """\
            #include "Engine/Core/Event.h"
            // #include "Game/Board.h" (a comment is not an include)
            /* #include "Game/Board.h"
               #include "Tools/Solver.h" */
            #include "Game/Board.h"
            #  include <Tools/Solver.h>
            """
        files["Engine/Core/Sneaky.h"] = '#pragma once\n#include "../../Game/Board.h"\n'
        files["Engine/Render/Missing.h"] = '#include "Game/NotThere.h"\n'
        status, out, _ = run_checker(files, self.RULES)
        self.assertEqual(status, 1)
        self.assertEqual(out, [
            "Engine/Core/Event.cpp:5: includes Game/Board.h (Engine must not include Game)",
            "Engine/Core/Event.cpp:6: includes Tools/Solver.h (Engine must not include Tools)",
            "Engine/Core/Sneaky.h:2: includes ../../Game/Board.h (Engine must not include Game)",
            "Engine/Render/Missing.h:1: includes Game/NotThere.h (Engine must not include Game)",
        ])

    def test_a_header_beside_the_file_is_not_the_one_from_the_root(self):
        # Engine/Game/Names.h is the engine's own, even when written "Game/Names.h".
        files = dict(LAYERED)
        files["Engine/Game/Names.h"] = "#pragma once\n"
        files["Engine/Root.h"] = '#include "Game/Names.h"\n'
        status, out, err = run_checker(files, self.RULES)
        self.assertEqual((status, out), (0, []), err)


class IncludeCycles(unittest.TestCase):
    RULES = "no-cycle Game/Core Game/Board Game/Screens Game/Tools\n"
    FILES = {
        "Game/Core/Flow.h": '#include "Game/Board/Board.h"\n',
        "Game/Board/Board.h": '#include <string>\n',
        "Game/Board/Board.cpp": '#include "Game/Board/Board.h"\n#include "Game/Screens/Hud.h"\n',
        "Game/Screens/Hud.h": '#pragma once\n',
        "Game/Screens/Hud.cpp": '#include "Game/Screens/Hud.h"\n\n#include "Game/Core/Flow.h"\n',
        # Reaches into the circle but is not part of it.
        "Game/Tools/Cheats.h": '#include "Game/Core/Flow.h"\n',
    }

    def test_a_circle_through_three_folders_names_each_include_of_it(self):
        status, out, _ = run_checker(self.FILES, self.RULES)
        self.assertEqual(status, 1)
        self.assertEqual(out, [
            "Game/Board/Board.cpp:2: includes Game/Screens/Hud.h"
            " (include cycle Game/Board -> Game/Screens -> Game/Core -> Game/Board)",
            "Game/Core/Flow.h:1: includes Game/Board/Board.h"
            " (include cycle Game/Core -> Game/Board -> Game/Screens -> Game/Core)",
            "Game/Screens/Hud.cpp:3: includes Game/Core/Flow.h"
            " (include cycle Game/Screens -> Game/Core -> Game/Board -> Game/Screens)",
        ])

    def test_folders_that_only_reach_down_pass(self):
        files = dict(self.FILES)
        files["Game/Screens/Hud.cpp"] = '#include "Game/Screens/Hud.h"\n'
        status, out, err = run_checker(files, self.RULES)
        self.assertEqual((status, out), (0, []), err)

    def test_a_folder_inside_another_counts_on_its_own(self):
        # Game/Core/Events is listed apart, so Core including it and it
        # including Core is a circle, while Core's own files are not.
        files = {
            "Game/Core/Flow.h": '#include "Game/Core/Events/Won.h"\n#include "Game/Core/Rules.h"\n',
            "Game/Core/Rules.h": '#pragma once\n',
            "Game/Core/Events/Won.h": '#include "Game/Core/Rules.h"\n',
        }
        status, out, _ = run_checker(files, "no-cycle Game/Core Game/Core/Events\n")
        self.assertEqual(status, 1)
        self.assertEqual(out, [
            "Game/Core/Events/Won.h:1: includes Game/Core/Rules.h"
            " (include cycle Game/Core/Events -> Game/Core -> Game/Core/Events)",
            "Game/Core/Flow.h:1: includes Game/Core/Events/Won.h"
            " (include cycle Game/Core -> Game/Core/Events -> Game/Core)",
        ])


class BrokenRules(unittest.TestCase):
    # A rule that names nothing must fail, or a typo would pass every tree.
    CASES = [
        ("a folder that is not there", "forbid Engine -> Gmae\n", "no folder Gmae"),
        ("a folder without sources", "no-cycle Game Empty\n", "Empty holds no source file"),
        ("an unknown rule", "allow Engine -> Game\n", "unknown rule 'allow'"),
        ("a rule without its arrow", "forbid Engine Game\n", "expected 'forbid FROM -> TO"),
        ("no rule at all", "# nothing yet\n", "holds no rule"),
    ]

    def test_each_is_an_error_not_a_pass(self):
        files = dict(LAYERED)
        files["Empty/README"] = "no sources here\n"
        for name, rules, message in self.CASES:
            with self.subTest(name):
                status, out, err = run_checker(files, rules)
                self.assertEqual(status, 2)
                self.assertEqual(out, [])
                self.assertIn(message, err)


if __name__ == "__main__":
    unittest.main()
