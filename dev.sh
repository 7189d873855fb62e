#!/usr/bin/env bash
# Set-up, build, start and test Frustik on Debian 12.
#   ./dev.sh start   install what is missing, build (Release) and start the program
#   ./dev.sh test    install what is missing, build, and run the whole test suite
#   ./dev.sh package build the Debian package build/release/frustik_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  libfmt-dev libsimpleini-dev libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6opengl6-dev libgl-dev libgl1-mesa-dri libcairo2-dev
  xvfb xauth xdotool imagemagick openbox x11-utils
  python3-ezdxf python3-pypdf qpdf poppler-utils librecad
  libocct-data-exchange-dev libocct-foundation-dev
  clang-14 libclang-rt-14-dev valgrind
  g++-mingw-w64-x86-64-posix emscripten libfast-float-dev
  dpkg-dev lintian appstream shared-mime-info desktop-file-utils man-db groff-base debootstrap
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

JOBS=$(nproc 2>/dev/null || echo 2)

build_release() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release -j "$JOBS"
}

build_sanitize() {
  # The core and its tests once more with AddressSanitizer and UBSan; the GUI is not rebuilt.
  cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFRUSTIK_SANITIZE=ON \
        -DFRUSTIK_GUI=OFF -DFRUSTIK_BENCH=OFF >/dev/null
  cmake --build build/sanitize -j "$JOBS"
}

build_cross() {
  # The core alone with the Windows (mingw-w64) and WebAssembly (Emscripten) compilers:
  # compiled, not linked or run, so that it keeps building away from Linux.
  local target
  for target in mingw-w64 emscripten; do
    cmake -S . -B "build/$target" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
          --toolchain "cmake/toolchains/$target.cmake" \
          -DFRUSTIK_GUI=OFF -DFRUSTIK_CLI=OFF -DFRUSTIK_TESTS=OFF -DFRUSTIK_BENCH=OFF >/dev/null
    cmake --build "build/$target" -j "$JOBS"
  done
}

build_fuzz() {
  # The libFuzzer targets with clang; the test run replays their corpora (seconds), it does
  # not fuzz. Long fuzzing: see fuzz/README.md.
  cmake --preset fuzz >/dev/null
  cmake --build build/fuzz -j "$JOBS"
}

case "${1:-}" in
  start)
    install_missing
    build_release
    if [ -x build/release/src/gui/frustik ]; then
      exec build/release/src/gui/frustik
    else
      exec build/release/src/cli/frustik-cli --help
    fi
    ;;
  test)
    install_missing
    build_release
    build_cross
    build_sanitize
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir build/sanitize --output-on-failure -j "$JOBS" -LE valgrind
    ctest --test-dir build/release --output-on-failure -j "$JOBS" -LE valgrind
    if command -v clang++-14 >/dev/null; then
      build_fuzz
      ctest --test-dir build/fuzz --output-on-failure -j "$JOBS"
    else
      echo "clang++-14 not found: the fuzz targets are not built and their corpora not replayed"
    fi
    ;;
  package)
    install_missing
    build_release
    (cd build/release && cpack -G DEB)
    ;;
  *)
    echo "usage: $0 start|test|package" >&2
    exit 2
    ;;
esac
