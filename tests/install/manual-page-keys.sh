#!/usr/bin/env bash
# The manual page says which ordinary keys act as function keys: each one, its code, and the key
# it acts like, in one item of the KEYS section.
#
#   tests/install/manual-page-keys.sh PAGE
set -uo pipefail
page=$1
text=$(MANWIDTH=200 man -l -P cat "$page" 2>/dev/null |
  sed -n '/Ordinary keys that act as function keys/,/^[A-Z]/p' | tr -s ' \n' '  ')
failures=0
while IFS='|' read -r key acts; do
  if ! grep -qE " ${key} \([0-9, ]+\) [^.]*${acts}" <<<"$text"; then
    echo "FAILED: the manual page does not say that '${key}' acts ${acts}" >&2
    failures=$((failures + 1))
  fi
done <<'KEYS'
A|like F7
;|like F1
\? and @|like F5 and F6
H, K, M, P|like Up, Left, Right and Down
Q|like PgDn
KEYS
((failures == 0)) || exit 1
echo "$page: names every ordinary key that acts as a function key"
