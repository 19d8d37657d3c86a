# Shared by ./play, ./test and ./serve: installs the missing packages and builds. Source it; it sets $root.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_missing_packages [--for-tests] [MORE...]: what tools/packages.txt lists, and MORE.
install_missing_packages() {
  local wanted installed missing until='/^# Tests/,$d'
  if [ "${1:-}" = --for-tests ]; then until= && shift; fi
  if ! command -v apt-get >/dev/null; then
    [ -d "$root/build" ] || echo "This is not Debian or its like: install what tools/packages.txt lists yourself." >&2
    return
  fi
  wanted=$( (sed "$until" "$root/tools/packages.txt" | grep -v '^#'; printf '%s\n' "$@") | grep . | sort -u)
  # shellcheck disable=SC2086
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort -u) || true
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  [ "${#missing[@]}" -gt 0 ] || return 0

  echo "Installing: ${missing[*]}" >&2
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  [[ " ${missing[*]} " != *" prosody "* ]] || retire_system_prosody || echo "Please stop the service prosody: it is not needed." >&2
}

# Debian starts Prosody as a service of the whole system, which nobody asked for: the server runs a private one.
retire_system_prosody() {
  as_root update-rc.d prosody disable >/dev/null
  as_root service prosody stop >/dev/null
}

# build PRESET [TARGET...]: configures on first use, and says nothing when there is nothing to do.
build() {
  local preset=$1 dir=$root/build
  shift
  [ "$preset" = release ] || dir=$dir/$preset
  [ -f "$dir/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  if [ -t 2 ]; then
    ninja -C "$dir" "$@" >&2
  else
    ninja -C "$dir" "$@" | sed -uE '/^ninja: (Entering|no work)|Re-checking globbed/d' >&2
    return "${PIPESTATUS[0]}"
  fi
}
