#!/usr/bin/env python3
"""Prints which source folder includes which, and any cycle among them.

Every `#include "..."` in src/ counts as an edge from the folder of the
including file to the folder of the included one (the first part of the
path below src/). The folders are listed bottom first when there is no
cycle; a cycle is printed with the includes that close it, and the script
then exits with status 1, so it can guard a build or a review.

    python3 scripts/include-graph.py [--files] [SRC_DIR]

--files also lists, for every edge, the files that make it.
"""

import argparse
import collections
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path, src):
    return path.relative_to(src).parts[0]


def include_edges(src):
    """{(from_folder, to_folder): [(file, included path), ...]} and the folder set."""
    edges = collections.defaultdict(list)
    folders = set()
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        here = folder_of(path, src)
        folders.add(here)
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            beside = path.parent / name
            if beside.is_file():
                target = folder_of(beside.resolve(), src.resolve())
            elif (src / name).is_file():
                target = folder_of(src / name, src)
            else:
                continue  # a generated header (version.h) or a system one
            if target != here:
                edges[(here, target)].append((str(path.relative_to(src)), name))
    return edges, folders


def strongly_connected(folders, edges):
    """Tarjan's components, each as a sorted list, in the order they close."""
    succ = collections.defaultdict(set)
    for a, b in edges:
        succ[a].add(b)
    index, low, on_stack, stack, out = {}, {}, set(), [], []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(succ[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                comp.append(w)
                if w == v:
                    break
            out.append(sorted(comp))

    for v in sorted(folders):
        if v not in index:
            visit(v)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("src", nargs="?", default=str(pathlib.Path(__file__).resolve().parent.parent / "src"))
    parser.add_argument("--files", action="store_true", help="list the files behind every edge")
    args = parser.parse_args()
    src = pathlib.Path(args.src)
    edges, folders = include_edges(src)

    print("folder includes (number of include lines):")
    for folder in sorted(folders):
        targets = sorted((b, len(v)) for (a, b), v in edges.items() if a == folder)
        listed = ", ".join(f"{b} ({n})" for b, n in targets) or "-"
        print(f"  {folder:12} -> {listed}")
        if args.files:
            for b, _ in targets:
                for file, name in edges[(folder, b)]:
                    print(f"      {file}: {name}")

    # Components come out of Tarjan's walk dependencies first, so when every
    # component is a single folder this is already a bottom-up order.
    comps = strongly_connected(folders, edges)
    cycles = [c for c in comps if len(c) > 1]
    if not cycles:
        print("no cycle; bottom first: " + " ".join(c[0] for c in comps))
        return 0
    for comp in cycles:
        print(f"cycle among {len(comp)} folders: {' '.join(comp)}")
        members = set(comp)
        for (a, b), v in sorted(edges.items()):
            if a in members and b in members:
                print(f"    {a} -> {b}: {v[0][0]} includes {v[0][1]}" + (f" (+{len(v) - 1})" if len(v) > 1 else ""))
    return 1


if __name__ == "__main__":
    sys.exit(main())
