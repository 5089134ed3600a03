"""Paints each species of art/parrots/species.tsv on the drawing of its body, and lists the
collection with its names. art/parrots/README.md explains the tables and the data- attributes.
"""

import plistlib
from xml.etree import ElementTree

from paths import ART, ASSETS
from tables import table

PARROTS = ART / "parrots"
STANCES = {"square": "up", "width": "up", "width_L": "up",
           "big": "down", "height": "down", "L": "down",
           "height_L": "mid", "L_up": "mid", "cross": "mid"}

ElementTree.register_namespace("", "http://www.w3.org/2000/svg")


def load(drawing):
    """The drawing, with the <defs> of the files that it borrows from copied in."""
    svg = ElementTree.parse(PARROTS / f"{drawing}.svg").getroot()
    borrowed = set()
    for use in svg.iterfind(".//{*}use"):
        file, _, name = use.get("href").partition("#")
        use.set("href", "#" + name)
        borrowed.add(file)
    for file in sorted(borrowed - {""}):
        svg.append(ElementTree.parse(PARROTS / file).find("{*}defs"))
    return svg


def dress(element, traits):
    """Shows, hides, paints and moves the element as its data- attributes say."""
    def matches(attribute):
        return [word for word in element.get(attribute, "").split() if word in traits]

    if parts := matches("data-paint"):
        element.attrib.update(color=traits[parts[0]], display="inline")
    if "data-only" in element.attrib:
        element.set("display", "inline" if matches("data-only") else "none")
    if matches("data-not"):
        element.set("display", "none")
    for attribute, move in list(element.items()):
        if attribute.removeprefix("data-move-") in traits:
            element.set("transform", f"{element.get('transform', '')} {move}".strip())


def draw(drawing, frame, plumage):
    svg = load(drawing)
    traits = dict(word.partition("=")[::2] for word in [frame.removesuffix("m"), *plumage.split()])
    for element in svg.iter():
        dress(element, traits)
    if frame.endswith("m"):
        svg.find("{*}g[@id='bird']").set("transform", f"matrix(-1 0 0 1 {svg.get('width')} 0)")
    return ElementTree.tostring(svg, encoding="unicode")


def picture(species, frame):
    return f"pic_bird_{species['body']}_{species['letter']}{frame}.png"


def drawings():
    all_species = table(PARROTS / "species.tsv")
    for species in all_species:
        for frame in species["frames"].split():
            yield picture(species, frame), draw(species["body"], frame, species["plumage"])
    pemu = next(species for species in all_species if species["body"] == "player")
    for pose in table(PARROTS / "pemu.tsv"):
        yield pose["picture"], draw(pose["drawing"], pose["frame"], pemu["plumage"])


def collection():
    listed = [species for species in table(PARROTS / "species.tsv") if species["number"]]
    return sorted(listed, key=lambda species: int(species["number"]))


def name_key(species):
    return "parrot" + species["number"].zfill(2)


def collection_list():
    return plistlib.dumps([{"getParrot": picture(species, species["portrait"]),
                            "height": STANCES[species["body"]],
                            "name": name_key(species),
                            "type": int(species["code"])} for species in collection()])


def strings(language):
    texts = {row["key"]: row[language] for row in table(ART / "texts.tsv")}
    texts.update((name_key(species), species[language]) for species in collection())
    return "".join(f'"{key}" = "{text}";\n' for key, text in texts.items()).encode()


def outputs():
    return [(ASSETS / "data" / "newParrotGetList.plist", collection_list),
            (ASSETS / "en.lproj" / "Localizable.strings", lambda: strings("en")),
            (ASSETS / "ja.lproj" / "Localizable.strings", lambda: strings("ja"))]
