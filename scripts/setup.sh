# Shared by ./play and ./check, which source it from the top of the project.

# Installs whatever packages.txt names and this machine lacks.
install_packages() {
    local wanted package missing=() sudo=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' packages.txt)

    if ! command -v dpkg-query >/dev/null; then
        if [[ ! -d build ]]; then
            echo "This is not Debian. Make sure that the equivalents of these packages are installed:"
            printf '  %s\n' "${wanted[@]}"
        fi
        return
    fi

    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures on the first run, then builds what is out of date.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
