#!/usr/bin/env bash
# Installs the Debian packages that vok needs when any is missing (as root), or prints the
# apt-get line to run. Sourced by the other scripts; `vok_ensure_packages` does the work.
VOK_PACKAGES=(
    build-essential cmake ninja-build pkg-config clang-format clang-tidy python3
    qt6-base-dev qt6-image-formats-plugins qt6-translations-l10n
    libsqlcipher-dev libsodium-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-nanum fonts-dejavu-core poppler-utils
    libxcb1-dev xvfb openbox xdotool
)

vok_ensure_packages() {
    local missing=()
    for p in "${VOK_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    else
        echo "Missing packages. Run as root:"
        echo "  apt-get install -y ${missing[*]}"
        return 1
    fi
}
