#!/usr/bin/env bash
# Sets up and starts vok. Usage: tools/run.sh [run-folder]   (default: ./run in the checkout)
# Installs the Debian packages that are missing (as root; otherwise prints the apt-get line),
# builds into build-run/, makes the run folder with db/ and bmp/ and the database password
# setting when they are missing, and starts vok there. Running it again keeps both.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
vok_ensure_packages

checkout=$PWD
run=$(realpath -m "${1:-run}")
build=build-run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOK_BUILD_TESTS=OFF -DVOK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel --target vok vok-setup

mkdir -p "$run"
[ -e "$run/bmp" ] || ln -s "$checkout/bmp" "$run/bmp"
"$build/tools/vok-setup" "$run"
cd "$run"
exec "$checkout/$build/app/vok"
