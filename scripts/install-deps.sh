#!/usr/bin/env bash
# Installs what building and testing Quelto needs on Debian 12: the Debian packages that are missing,
# and the pinned typeface from the npm registry (package-lock.json, integrity checked by npm ci).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ make cmake ninja-build pkg-config juce-modules-source juce-tools fst-dev libgtest-dev
          libbenchmark-dev libasound2-dev libfreetype-dev libpng-dev libjpeg-dev zlib1g-dev libx11-dev
          libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev libxrender-dev fonts-dejavu-core
          xvfb xauth nodejs npm)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# nodejs/npm may come from elsewhere than Debian (nvm, a tarball): accept them when they are on PATH.
if command -v node >/dev/null && command -v npm >/dev/null; then
    filtered=()
    for p in "${missing[@]}"; do
        [[ "$p" == nodejs || "$p" == npm ]] || filtered+=("$p")
    done
    missing=("${filtered[@]}")
fi

if ((${#missing[@]})); then
    echo "Installing Debian packages: ${missing[*]}"
    sudo_cmd=()
    [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

font=node_modules/@expo-google-fonts/red-hat-display/500Medium/RedHatDisplay_500Medium.ttf
if [[ ! -f "$font" || package-lock.json -nt "$font" ]]; then
    npm ci --no-audit --no-fund --ignore-scripts
fi
