#!/usr/bin/env python3
"""Fails when a file includes a header of a library that its own library does not link.

The table below is the library graph of the build (each library with the libraries it links);
a header belongs to the library whose folder (or file stem) holds it. It must follow the
target_link_libraries lines of the CMakeLists.txt files: a change to one is a change to both.
Usage: tools/check_layers.py [top]
"""
import pathlib
import re
import sys

# library: (folders or file stems it is built from, libraries it links directly)
LIBRARIES = {
    # runtime/CMakeLists.txt
    "vok_decimal": (["runtime/decimal"], []),
    "vok_core": (["runtime/core", "runtime/db", "runtime/crypto"], ["vok_decimal"]),
    "vok_ui": (["runtime/app", "runtime/ui", "runtime/input"], ["vok_core"]),
    "vok_dw": (["runtime/dw"], ["vok_ui"]),
    # model/, settings/, results/, shell/, screens/, report/, tools/, app/ CMakeLists.txt
    "vok_model": (["model"], ["vok_decimal"]),
    "vok_settings": (["settings"], ["vok_core"]),
    "vok_results": (["results"], ["vok_dw", "vok_model"]),
    "vok_shell": (["shell"], ["vok_ui", "vok_settings"]),
    "vok_screens": (["screens"], ["vok_shell", "vok_results"]),
    "vok_report": (["report"], ["vok_shell", "vok_results"]),
    "vok-setup": (["tools"], ["vok_settings"]),
    "vok": (["app"], ["vok_shell", "vok_screens", "vok_report"]),
    # tools/virtual_display/CMakeLists.txt (plain C++ over libxcb)
    "vok_virtual_display": (["tools/virtual_display"], []),
    # tests/*/CMakeLists.txt: each folder with every library its tests link, and the test
    # folders whose fixture headers (header only, nothing to link) it uses
    "vok_test_run_folder": (["tests/support/test_run_folder"], ["vok_settings"]),
    "vok_test_support": (["tests/support"], ["vok_test_run_folder", "vok_dw"]),
    "vok_test_window_system": (["tests/support/window_system"], ["vok_virtual_display"]),
    "tests/decimal": (["tests/decimal"], ["vok_decimal"]),
    "tests/definitions": (["tests/definitions"], ["vok_screens", "vok_report"]),
    "tests/dw": (["tests/dw"], ["vok_dw"]),
    "tests/images": (["tests/images"], []),
    "tests/model": (["tests/model"], ["vok_model"]),
    "tests/report": (["tests/report"], ["vok_shell", "vok_screens", "vok_report",
                                        "vok_test_support", "vok_test_window_system", "tests/screens",
                                        "tests/model"]),
    "tests/runtime": (["tests/runtime"], ["vok_core", "vok_ui", "vok_test_run_folder",
                                          "vok_test_support", "vok_test_window_system"]),
    "tests/screens": (["tests/screens"], ["vok_shell", "vok_screens", "vok_report",
                                          "vok_test_support", "vok_test_window_system",
                                          "tests/shell", "tests/model"]),
    "tests/shell": (["tests/shell"], ["vok_shell", "vok_screens", "vok_report",
                                      "vok_test_support", "tests/runtime", "tests/tools"]),
    "tests/tools": (["tests/tools"], ["vok_test_run_folder"]),
    # bench/*/CMakeLists.txt (bench/support is headers only; the main of the widget benchmarks
    # needs the application object of the shell)
    "bench/support": (["bench/support"], []),
    "bench/qt_benchmark_main": (["bench/support/qt_benchmark_main"], ["vok_shell"]),
    "bench/dw": (["bench/dw"], ["vok_dw", "vok_shell", "vok_screens", "vok_report", "bench/support",
                                "bench/qt_benchmark_main"]),
    "bench/model": (["bench/model"], ["vok_model", "bench/support"]),
    "bench/report": (["bench/report"], ["vok_report", "vok_screens", "vok_shell",
                                        "bench/support", "bench/qt_benchmark_main"]),
    "bench/screens": (["bench/screens"], ["vok_shell", "vok_screens", "bench/support",
                                          "bench/qt_benchmark_main"]),
    "bench/startup": (["bench/startup"], ["vok_settings", "vok_virtual_display", "bench/support"]),
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def owner(path):
    best = None
    for lib, (folders, _) in LIBRARIES.items():
        for folder in folders:
            if path.startswith(folder + "/") or path.startswith(folder + "."):
                if best is None or len(folder) > len(best[1]):
                    best = (lib, folder)
    return best[0] if best else None


def reachable(lib):
    seen, todo = set(), [lib]
    while todo:
        current = todo.pop()
        if current not in seen:
            seen.add(current)
            todo.extend(LIBRARIES[current][1])
    return seen


def included_path(top, file, name):
    """The included file relative to top: beside the including file first, then from top."""
    beside = (file.parent / name).resolve()
    if beside.exists():
        try:
            return beside.relative_to(top).as_posix()
        except ValueError:
            return name
    return name


def files_of(top, lib):
    """The sources of lib, without those of a library that owns a longer path inside them."""
    for folder in LIBRARIES[lib][0]:
        base = top / folder
        if base.is_dir():
            candidates = sorted(p for p in base.rglob("*") if p.suffix in (".h", ".cpp"))
        else:
            candidates = [p for p in (base.with_suffix(".h"), base.with_suffix(".cpp"))
                          if p.exists()]
        for file in candidates:
            if owner(file.relative_to(top).as_posix()) == lib:
                yield file


def main():
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    faults = 0
    for lib in LIBRARIES:
        allowed = reachable(lib)
        for file in files_of(top, lib):
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = owner(included_path(top, file, match.group(1)))
                if target and target not in allowed:
                    print(f"{file.relative_to(top)}:{number}: includes {match.group(1)} of "
                          f"{target}, which {lib} does not link")
                    faults += 1
    if faults:
        sys.exit(1)
    print("layers: every include is of a linked library")


if __name__ == "__main__":
    main()
