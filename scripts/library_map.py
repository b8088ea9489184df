"""The map of the libraries the configure step writes (BUILD/LibraryMap.txt, see
vitalune_write_library_map in cmake/Vitalune.cmake), as scripts/architecture-table and
scripts/check-layers read it."""

import pathlib


def read_map(build):
    """Each target by name: its kind, its source files and what it links."""
    targets = {}
    for line in (pathlib.Path(build) / "LibraryMap.txt").read_text().splitlines():
        if line.strip():
            name, kind, sources, links = (line.split("\t") + ["", "", ""])[:4]
            targets[name] = {"kind": kind, "sources": [s for s in sources.split(";") if s],
                             "links": [l for l in links.split(";") if l]}
    return targets


def reaches(targets, program):
    """Each target by name: itself and every target of the map its links reach. Exits naming the
    circle where targets link round one."""
    reached = {}

    def below(name, path=()):
        if name in path:
            circle = path[path.index(name):] + (name,)
            raise SystemExit(f"{program}: libraries link round a circle: " + " -> ".join(circle))
        if name not in reached:
            found = {name}
            for link in targets[name]["links"]:
                if link in targets:
                    found |= below(link, path + (name,))
            reached[name] = found
        return reached[name]

    for name in targets:
        below(name)
    return reached
