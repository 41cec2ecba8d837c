# What ./play and ./check share. They set $root to the project's folder.

# Prints the packages of packages.txt that are not installed.
missing_packages() {
    local wanted installed
    wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' "$root/packages.txt")
    installed=$(xargs dpkg-query --show --showformat '${Package} ${db:Status-Status}\n' <<<"$wanted" 2>/dev/null |
        awk '$2 == "installed" { print $1 }') || true
    grep --invert-match --line-regexp --fixed-strings "$installed" <<<"$wanted" || true
}

install_packages() {
    local missing as_root=()
    read -ra missing <<<"$(missing_packages | xargs)"
    ((${#missing[@]} > 0)) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs this system's equivalents of: ${missing[*]}" >&2
        return 0
    fi
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi

    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build <preset> <target>...
build() (
    cd "$root"
    local preset=$1
    shift
    [[ build/$preset/build.ninja -nt CMakePresets.json ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "$@"
)
