# Installs from Debian's packages whatever the build, the tests or the
# program need and the machine lacks. Sourced by run.sh and test.sh.

REQUIRED_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  fonts-liberation fonts-dejavu-core locales
  xdg-utils
  libxcb1-dev xvfb openbox fluxbox x11-utils
  clang-format
)

# What tools/harden.sh needs besides: clang and its libFuzzer and sanitizer
# run times, and the desktop entry's checker.
HARDEN_PACKAGES=(clang libclang-rt-14-dev desktop-file-utils)

ensure_packages() {
  local missing=() package
  for package in "${REQUIRED_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
