# Bash completion for tolm.
#
# Every level of the command line is a list of words, offered by _tolm_reply_words; a word that
# ends in "=" takes a value, completed after the "=" (a file name for --printer= and --plot=). The subcommands
# calc and design take a structure, then its fields as NAME=VALUE and their options.

# The structures, in the order of their panels (tolm calc 1 is the wire), and each one's fields by
# the symbols the screen shows. -g: bash-completion sources this file inside a function.
_tolm_structures=(wire stub loop spiral coil1 coil2)
declare -gA _tolm_fields=([wire]="l d" [stub]="l s d" [loop]="Di d N" [spiral]="Do s d N"
  [coil1]="Di d N" [coil2]="Di d l N")
# The fields tolm design solves each structure for; the first is the one it solves when --solve is
# not given.
declare -gA _tolm_unknowns=([wire]="l" [stub]="l s" [loop]="N Di" [spiral]="N Do" [coil1]="N Di"
  [coil2]="N Di l")

_tolm_options=(--printer= --accurate --help --version)
_tolm_subcommands=(calc design)
declare -gA _tolm_subcommand_options=([calc]="--format= --method= --batch --plot= --y=
  --plot-format= --size= --log-x --log-y --help"
  [design]="--solve= --method= --format= --batch --best= --wire= --top= --help")
# The options that take a value, as --option=VALUE or --option VALUE.
_tolm_value_options=(--printer --format --solve --method --plot --plot-format --y --size --best --wire
  --top)

