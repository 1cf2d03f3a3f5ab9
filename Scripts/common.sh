# Shared by the project's scripts. Source it from the project's root.

packages=(
    g++ cmake ninja-build ccache mold pkg-config clang-format openssl python3
    qt6-base-dev qt6-svg-dev qt6-webengine-dev qt6-qpa-plugins fonts-inter
    libcpp-httplib-dev nlohmann-json3-dev libssl-dev zlib1g-dev libjpeg-dev libgif-dev libpng-dev libbrotli-dev libzstd-dev libgtest-dev libgmock-dev
)

jobs=${JOBS:-$(nproc)}

# Progress goes to standard error: standard output belongs to the program that a script starts.
say() { printf '==> %s\n' "$*" >&2; }

# Installs those of the named Debian packages that are missing.
install_missing() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

build_folder() { [[ $1 == default ]] && echo build || echo "build-$1"; }

# build PRESET [TARGET...]
build() {
    local preset=$1 folder
    folder=$(build_folder "$preset")
    shift
    say "Building ${*:-everything} into $folder/"
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build "$folder" --parallel "$jobs" ${1:+--target "$@"} >&2
}

# The web engine refuses to start as root with its own sandbox on.
if ((EUID == 0)); then
    export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox ${QTWEBENGINE_CHROMIUM_FLAGS:-}"
fi
