#!/bin/sh
# Installs what is missing, checks the formatting, and builds and runs the tests under the
# sanitizers. Arguments go to CTest: ./test.sh -R Drag
set -eu
cd "$(dirname "$0")"
tools/need-packages.sh build test
find src tests tools bench \( -name '*.h' -o -name '*.cpp' \) -exec clang-format --dry-run --Werror {} +
cmake --preset test --log-level=WARNING
cmake --build --preset test
ctest --preset test --parallel "$(nproc)" "$@"
