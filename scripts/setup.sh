# Shared by scripts/run and scripts/test: installs what is missing and builds.
# Sourced, not run.
set -euo pipefail

VELMO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VELMO_BUILD=${VELMO_BUILD:-$VELMO_ROOT/build}

velmo_packages=(
  cmake g++ ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools
  libudev-dev libbluetooth-dev
)

velmo_install() {
  local missing=()
  for p in "${velmo_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

velmo_build() {
  cmake -S "$VELMO_ROOT" -B "$VELMO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$VELMO_BUILD" --parallel "$(nproc)"
}
