#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the program's sources, not the tests and
# benchmarks, with the compile commands of a configured build. Usage: tools/clang_tidy.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
run-clang-tidy -quiet -p "$build" -j "$(nproc)" \
    "^$PWD/(app|model|report|results|runtime|screens|shell|tools)/"
