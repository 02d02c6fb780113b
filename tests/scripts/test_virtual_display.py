"""The virtual screen of scripts/run is reachable through VNC from this machine only."""

import os
import socket
import subprocess
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "virtual-display")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def listening_addresses(port):
    """The local addresses of every TCP socket listening on the port, from the kernel's table."""
    out = subprocess.run(["ss", "-ltnH", f"sport = :{port}"], check=True, capture_output=True, text=True).stdout
    return [line.split()[3].rsplit(":", 1)[0] for line in out.splitlines() if line.strip()]


class VirtualDisplayTest(unittest.TestCase):
    def test_the_vnc_server_listens_on_loopback_only(self):
        port = free_port()
        with tempfile.TemporaryDirectory() as state:
            subprocess.run([SCRIPT, "start", state, str(port)], check=True)
            try:
                with open(os.path.join(state, "display")) as f:
                    self.assertRegex(f.read().strip(), r"^:\d+$")
                addresses = listening_addresses(port)
                self.assertTrue(addresses, "something listens on the port")
                for address in addresses:
                    self.assertIn(address, ("127.0.0.1", "[::1]"))
                # Reachable on loopback: the server greets with its protocol version.
                with socket.create_connection(("127.0.0.1", port), timeout=10) as client:
                    self.assertTrue(client.recv(12).startswith(b"RFB "))
            finally:
                subprocess.run([SCRIPT, "stop", state], check=True)


if __name__ == "__main__":
    unittest.main()
