#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion files, sourced as bash-completion sources them: each completes the words
# of a table of command lines, and offers every option its program's --help lists.
#   CompletionTest.sh COMPLETIONS_DIR BIN_DIR
set -u
completions=$(cd "$1" && pwd)
bin=$(cd "$2" && pwd)
failures=0

for program in pelorama pelorama-replay pelorama-convert pelorama-save; do
    # shellcheck disable=SC1090
    source "$completions/$program" || { echo "FAIL: $program: cannot be sourced"; failures=$((failures + 1)); }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir sub data
touch game.json script.json report.csv 'with space.json' notes.txt sub/inner.json

# What the completion offers for the command line "$@", the cursor on the last word: the
# words sorted, one per line.
complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    local registered function
    registered=$(complete -p "$1") || { echo "(no completion for $1)"; return; }
    function=$(sed -E 's/.*-F ([^ ]+).*/\1/' <<<"$registered")
    COMPREPLY=()
    "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

# rule | command line (words separated by ";", the last one being completed) | offers, by ";"
cases=(
    "the app's options|pelorama;-|--help;--version;-h"
    "the app takes no file|pelorama;g|"
    "replay: its options|pelorama-replay;--|--data-dir;--help;--report;--version"
    "replay: a script is a JSON file or a folder|pelorama-replay;|data;game.json;script.json;sub;with space.json"
    "replay: a data folder is a folder|pelorama-replay;script.json;--data-dir;|data;sub"
    "replay: a report is any file|pelorama-replay;script.json;--report;r|report.csv"
    "convert: its options|pelorama-convert;-|--debug;--help;--version;-h"
    "convert: a CSV file or a folder|pelorama-convert;|data;report.csv;sub"
    "save: the commands and options|pelorama-save;|--help;--version;-h;check;export;serve"
    "save: a command from its first letters|pelorama-save;ch|check"
    "save: the commands after the tool's own option|pelorama-save;-h;e|export"
    "save check: saves, as many as given|pelorama-save;check;game.json;w|with space.json"
    "save check: its option|pelorama-save;check;-|--help;-h"
    "save check: a folder leads on to saves|pelorama-save;check;sub/|sub/inner.json"
    "save export: its options|pelorama-save;export;game.json;--|--csv;--help;--png;--pdf"
    "save export: an output is any file|pelorama-save;export;game.json;--csv;n|notes.txt"
    "save export: the save|pelorama-save;export;g|game.json"
    "save serve: its options|pelorama-save;serve;game.json;--|--address;--help;--port"
    "save serve: the save|pelorama-save;serve;g|game.json"
)
for row in "${cases[@]}"; do
    IFS='|' read -r rule line offers <<<"$row"
    IFS=';' read -r -a words <<<"$line"
    [[ $line == *';' ]] && words+=("")
    got=$(complete_line "${words[@]}" | paste -sd ';' -)
    expected=$(tr ';' '\n' <<<"$offers" | sed '/^$/d' | sort | paste -sd ';' -)
    if [[ $got != "$expected" ]]; then
        echo "FAIL: $rule: '$line' offers '$got', expected '$expected'"
        failures=$((failures + 1))
    fi
done

# Every option a program's help lists is offered where the program takes it.
help_options() {
    local text
    text=$("$bin/$1" "${@:2}" --help) || { echo "FAIL: $* --help exits with $?" >&2; return 1; }
    # The option lines of the help: "  -h, --help   show this help", "  --csv OUT ...".
    grep -E '^  +-' <<<"$text" | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u
}
check_offers() {  # rule, completed line (words by ";"), program and subcommand for --help
    local rule=$1 line=$2
    shift 2
    local offered option
    IFS=';' read -r -a words <<<"$line"
    offered=$(complete_line "${words[@]}")
    local listed
    listed=$(help_options "$@") || { failures=$((failures + 1)); return; }
    [[ -n $listed ]] || { echo "FAIL: $rule: no option lines in $* --help"; failures=$((failures + 1)); }
    for option in $listed; do
        grep -qx -- "$option" <<<"$offered" || {
            echo "FAIL: $rule: $* --help lists $option, the completion does not offer it"
            failures=$((failures + 1))
        }
    done
}
check_offers "the app" "pelorama;-" pelorama
check_offers "replay" "pelorama-replay;-" pelorama-replay
check_offers "convert" "pelorama-convert;-" pelorama-convert
check_offers "save" "pelorama-save;-" pelorama-save
check_offers "save check" "pelorama-save;check;-" pelorama-save check
check_offers "save export" "pelorama-save;export;f.json;-" pelorama-save export

if ((failures > 0)); then
    echo "$failures failure(s)"
    exit 1
fi
echo "all completion cases passed"
