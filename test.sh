#!/bin/sh
# Installs what is missing, checks the formatting, and builds and runs the tests under the
# sanitizers. Arguments go to CTest: ./test.sh -R Drag
set -eu
cd "$(dirname "$(readlink -f "$0")")"
tools/need-packages.sh build test

# Each version of clang-format lays out some lines in its own way.
format_version=14
if clang-format --version 2>/dev/null | grep -q "version $format_version\."; then
    find src tests tools bench \( -name '*.h' -o -name '*.cpp' \) -exec clang-format --dry-run --Werror {} +
else
    echo "The formatting check was skipped: it needs clang-format $format_version."
fi

cmake --preset test --log-level=WARNING
cmake --build --preset test
ctest --preset test --parallel "$(nproc)" "$@"
