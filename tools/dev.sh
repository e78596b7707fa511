#!/usr/bin/env bash
# Sets up a Debian 12 machine for Numbix, builds it, and then runs the app or the tests.
#   bash tools/dev.sh run [app options]   build and start the app
#   bash tools/dev.sh test                build and run the whole test suite, then build it again
#                                         with AddressSanitizer and UBSan and run it there too
#   bash tools/dev.sh fuzz [seconds]      fuzz the loading of the saved data (clang's libFuzzer)
set -euo pipefail

cd "$(dirname "$0")/.."
packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl-dev
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-sil-andika
          desktop-file-utils appstream lintian dpkg-dev file poppler-utils)

install_missing() {
    local missing=()
    packages+=("$@")
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIR [cmake options]
build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > /dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

# Any sanitizer report fails the test that made it; leaks are checked too, except inside the
# system libraries listed in the suppressions files.
sanitizer_env() {
    export ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:suppressions=$PWD/tests/asan.supp
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
}

mode=${1:-}
shift || true
case "$mode" in
    run)
        install_missing
        build build
        exec ./build/app/numbix "$@"
        ;;
    test)
        install_missing
        build build
        ctest --test-dir build --output-on-failure --parallel "$(nproc)"
        build build-asan -DNUMBIX_SANITIZE=ON
        sanitizer_env
        ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
        ;;
    fuzz)
        install_missing clang libclang-rt-14-dev
        CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBIX_FUZZ=ON > /dev/null
        cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_dados
        sanitizer_env
        mkdir -p build-fuzz/found
        # New inputs go to build-fuzz/found; a failing one is written as build-fuzz/crash-*:
        # fix its cause and add it to tests/fuzz/corpus, whose regression test runs in CI.
        ./build-fuzz/tests/fuzz/fuzz_dados -max_total_time="${1:-60}" -max_len=4096 -dict=tests/fuzz/dados.dict \
            -artifact_prefix=build-fuzz/ build-fuzz/found tests/fuzz/corpus
        ;;
    *)
        echo "usage: bash tools/dev.sh run [app options] | test | fuzz [seconds]" >&2
        exit 2
        ;;
esac
