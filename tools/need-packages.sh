#!/bin/sh
# Installs those Debian packages of the named groups that are missing: build, test, art.
set -eu

packages=
for group in "$@"; do
    case $group in
    build)
        packages="$packages g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-image-dev
            libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev libpugixml-dev libsqlite3-dev
            libgl1-mesa-dri xdg-utils fonts-dejavu-core fonts-liberation fonts-mplus xfonts-base" ;;
    test)
        packages="$packages libgtest-dev libgmock-dev clang-format xvfb xauth xdotool sqlite3
            libx11-dev" ;;
    art)
        packages="$packages python3 librsvg2-bin pngquant fonts-mplus abcmidi fluidsynth
            musescore-general-soundfont-small sox lame" ;;
    *)
        echo "unknown group of packages: $group" >&2
        exit 2 ;;
    esac
done

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. You need your system's equivalents of:" $packages >&2
    exit 0
fi

missing=
for package in $packages; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
        missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
as_root=
[ "$(id -u)" -eq 0 ] || as_root=sudo
# One stale source fails the update, although the others may have all that we need.
$as_root apt-get update || true
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
