# Shared by ./run, ./test and the other commands of the project. Sets $root to the project's folder.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Installs those of packages.txt, and of the arguments, that are missing.
install_missing_packages() {
  local installed missing as_root=()
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  mapfile -t missing < <(printf '%s\n' "$@" | cat - "$root/packages.txt" | sed '/^#/d; /^$/d' | sort -u | comm -23 - <(echo "$installed"))
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_missing_packages
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
