#!/usr/bin/env bash
# Set-up, build, start and test Frustik on Debian 12.
#   ./dev.sh start   install what is missing, build (Release) and start the program
#   ./dev.sh test    install what is missing, build, and run the whole test suite
#   ./dev.sh quick   build (Release) and run the unit tests only: no Xvfb, packaging or valgrind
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

# Every build folder is a preset of CMakePresets.json: configure, build and test by its name.
build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$JOBS"
}

run_tests() {
  ctest --preset "$1" -j "$JOBS"
}

have_clang() {
  command -v clang++-14 >/dev/null && return 0
  echo "clang++-14 not found: the fuzz targets are not built and their corpora not replayed"
  return 1
}

build_cross() {
  # The core alone with the Windows (mingw-w64) and WebAssembly (Emscripten) compilers:
  # compiled, not linked or run, so that it keeps building away from Linux.
  build mingw-w64
  build emscripten
}

case "${1:-}" in
  start)
    install_missing
    build release
    if [ -x build/release/src/gui/frustik ]; then
      exec build/release/src/gui/frustik
    else
      exec build/release/src/cli/frustik-cli --help
    fi
    ;;
  test)
    install_missing
    build release
    build_cross
    # The core and its tests once more with AddressSanitizer and UBSan; the GUI is not rebuilt.
    build sanitize
    run_tests sanitize
    run_tests release
    # The libFuzzer targets with clang; the run replays their corpora (seconds), it does not
    # fuzz. Long fuzzing: see fuzz/README.md.
    if have_clang; then
      build fuzz
      run_tests fuzz
    fi
    ;;
  quick)
    build release
    run_tests quick
    ;;
  package)
    install_missing
    build release
    (cd build/release && cpack -G DEB)
    ;;
  *)
    echo "usage: $0 start|test|quick|package" >&2
    exit 2
    ;;
esac
