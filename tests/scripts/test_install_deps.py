"""The dependency check that every start of the run command goes through: one question to the
package database for all packages, and an install of exactly those it does not report installed."""

import os
import stat
import subprocess
import tempfile
import textwrap
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
INSTALL_DEPS = os.path.join(ROOT, "scripts", "install-deps")


def stub(folder, name, body):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("#!/usr/bin/env bash\n" + textwrap.dedent(body))
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class InstallDepsTest(unittest.TestCase):
    def run_with_database(self, not_installed=(), unknown=()):
        """Runs the script against a package database that reports every package installed but
        `not_installed` (half-installed) and `unknown` (never heard of); returns the arguments of
        each dpkg-query call and of each apt-get call."""
        with tempfile.TemporaryDirectory() as folder:
            log = os.path.join(folder, "calls")
            env = dict(os.environ, PATH=folder + os.pathsep + os.environ["PATH"], STUB_LOG=log,
                       NOT_INSTALLED=" ".join(not_installed), UNKNOWN=" ".join(unknown))
            # dpkg-query -W -f=FORMAT NAME...: a line per known package in the format's fields.
            stub(folder, "dpkg-query", r"""
                echo "dpkg-query $*" >> "$STUB_LOG"
                shift 2
                status=0
                for p in "$@"; do
                  if [[ " $UNKNOWN " == *" $p "* ]]; then
                    echo "dpkg-query: no packages found matching $p" >&2; status=1
                  elif [[ " $NOT_INSTALLED " == *" $p "* ]]; then
                    echo "$p install ok half-installed"
                  else
                    echo "$p install ok installed"
                  fi
                done
                exit $status
            """)
            stub(folder, "apt-get", 'echo "apt-get $*" >> "$STUB_LOG"\n')
            stub(folder, "sudo", '"$@"\n')
            stub(folder, "locale", 'echo C.utf8; echo de_DE.utf8\n')
            subprocess.run([INSTALL_DEPS], check=True, env=env, stdin=subprocess.DEVNULL)
            with open(log) as f:
                calls = f.read().splitlines()
        return ([c for c in calls if c.startswith("dpkg-query")], [c for c in calls if c.startswith("apt-get")])

    def test_everything_installed_asks_once_and_installs_nothing(self):
        queries, installs = self.run_with_database()
        self.assertEqual(len(queries), 1)
        self.assertIn("cmake", queries[0].split())
        self.assertIn("qt6-base-dev", queries[0].split())
        self.assertEqual(installs, [])

    def test_installs_exactly_what_is_not_installed(self):
        queries, installs = self.run_with_database(not_installed=["libgumbo-dev"], unknown=["cppzmq-dev", "xvfb"])
        self.assertEqual(len(queries), 1)
        self.assertEqual(installs[0], "apt-get update -qq")
        install = installs[1].split()
        self.assertEqual(install[:5], ["apt-get", "install", "-y", "-qq", "--no-install-recommends"])
        self.assertEqual(sorted(install[5:]), ["cppzmq-dev", "libgumbo-dev", "xvfb"])


if __name__ == "__main__":
    unittest.main()