# COMP_WORDS as tolm reads them: bash splits "--printer=/dev/lp0" at "=" (COMP_WORDBREAKS) into
# three words, and the pieces typed without a blank between them are joined again here. Sets
# words and cword in the caller.
_tolm_join_words() {
  local line=${COMP_LINE:0:COMP_POINT} rest word i
  words=()
  cword=0
  for ((i = 0; i <= COMP_CWORD && i < ${#COMP_WORDS[@]}; i++)); do
    word=${COMP_WORDS[i]}
    rest=${line#"${line%%[![:space:]]*}"}
    if ((i > 0)) && [[ $rest == "$line" ]] && [[ $word == [=:]* || ${words[-1]} == *[=:] ]]; then
      words[-1]+=$word
    else
      words+=("$word")
    fi
    line=${rest#"$word"}
  done
  cword=$((${#words[@]} - 1))
}

# COMPREPLY from whole-word candidates for the current word cur. Bash replaces only the text after
# the last "=" or ":" of the word that COMP_WORDBREAKS holds, so that much is cut off each.
_tolm_reply() {
  local cur=$1 breaks="" tail
  shift
  [[ $COMP_WORDBREAKS == *=* ]] && breaks+="="
  [[ $COMP_WORDBREAKS == *:* ]] && breaks+=":"
  tail=$cur
  [[ -n $breaks ]] && tail=${cur##*["$breaks"]}
  COMPREPLY=("${@#"${cur%"$tail"}"}")
  if ((${#COMPREPLY[@]} == 1)) && [[ ${COMPREPLY[0]} == *= ]]; then
    compopt -o nospace 2>/dev/null
  fi
  return 0
}

# The words of a list that start with cur.
_tolm_reply_words() {
  local cur=$1 candidates
  shift
  mapfile -t candidates < <(compgen -W "$*" -- "$cur")
  _tolm_reply "$cur" "${candidates[@]}"
}

# The file names that complete the value of OPTION= in cur.
_tolm_reply_files() {
  local cur=$1 option=$2 candidates
  mapfile -t candidates < <(compgen -f -- "${cur#"$option"}")
  compopt -o filenames 2>/dev/null
  _tolm_reply "$cur" "${candidates[@]/#/$option}"
}

# The structure a word names, by its name or its panel's digit; nothing for another word.
_tolm_structure_named() {
  local word=$1 structure
  if [[ $word == [1-6] ]]; then
    echo "${_tolm_structures[word - 1]}"
    return
  fi
  for structure in "${_tolm_structures[@]}"; do
    [[ $word == "$structure" ]] && echo "$structure"
  done
}

# The values of an option that complete cur, each after prefix ("--format=" when the value is
# joined to its option, nothing when it is a word of its own); structure is the one on the line,
# and command (of the caller) the subcommand.
_tolm_reply_value() {
  local cur=$1 option=$2 prefix=$3 structure=$4 values
  case $option in
    --printer | --plot) _tolm_reply_files "$cur" "$prefix" && return ;;
    --plot-format) values="svg png pdf" ;;
    --format) values="text json csv" ;;
    --best) values="Q" ;;
    --wire) values="awg metric" ;;
    --method)
      values="accurate classic"
      [[ ${command:-} == calc ]] && values+=" both"
      ;;
    --solve)
      if [[ -n $structure ]]; then
        values=${_tolm_unknowns[$structure]}
      else
        values=${_tolm_unknowns[*]}
      fi
      ;;
    *) return 0 ;;
  esac
  local candidates=() value
  local -A seen=()
  for value in $values; do
    [[ -n ${seen[$value]:-} ]] || candidates+=("$prefix$value")
    seen[$value]=1
  done
  _tolm_reply_words "$cur" "${candidates[@]}"
}

# The option that takes the word at index i as its value: the word before, when it is one of
# _tolm_value_options given without "=".
_tolm_option_before() {
  local i=$1 option
  ((i > 1)) || return 1
  for option in "${_tolm_value_options[@]}"; do
    [[ ${words[i - 1]} == "$option" ]] && echo "$option" && return 0
  done
  return 1
}

# tolm calc and tolm design: the structure first, then its fields not yet given (for design the
# target L and the fields but the unknown), and their options.
_tolm_subcommand() {
  local command=$1 cur=$2 structure="" named="" unknown="" word option i
  local -A given=()
  for ((i = 2; i < cword; i++)); do
    word=${words[i]}
    if option=$(_tolm_option_before "$i"); then
      [[ $option == --solve ]] && unknown=$word
      continue
    fi
    case $word in
      --help) return 0 ;;
      --solve=*) unknown=${word#--solve=} ;;
      -*) ;;
      *=*) given[${word%%=*}]=1 ;;
      *) [[ -n $named ]] || { named=$word && structure=$(_tolm_structure_named "$word"); } ;;
    esac
  done

  if option=$(_tolm_option_before "$cword"); then
    _tolm_reply_value "$cur" "$option" "" "$structure"
    return 0
  fi
  case $cur in
    --*=*) _tolm_reply_value "$cur" "${cur%%=*}" "${cur%%=*}=" "$structure" ;;
    -*) _tolm_reply_words "$cur" "${_tolm_subcommand_options[$command]}" ;;
    *=*) return 0 ;;
    *)
      [[ -n $named ]] || _tolm_reply_words "$cur" "${_tolm_structures[@]}"
      [[ -n $structure ]] || return 0
      local names=() name
      if [[ $command == design ]]; then
        names+=(L)
        [[ -n $unknown ]] || unknown=${_tolm_unknowns[$structure]%% *}
      fi
      for name in ${_tolm_fields[$structure]}; do
        [[ $command == design && $name == "$unknown" ]] || names+=("$name")
      done
      local candidates=()
      for name in "${names[@]}"; do
        [[ -n ${given[$name]:-} ]] || candidates+=("$name=")
      done
      _tolm_reply_words "$cur" "${candidates[@]}"
      ;;
  esac
}

_tolm() {
  local words cword i option
  _tolm_join_words
  local cur=${words[cword]}
  if ((cword > 1)) && [[ -n ${_tolm_subcommand_options[${words[1]}]:-} ]]; then
    _tolm_subcommand "${words[1]}" "$cur"
    return 0
  fi
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      --help | --version) return 0 ;;
    esac
  done
  if option=$(_tolm_option_before "$cword"); then
    _tolm_reply_value "$cur" "$option" "" ""
    return 0
  fi
  case $cur in
    --printer=*) _tolm_reply_files "$cur" --printer= ;;
    *)
      if ((cword == 1)); then
        _tolm_reply_words "$cur" "${_tolm_subcommands[@]}" "${_tolm_options[@]}"
      else
        _tolm_reply_words "$cur" "${_tolm_options[@]}"
      fi
      ;;
  esac
}

complete -F _tolm tolm
