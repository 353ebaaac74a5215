# The Debian packages that each purpose needs, and the means to get them. Sourced by ./play and ./check.

CONSOLE_PACKAGES=(g++ cmake make libfmt-dev libncurses-dev)
WINDOW_PACKAGES=(libsdl1.2-dev libsdl-gfx1.2-dev libx11-dev libfreetype-dev xfonts-base)
TEST_PACKAGES=(ninja-build libgtest-dev libgmock-dev libbenchmark-dev ncurses-base libvterm-dev
               xvfb openbox xdotool wmctrl x11-apps)
CLANG_PACKAGES=(clang-19 clang-format-19 clang-tidy-19 libclang-rt-19-dev)

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# Installs whichever of the named packages are missing. Without apt it can only say what they are.
need_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This needs what Debian packages as: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}"
}
