#!/bin/sh
# Builds the benchmark and runs it on a virtual display, with software OpenGL.
set -eu
cd "$(dirname "$0")/.."
tools/need-packages.sh build test
cmake --preset release -DBUDGE_BENCH=ON --log-level=WARNING
cmake --build --preset release --target budge-bench
XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
xvfb-run --auto-servernum --server-args='-screen 0 800x1300x24 -noreset' build/budge-bench "$XDG_DATA_HOME"
