"""The run command's virtual screen: reachable through VNC from this machine only, and the
application's window on it scaled to fit the screen's height."""

import os
import re
import socket
import subprocess
import tempfile
import time
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
VIRTUAL_DISPLAY = os.path.join(ROOT, "scripts", "virtual-display")
WINDOW_SCALE = os.path.join(ROOT, "scripts", "window-scale")
APP = os.environ.get("PBM_APP_BINARY", "")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def listening_addresses(port):
    """The local addresses of every TCP socket listening on the port, from the kernel's table."""
    out = subprocess.run(["ss", "-ltnH", f"sport = :{port}"], check=True, capture_output=True, text=True).stdout
    return [line.split()[3].rsplit(":", 1)[0] for line in out.splitlines() if line.strip()]


class VirtualScreen:
    """A virtual screen of the given size for the time of a `with` block."""

    def __init__(self, size="1280x1080"):
        self.size = size
        self.port = free_port()
        self.state = tempfile.TemporaryDirectory()

    def __enter__(self):
        subprocess.run([VIRTUAL_DISPLAY, "start", self.state.name, str(self.port), self.size], check=True)
        with open(os.path.join(self.state.name, "display")) as f:
            self.display = f.read().strip()
        return self

    def __exit__(self, *exc):
        subprocess.run([VIRTUAL_DISPLAY, "stop", self.state.name], check=True)
        self.state.cleanup()

    def env(self, **extra):
        env = dict(os.environ, DISPLAY=self.display, **extra)
        env.pop("WAYLAND_DISPLAY", None)
        return env


class VirtualDisplayTest(unittest.TestCase):
    def test_the_vnc_server_listens_on_loopback_only(self):
        with VirtualScreen() as screen:
            self.assertRegex(screen.display, r"^:\d+$")
            addresses = listening_addresses(screen.port)
            self.assertTrue(addresses, "something listens on the port")
            for address in addresses:
                self.assertIn(address, ("127.0.0.1", "[::1]"))
            # Reachable on loopback: the server greets with its protocol version.
            with socket.create_connection(("127.0.0.1", screen.port), timeout=10) as client:
                self.assertTrue(client.recv(12).startswith(b"RFB "))

    def test_the_window_scale_is_the_largest_that_fits_the_screens_height(self):
        for size, expected in (("1920x1080", "1.25"), ("1280x1700", "2"), ("2560x1440", "1.75"), ("1024x700", "1")):
            with self.subTest(size=size), VirtualScreen(size) as screen:
                out = subprocess.run([WINDOW_SCALE], env=screen.env(), check=True, capture_output=True, text=True)
                self.assertEqual(out.stdout.strip(), expected)
        out = subprocess.run([WINDOW_SCALE], env={"PATH": os.environ["PATH"]}, check=True, capture_output=True, text=True)
        self.assertEqual(out.stdout.strip(), "1", "no display to ask")

    @unittest.skipUnless(os.access(APP, os.X_OK), "PBM_APP_BINARY names no built application")
    def test_the_application_window_takes_the_scale_it_is_given(self):
        for scale, expected in (("1.25", (469, 1015)), ("2", (750, 1624)), ("none", (375, 812))):
            with self.subTest(scale=scale), VirtualScreen("1920x1700") as screen, tempfile.TemporaryDirectory() as home:
                env = screen.env(
                    QT_QPA_PLATFORM="xcb",
                    XDG_CONFIG_HOME=os.path.join(home, "config"),
                    XDG_DATA_HOME=os.path.join(home, "data"),
                    XDG_CACHE_HOME=os.path.join(home, "cache"),
                    ASAN_OPTIONS="detect_leaks=0",
                )
                env.pop("QT_SCALE_FACTOR", None)
                if scale != "none":
                    env["PBM_WINDOW_SCALE"] = scale
                app = subprocess.Popen([APP], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    self.assertEqual(self.window_size(screen), expected)
                finally:
                    app.terminate()
                    app.wait(timeout=30)

    @staticmethod
    def window_size(screen, deadline=60):
        """The size of the application's top-level window once it is mapped."""
        end = time.monotonic() + deadline
        while time.monotonic() < end:
            tree = subprocess.run(["xwininfo", "-root", "-children"], env=screen.env(), capture_output=True, text=True).stdout
            for match in re.finditer(r"^\s+0x[0-9a-f]+ .*: \(.*\)\s+(\d+)x(\d+)\+", tree, re.M):
                width, height = int(match.group(1)), int(match.group(2))
                if width >= 300 and height >= 600:
                    return (width, height)
            time.sleep(0.2)
        return None


if __name__ == "__main__":
    unittest.main()
