#!/usr/bin/env bash
# Builds the Debian package (make package), installs it with dpkg, and checks the installed
# program: --version, tolm calc once (where the build has it), one run in tmux as an ordinary user
# to the main screen and F7, its manual page found by man and its completion by bash-completion.
# Then purges the package and checks that nothing it installed is left behind. Needs root, for
# dpkg; reads no standard input.
#
#   scripts/package-check.sh [BUILD]     (the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

fail() {
  echo "package-check: $*" >&2
  exit 1
}
trap 'echo "package-check: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
[[ $(id -u) -eq 0 ]] || fail "needs root, to install the package with dpkg"
export DEBIAN_FRONTEND=noninteractive

rm -f "$build"/tolm_*.deb
make --no-print-directory package BUILD="$build" </dev/null
debs=("$build"/tolm_*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
  fail "make package left ${debs[*]}, not one package"
fi
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "== $deb: version $version, depends on $(dpkg-deb -f "$deb" Depends)"

installed() { dpkg-query -W -f='${Status}' tolm 2>/dev/null | grep -q 'install ok installed'; }
if dpkg-query -W tolm >/dev/null 2>&1; then
  echo "== tolm is on this machine already (an earlier run that was cut short?): purging it first"
  dpkg --purge tolm
fi

# What the package holds, and which of its folders the machine lacks: those go with the package.
mapfile -t entries < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|p' | grep -vx '/')
files=()
newFolders=()
for entry in "${entries[@]}"; do
  if [[ $entry == */ ]]; then
    [[ -e ${entry%/} ]] || newFolders+=("${entry%/}")
  else
    files+=("$entry")
  fi
done

work=$(mktemp -d)
socket=tolm-package-$$
tmux_() { tmux -u -f /dev/null -L "$socket" "$@"; }
cleanup() {
  tmux_ kill-server 2>/dev/null || true
  rm -rf "$work"
  if installed; then
    echo "package-check: purging the package left installed" >&2
    dpkg --purge tolm >/dev/null || true
  fi
}
trap cleanup EXIT

# Minimal images tell dpkg to leave out manual pages and documentation
# (/etc/dpkg/dpkg.cfg.d/excludes); the check takes the package's own files in all the same.
excludes=$(grep -hs '^path-exclude' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/* || true)
if [[ -n $excludes ]]; then
  echo "== dpkg here leaves out $(tr '\n' ' ' <<<"$excludes")- the package's files are taken in"
fi
echo "== installing the package"
dpkg "${files[@]/#/--path-include=}" -i "$deb" </dev/null
installed || fail "dpkg did not install the package"
for file in "${files[@]}"; do
  [[ -e $file ]] || fail "the package did not put $file on the machine"
done

echo "== the installed tolm --version"
said=$(/usr/bin/tolm --version)
[[ $said == "tolm $version" ]] || fail "tolm --version says \"$said\", the package is $version"
echo "$said"

# As user nobody, in an empty folder: the program needs no root, and nothing may be written there.
asNobody() {
  env -i PATH=/usr/bin:/bin LANG=C.UTF-8 setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
}

echo "== the installed tolm calc, as user nobody without a terminal"
if /usr/bin/tolm calc --help >/dev/null 2>&1; then
  mkdir "$work/calc"
  chown nobody:nogroup "$work/calc"
  said=$(cd "$work/calc" && asNobody /usr/bin/tolm calc coil1 Di=10 d=1 N=20 --format=text-line </dev/null 2>&1) ||
    fail "tolm calc coil1 Di=10 d=1 N=20 failed: $said"
  [[ $said == *1606.942* ]] || fail "tolm calc coil1 Di=10 d=1 N=20 says \"$said\", not 1606.942 nH"
  [[ -z $(ls -A "$work/calc") ]] || fail "tolm calc wrote $(ls -A "$work/calc")"
  echo "$said"
else
  echo "tolm calc is not in this build (tolm calc --help fails): skipped"
fi

echo "== the installed program in tmux as user nobody: main screen, then F7"
mkdir "$work/run"
chown nobody:nogroup "$work/run"
# The pane's shell writes the program's exit status down: tmux may report none for a dead pane.
tmux_ new-session -d -s main -x 80 -y 30 -c "$work/run" \
  "env -i PATH=/usr/bin:/bin TERM=tmux-256color LANG=C.UTF-8 \
   setpriv --reuid=nobody --regid=nogroup --clear-groups /usr/bin/tolm; \
   echo \$? >'$work/status.tmp' && mv '$work/status.tmp' '$work/status'" \
  \; set-option -t main remain-on-exit on
deadline=$((SECONDS + 60))
until tmux_ capture-pane -p -t main 2>/dev/null | sed -n 30p | grep -qF "< F1 > : info"; do
  [[ -f $work/status ]] && fail "the program ended before its main screen, status $(<"$work/status")"
  ((SECONDS < deadline)) || fail "no main screen after 60 s: $(tmux_ capture-pane -p -t main)"
  sleep 0.2
done
tmux_ capture-pane -p -t main | sed -n 1p | grep -qF "Wire inductor design" ||
  fail "the main screen has no title: $(tmux_ capture-pane -p -t main)"
tmux_ send-keys -t main F7
deadline=$((SECONDS + 60))
until [[ -f $work/status ]]; do
  ((SECONDS < deadline)) || fail "the program did not end on F7"
  sleep 0.2
done
[[ $(<"$work/status") == 0 ]] || fail "the program ended with status $(<"$work/status")"
zeros="$(printf '0,%.0s' {1..28})0"$'\r'
[[ $(stat -c %U "$work/run/tolm1.dat" 2>/dev/null) == nobody && $(<"$work/run/tolm1.dat") == "$zeros" ]] ||
  fail "F7 did not save the 29 zeros of a fresh start to tolm1.dat as user nobody"
echo "main screen shown, F7 saved tolm1.dat and ended with status 0"

echo "== man -w tolm, and the page formats without a warning"
page=/usr/share/man/man1/tolm.1.gz
# -a: a page installed from source under /usr/local comes first, and is not the package's.
pages=$(man -aw tolm) || fail "man does not find the manual page"
grep -qx "$page" <<<"$pages" || fail "man -aw tolm gives $pages, not $page"
warnings=$(MANPAGER="cat" man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man tolm warns: $warnings"
echo "$page"

echo "== bash-completion loads the completion, which completes tolm calc co"
completion=/usr/share/bash-completion/completions/tolm
# shellcheck disable=SC2016 # expanded by the inner bash
offered=$(bash --norc --noprofile -c '
  source /usr/share/bash-completion/bash_completion || exit 1
  _completion_loader tolm # 124: loaded, complete again
  function=$(complete -p tolm | sed -n "s/.*-F \([^ ]*\).*/\1/p") && [[ -n $function ]] &&
    COMP_WORDS=(tolm calc co) COMP_CWORD=2 COMP_LINE="tolm calc co" COMP_POINT=12 &&
    "$function" tolm co calc && echo "${COMPREPLY[*]}"' 2>&1) ||
  fail "bash-completion did not load a completion for tolm: $offered"
[[ $offered == "coil1 coil2" ]] || fail "tolm calc co completes to \"$offered\", not coil1 coil2"
echo "tolm calc co: $offered"
bash tests/install/completion.sh "$completion" /usr/bin/tolm

echo "== purging the package"
dpkg --purge tolm </dev/null
! dpkg-query -W tolm >/dev/null 2>&1 || fail "dpkg still knows the package after the purge"
left=()
for path in "${files[@]}" "${newFolders[@]}"; do
  [[ -e $path || -L $path ]] && left+=("$path")
done
((${#left[@]} == 0)) || fail "the purge left behind: ${left[*]}"
echo "package-check: $deb installs, runs, and purges without a trace"
