# Debian packages the editor and its tests need; sourced by the two entry scripts.
KP_BUILD_PACKAGES="cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core fonts-dejavu-extra"
# A Chinese face, so that the layout test measures the Chinese captions as drawn; Qt's private
# headers, so that a test can queue input as the window system does.
KP_TEST_PACKAGES="googletest libgtest-dev libgmock-dev fonts-wqy-microhei qt6-base-private-dev"

# Installs the missing ones as root; otherwise prints the apt-get line and stops.
kp_install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Please run as root:" >&2
        echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
}
