#!/usr/bin/env bash
# Sets up, builds and runs every test: the SaaS edition under AddressSanitizer
# and UndefinedBehaviorSanitizer, its tests shuffled, then the V14 edition in
# the declared order. Benchmarks are built, not run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# One compiler of a sanitized, optimised file takes up to about 1.5 GB: no
# more jobs than the free memory holds, so none is killed for want of it.
jobs=$(nproc)
avail_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
if [ "${avail_kb:-0}" -gt 0 ]; then
    by_memory=$(( avail_kb / 1572864 ))
    if [ "$by_memory" -lt 1 ]; then by_memory=1; fi
    if [ "$by_memory" -lt "$jobs" ]; then jobs=$by_memory; fi
fi
echo "building and testing with $jobs jobs"
export QT_QPA_PLATFORM=offscreen
# The leak checker's tracking of dynamic TLS crashes at exit in programs
# whose threads touch the TLS of libraries loaded later (GCC 12's runtime
# records a bogus range); leaks are still found without it.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# What the libraries below the app never free is named in lsan.supp, by
# function; anything else leaked is reported.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0

# A compiler cache, where the machine has one, makes a rebuild quick.
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

status=0
build build-test-saas -DTRELMO_EDITION=SaaS -DTRELMO_SANITIZERS=ON
# This pass runs each program's tests in a random order, so that a test that
# leans on what another left behind fails here; the seed repeats the order.
seed=${GTEST_RANDOM_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}
echo "SaaS tests in shuffled order: GTEST_RANDOM_SEED=$seed repeats it"
(cd build-test-saas && GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$seed ctest --output-on-failure -j "$jobs") || status=1

build build-test-v14 -DTRELMO_EDITION=V14 -DTRELMO_BENCHMARKS=OFF
(cd build-test-v14 && ctest --output-on-failure -j "$jobs") || status=1

exit $status
