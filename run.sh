#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -eu
cd "$(dirname "$(readlink -f "$0")")"
tools/need-packages.sh build
cmake --preset release --log-level=WARNING
cmake --build --preset release --target budge-up
exec build/budge-up
