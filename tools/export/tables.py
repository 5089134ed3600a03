"""The tab-separated tables that stand beside the drawings and scores."""

import csv


def table(path):
    """The rows, each a dictionary by the headings of the first line."""
    return list(csv.DictReader(path.read_text(encoding="utf-8").splitlines(), delimiter="\t"))
