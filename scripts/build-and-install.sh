#!/usr/bin/env bash
# Installs what is missing, builds the release plug-ins (VST3 and VST2) and installs them for this user:
# ~/.vst3/Quelto.vst3 and ~/.vst/Quelto.so.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build_dir=build/release
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELTO_LTO=ON -DQUELTO_TESTS=OFF
cmake --build "$build_dir" --target Quelto_VST3 Quelto_VST

artefacts="$build_dir/plugin/Quelto_artefacts/Release"
mkdir -p "$HOME/.vst3" "$HOME/.vst"
rm -rf "$HOME/.vst3/Quelto.vst3"
cp -R "$artefacts/VST3/Quelto.vst3" "$HOME/.vst3/"
# The typeface compiled into the plug-in travels with its licence.
mkdir -p "$HOME/.vst3/Quelto.vst3/Contents/Resources"
cp node_modules/@expo-google-fonts/red-hat-display/LICENSE_FONT \
   "$HOME/.vst3/Quelto.vst3/Contents/Resources/RedHatDisplay-OFL.txt"
cp "$artefacts/VST/Quelto.so" "$HOME/.vst/Quelto.so"

echo "Installed $HOME/.vst3/Quelto.vst3 and $HOME/.vst/Quelto.so"
