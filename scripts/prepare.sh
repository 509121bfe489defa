# Sourced by ./run, ./check and .ci/run, with $root set to the top of the clone.

install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system, so nothing is installed for you. If the build fails, install your" >&2
        echo "system's equivalents of the packages in scripts/packages.txt." >&2
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and sudo is not available. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]} (apt-get's output goes to build/packages.log)" >&2
    # Asked at the terminal before apt-get's output is sent to the log, so that a refusal is told as one.
    if ((${#as_root[@]})) && ! sudo -v; then
        echo "sudo did not let you install them. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    # The package manager's own output is long; it is kept, and shown only if something goes wrong.
    local log="$root/build/packages.log"
    mkdir -p "$root/build"
    if ! {
        "${as_root[@]}" apt-get update &&
            "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    } </dev/null >"$log" 2>&1; then
        cat "$log" >&2
        echo "Installing the packages failed; the lines above are from apt-get (also in build/packages.log)." >&2
        exit 1
    fi
}

# build PRESET [TARGET...]. Its progress goes to standard error, so that what the program prints stands alone.
build() {
    local preset=$1
    shift
    (
        cd "$root"
        cmake --preset "$preset" --log-level=WARNING >/dev/null
        cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"} >&2
    )
}
