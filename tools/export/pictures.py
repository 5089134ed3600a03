"""Turns the SVG drawings into PNG pictures.

NAME.svg in any folder of art/pictures/ becomes NAME.png. With a NAME.tsv beside it, it is a
template instead: each row of that table makes the picture in its "picture" column, with
${column} replaced by the row's values. A drawing shows another picture of the game through an
<image> that points into assets/pictures/; that picture is redrawn from its own source, so it stays
sharp when enlarged and the order of export does not matter.
"""

import base64
import functools
import re
import string
import subprocess

import parrots
from paths import ART, ASSETS
from tables import table

LINKED_PICTURE = re.compile(r'href="[./]*assets/pictures/([^"]+)"')
LINKED_ZOOM = 3
PNGQUANT_QUALITY_TOO_LOW = 99


def drawings():
    for path in sorted((ART / "pictures").rglob("*.svg")):
        svg = path.read_text(encoding="utf-8")
        rows = path.with_suffix(".tsv")
        if not rows.exists():
            yield path.stem + ".png", svg
            continue
        for row in table(rows):
            yield row["picture"], string.Template(svg).substitute(row)


@functools.cache
def sources():
    return dict((*drawings(), *parrots.drawings()))


@functools.cache
def linked(name):
    return 'href="data:image/png;base64,%s"' % base64.b64encode(render(name, LINKED_ZOOM)).decode()


def render(name, zoom=1):
    svg = LINKED_PICTURE.sub(lambda link: linked(link[1]), sources()[name])
    return subprocess.run(["rsvg-convert", "--unlimited", "--zoom", str(zoom)], input=svg.encode(),
                          stdout=subprocess.PIPE, check=True).stdout


def export(name):
    """The picture with a palette where that looks as good, else in full colour."""
    png = render(name)
    small = subprocess.run(["pngquant", "--quality", "80-100", "--strip", "-"], input=png,
                           stdout=subprocess.PIPE, env={"OMP_NUM_THREADS": "1"})
    if small.returncode == PNGQUANT_QUALITY_TOO_LOW:
        return png
    small.check_returncode()
    return small.stdout


def outputs():
    return [(ASSETS / "pictures" / name, functools.partial(export, name)) for name in sources()]
