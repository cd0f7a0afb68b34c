# Sourced by the scripts: installs the Debian packages that are missing, or says how to.

require_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    apt-get install -y -qq "${missing[@]}" >/dev/null
}

# libarchive reads the downloads that addons come in (.zip, .rar, .7z).
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libgtest-dev libcli11-dev nlohmann-json3-dev librsvg2-bin libarchive-dev)
# The fuzz targets are built with clang and its sanitizer runtimes.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# The Debian package is made with dpkg-shlibdeps and judged by Debian's own tools.
PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils appstream lintian man-db)
# The core's tests are also built for Windows with MinGW, on GoogleTest's sources, and run under Wine.
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
               g++-mingw-w64-x86-64-posix googletest wine wine64)

# Builds into build/; a second run reuses what is there and rebuilds only what changed.
build_project() {
    local top="$1"
    shift
    cmake -S "$top" -B "$top/build" -G Ninja "$@" >/dev/null
    cmake --build "$top/build"
}
