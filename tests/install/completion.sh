#!/usr/bin/env bash
# Drives tolm's bash completion as bash does at a Tab: the command line is split into COMP_WORDS
# the way bash splits it (at blanks, and at the runs of COMP_WORDBREAKS characters such as "="),
# the function that `complete -p tolm` names is called, and COMPREPLY is compared with what a
# Tab should offer. Each case runs with bash's own COMP_WORDBREAKS and again with "=" taken out
# of it, as some users have it. Once the program has tolm calc, the fields the completion offers
# for each structure are also compared with the inputs tolm calc reports.
#
#   tests/install/completion.sh COMPLETION_SCRIPT [PROGRAM]
set -uo pipefail
script=$(realpath "$1")
program=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/files" && cd "$work/files" || exit 1
mkdir reports
touch report.txt other reports/may.txt

# bash-completion sources a completion inside a function, where a plain declare makes a local.
load() {
  # shellcheck source=/dev/null
  source "$script"
}
load || { echo "FAILED: $script does not load" >&2; exit 1; }
function=$(complete -p tolm 2>/dev/null | sed -n 's/.*-F \([^ ]*\).*/\1/p')
[[ -n $function ]] || { echo "FAILED: $script registers no completion function for tolm" >&2; exit 1; }

# COMP_WORDS and COMP_CWORD for a line with the cursor at its end, as bash makes them: a run of
# break characters is a word of its own, and the word the cursor is in (or right after, for a
# break character) is the current one.
splitLikeBash() {
  local line=$1 word="" char i
  local breaks=${COMP_WORDBREAKS//[[:space:]\"\']/}
  COMP_WORDS=()
  for ((i = 0; i < ${#line}; i++)); do
    char=${line:i:1}
    if [[ $char == [[:space:]] ]]; then
      [[ -n $word ]] && COMP_WORDS+=("$word")
      word=""
    elif [[ $breaks == *"$char"* ]]; then
      [[ -n $word && $breaks != *"${word: -1}"* ]] && { COMP_WORDS+=("$word"); word=""; }
      word+=$char
    else
      [[ -n $word && $breaks == *"${word: -1}"* ]] && { COMP_WORDS+=("$word"); word=""; }
      word+=$char
    fi
  done
  COMP_WORDS+=("$word")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
}

# What a Tab at the end of the line offers, sorted, one line each.
offered() {
  splitLikeBash "$1"
  COMPREPLY=()
  local previous=""
  ((COMP_CWORD > 0)) && previous=${COMP_WORDS[COMP_CWORD - 1]}
  "$function" tolm "${COMP_WORDS[COMP_CWORD]}" "$previous" 2>"$work/stderr"
  [[ -s $work/stderr ]] && echo "(stderr: $(<"$work/stderr"))"
  ((${#COMPREPLY[@]} > 0)) && printf '%s\n' "${COMPREPLY[@]}" | sort
}

# The command line, then what a Tab offers with "=" a break character, then without, as words
# separated by blanks ("-" for nothing; "same" for the same as with it).
cases=(
  "tolm |calc design --accurate --help --printer= --version|same"
  "tolm c|calc|same"
  "tolm --|--accurate --help --printer= --version|same"
  "tolm --p|--printer=|same"
  "tolm --printer|--printer=|same"
  "tolm --printer=|other report.txt reports|--printer=other --printer=report.txt --printer=reports"
  "tolm --printer=rep|report.txt reports|--printer=report.txt --printer=reports"
  "tolm --printer=reports/|reports/may.txt|--printer=reports/may.txt"
  "tolm --printer=nothing|-|-"
  "tolm --printer rep|report.txt reports|same"
  "tolm --printer=report.txt |--accurate --help --printer= --version|same"
  "tolm --printer=report.txt --v|--version|same"
  "tolm --help |-|-"
  "tolm --version --p|-|-"
  "tolm --x|-|-"
  "tolm --a|--accurate|same"
  "tolm calc |wire stub loop spiral coil1 coil2|same"
  "tolm calc co|coil1 coil2|same"
  "tolm calc --format=csv co|coil1 coil2|same"
  "tolm calc wire |l= d=|same"
  "tolm calc 6 |Di= d= l= N=|same"
  "tolm calc loop D|Di=|same"
  "tolm calc stub l=10 d=0.5:2:0.5 |s=|same"
  "tolm calc wire l=|-|-"
  "tolm calc wire l=1:1|-|-"
  "tolm calc nothing |-|-"
  "tolm calc wire --|--batch --format= --help --log-x --log-y --method= --plot-format= --plot= --size= --y=|same"
  "tolm calc wire --plot-format=|svg png pdf|--plot-format=svg --plot-format=png --plot-format=pdf"
  "tolm calc wire --method=|accurate classic both|--method=accurate --method=classic --method=both"
  "tolm calc wire --method b|both|same"
  "tolm calc wire --format=|text json csv|--format=text --format=json --format=csv"
  "tolm calc wire --format j|json|same"
  "tolm calc wire --format json |l= d=|same"
  "tolm calc wire --help |-|-"
  "tolm design coil1 |L= Di= d=|same"
  "tolm design wire |L= d=|same"
  "tolm design coil1 --solve=Di |L= d= N=|same"
  "tolm design coil1 --solve Di L=10uH |d= N=|same"
  "tolm design coil2 --solve=|N Di l|--solve=N --solve=Di --solve=l"
  "tolm design spiral --solve D|Do|same"
  "tolm design wire --method=c|classic|--method=classic"
  "tolm design --solve=D|Di Do|--solve=Di --solve=Do"
  "tolm design wire --|--batch --best= --format= --help --method= --solve= --top= --wire=|same"
  "tolm design coil1 --best=|Q|--best=Q"
  "tolm design coil1 --wire=m|metric|--wire=metric"
)

failures=0
check() {
  local line=$1 expected=$2 got
  [[ $expected == "-" ]] && expected=""
  expected=$(tr ' ' '\n' <<<"$expected" | grep . | sort)
  got=$(offered "$line")
  if [[ $got != "$expected" ]]; then
    echo "FAILED: a Tab after '$line' (COMP_WORDBREAKS $(printf %q "$COMP_WORDBREAKS")) offers:" >&2
    echo "  [$(tr '\n' ' ' <<<"$got")], expected [$(tr '\n' ' ' <<<"$expected")]" >&2
    failures=$((failures + 1))
  fi
}
default_breaks=$COMP_WORDBREAKS
[[ $default_breaks == *=* ]] || default_breaks+="="
for entry in "${cases[@]}"; do
  IFS='|' read -r line withEquals withoutEquals <<<"$entry"
  [[ $withoutEquals == same ]] && withoutEquals=$withEquals
  COMP_WORDBREAKS=$default_breaks
  check "$line" "$withEquals"
  COMP_WORDBREAKS=${default_breaks//=/}
  check "$line" "$withoutEquals"
done

# The fields tolm calc takes, read from the keys of its JSON inputs ("Di_mm" is Di).
# shellcheck disable=SC2154 # the completion script sets _tolm_structures and _tolm_fields
if [[ -n $program ]] && "$program" calc --help >/dev/null 2>&1; then
  for structure in "${_tolm_structures[@]}"; do
    inputs=$("$program" calc "$structure" --format=json </dev/null 2>/dev/null |
      grep -o '"inputs":{[^}]*}' | sed 's/^"inputs"://')
    taken=$(grep -oE '"[^"]+":' <<<"$inputs" | sed -E 's/^"([^"_]+).*/\1/' | sort | xargs)
    offered=$(tr ' ' '\n' <<<"${_tolm_fields[$structure]}" | sort | xargs)
    if [[ $taken != "$offered" ]]; then
      echo "FAILED: tolm calc $structure takes [$taken], the completion offers [$offered]" >&2
      failures=$((failures + 1))
    fi
  done
elif [[ -n $program ]]; then
  echo "tolm calc is not in this build: the completion's fields are not compared with it"
fi

((failures == 0)) || exit 1
echo "bash completion: ${#cases[@]} command lines complete as expected, with and without = in COMP_WORDBREAKS"
