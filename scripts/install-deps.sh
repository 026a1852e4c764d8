#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (list in packages.txt) and
# generates the locale the tests of locale independence run in (de_DE.UTF-8).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$here/packages.txt")
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
locale_line='de_DE.UTF-8 UTF-8'
locale_missing() { ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; }
[ ${#missing[@]} -eq 0 ] && ! locale_missing && exit 0
if [ "$(id -u)" -ne 0 ]; then
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
  fi
  if locale_missing; then
    echo "The locale de_DE.UTF-8 is not generated. Generate it with:" >&2
    echo "  sudo sh -c 'echo \"$locale_line\" >> /etc/locale.gen && locale-gen'" >&2
  fi
  exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # Debian starts a package's service when it is installed. Nothing here needs one (the
  # tests start a Firebird server of their own), so no service starts meanwhile.
  policy=/usr/sbin/policy-rc.d
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' > "$policy"
    chmod 755 "$policy"
    trap 'rm -f "$policy"' EXIT
  fi
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
if locale_missing; then
  # Listed in /etc/locale.gen, so that a later locale-gen keeps it.
  if grep -qE "^# *$locale_line\$" /etc/locale.gen 2>/dev/null; then
    sed -i -E "s/^# *($locale_line)\$/\\1/" /etc/locale.gen
  elif ! grep -qE "^$locale_line\$" /etc/locale.gen 2>/dev/null; then
    echo "$locale_line" >> /etc/locale.gen
  fi
  locale-gen
fi
