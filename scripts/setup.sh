# Shared by scripts/run, scripts/test and .ci/run: installs what is missing and
# builds. Sourced, not run.
set -euo pipefail

VELMO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VELMO_BUILD=${VELMO_BUILD:-$VELMO_ROOT/build}

velmo_packages=(
  cmake g++ ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools
  qttools5-dev qttools5-dev-tools qttranslations5-l10n
  libudev-dev libbluetooth-dev
  libxcb1-dev # asks the X11 desktop whether a window manager maximises windows
  libfftw3-dev
  libopencv-core-dev libopencv-imgproc-dev libopencv-videoio-dev
  qtmultimedia5-dev libqt5multimedia5-plugins
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  python3
  dbus-daemon bluez
  poppler-utils
  lld
  stress-ng # loads the machine for the tests' runs under load
  xvfb # an X server of its own for the tests of the window manager
  openbox # a real window manager, started late in the test of that
  fontconfig fonts-dejavu-core fonts-urw-base35 fonts-liberation2
  fonts-noto-cjk # Japanese and Chinese texts
)

velmo_missing_packages() {
  local p
  for p in "${velmo_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# Installs the missing packages with apt. When that fails, says what is missing,
# the likely reason and the command to run by hand, instead of apt's own output.
velmo_install() {
  local missing
  mapfile -t missing < <(velmo_missing_packages)
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo=sudo
    command -v sudo >/dev/null || sudo="no-sudo"
  fi
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/velmo-apt.XXXXXX")
  if [ "$sudo" != "no-sudo" ] && command -v apt-get >/dev/null \
    && { $sudo apt-get update -qq \
         && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
         </dev/null >"$log" 2>&1; then
    mapfile -t missing < <(velmo_missing_packages)
    if [ ${#missing[@]} -eq 0 ]; then
      rm -f "$log"
      return 0
    fi
  fi
  {
    echo
    echo "Could not install the packages Velmo needs to build: ${missing[*]}"
    if [ "$sudo" = "no-sudo" ]; then
      echo "Installing needs root, and sudo is not available."
    elif ! command -v apt-get >/dev/null; then
      echo "apt-get is not available: Velmo builds on Debian 12."
    else
      if grep -qE "Temporary failure resolving|Could not resolve|Network is unreachable|Failed to fetch|Could not connect" "$log"; then
        echo "The package archive could not be reached: is the network up?"
      fi
      if grep -qE "Unable to locate package|has no installation candidate" "$log"; then
        echo "apt does not know: $(grep -oE "(Unable to locate package|Package) [^ ]+" "$log" | awk '{print $NF}' | sort -u | xargs)"
      fi
      if grep -qE "Could not get lock|Unable to acquire the dpkg frontend lock" "$log"; then
        echo "Another package manager is running; wait for it to finish."
      fi
    fi
    local apt="apt-get"
    [ "$(id -u)" -ne 0 ] && apt="sudo apt-get"
    echo "Install them by hand, then run this again:"
    echo "    $apt update && $apt install ${missing[*]}"
    if [ -s "$log" ]; then
      echo "(apt's messages are in $log)"
    else
      rm -f "$log"
    fi
  } >&2
  exit 1
}

# Configures the build folder; extra arguments go to cmake (-D options). The
# libraries are compiled in batches: these builds are mostly made from scratch,
# where batching takes much less time (cmake/Velmo.cmake).
velmo_configure() {
  cmake -S "$VELMO_ROOT" -B "$VELMO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMO_UNITY_BUILD=ON "$@" >/dev/null
}

# Builds the given targets, or everything.
velmo_build() {
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$VELMO_BUILD" --parallel "$(nproc)" "${targets[@]}"
}
