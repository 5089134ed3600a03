"""Where the sources and the exported files live."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
ASSETS = ROOT / "assets"
