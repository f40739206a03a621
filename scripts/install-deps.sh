#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need; with --fuzz, also
# clang's fuzzing runtime for `make fuzz`, and python3 for its seed maker.
# Idempotent: does nothing (not even `apt-get update`) when all are present.
set -euo pipefail

# clang: CI's compiler; lld: the linker, when present; qt6-l10n-tools: lrelease for the translations;
# qt6-translations-l10n: Qt's own texts (its dialogs) in the interface language; ffmpeg: ffprobe
# for the export tests; fonts-dejavu-core: also the fonts of the quality-control PDF;
# poppler-utils: the tests that read it; gnome-keyring and dbus: the key store tests; mkvtoolnix:
# Matroska as mkvmerge writes it (its own rounding of block times and timestamp scales) for the media tests.
packages=(
    cmake ninja-build g++ clang pkg-config ccache lld make
    qt6-base-dev qt6-l10n-tools qt6-translations-l10n qt6-image-formats-plugins qt6-svg-dev
    libgl-dev libqt6opengl6-dev libmpv-dev
    libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev ffmpeg
    libicu-dev nlohmann-json3-dev libpugixml-dev zlib1g-dev libcurl4-openssl-dev
    libsecret-1-dev gnome-keyring dbus
    libhunspell-dev hunspell-fr hunspell-en-us hunspell-de-de hunspell-es hunspell-ar
    libfontconfig-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra fonts-noto-cjk
    libgtest-dev libgmock-dev libbenchmark-dev
    poppler-utils mkvtoolnix
    libsimdjson-dev libdeflate-dev
)
if [ "${1:-}" = "--fuzz" ]; then
    packages+=(libclang-rt-14-dev python3)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ "${#missing[@]}" -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
