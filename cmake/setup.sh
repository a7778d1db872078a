# What ./play, ./check and bench/run share. Sourced with the project's root as the working folder.

fail() {
    echo "quorrix: $*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || return 0 # Not Debian: packages.txt says what to install by hand.
    local wanted installed missing sudo=
    wanted=$(grep -v '^#' packages.txt)
    installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' $wanted 2>/dev/null | sed -n 's/^ii //p' || true)
    missing=$(printf '%s\n' $wanted | grep -vxF "${installed:-none}" || true)
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing
    [ "$(id -u)" = 0 ] || sudo=sudo
    { $sudo apt-get update -qq &&
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing; } ||
        fail "the packages could not be installed"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" ${1:+--target "$@"}
}

# The Java of the kit that the build used.
java_program() {
    local javac
    javac=$(sed -n 's/^JAVAC:FILEPATH=//p' build/release/CMakeCache.txt)
    [ -x "${javac%c}" ] || fail "Java 17 was not found"
    echo "${javac%c}"
}
