#!/usr/bin/env bash
# The tools on the real program, with no display at all: `krivel variants`
# makes 30 variants of a beam template, their key and task cards, the same
# twice; `krivel solve` solves each; `krivel check` finds exactly the two wrong
# answers of a group; refused inputs end with a Russian message and status 1,
# a malformed command line with status 2.
#
#   commandline.sh KRIVEL DATADIR
set -uo pipefail

krivel=${1:?krivel executable} data=${2:?data folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=none-such # a window would fail to start

fail() { echo "FAIL: $*" >&2; exit 1; }

# run STATUS ARGS...: runs krivel, expects STATUS, leaves out/err in files.
run() {
    local want=$1
    shift
    "$krivel" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" = "$want" ] || fail "krivel $*: status $got, not $want; stderr: $(cat "$work/err")"
}

# ---- variants ------------------------------------------------------------
run 0 variants "$data/beam-template.krivel" --count 30 --seed 7 --out "$work/group"
[ -s "$work/err" ] && fail "variants wrote to stderr: $(cat "$work/err")"
grep -q 'Вариантов: 30' "$work/out" || fail "variants said: $(cat "$work/out")"
count=$(find "$work/group" -name 'variant-*.krivel' | wc -l)
[ "$count" = 30 ] || fail "$count variant files, not 30"
[ -f "$work/group/variant-01.krivel" ] && [ -f "$work/group/variant-30.krivel" ] ||
    fail "variant files not numbered 01..30: $(ls "$work/group")"
rows=$(wc -l <"$work/group/key.csv")
[ "$rows" = 31 ] || fail "the key has $rows lines, not a header and 30 rows"
head -1 "$work/group/key.csv" | grep -q '^Вариант,RA \[q·L\],RB \[q·L\],' ||
    fail "the key's header: $(head -1 "$work/group/key.csv")"
distinct=$(cat "$work/group"/variant-*.krivel | md5sum | cut -c1-8)
sums=$(for f in "$work/group"/variant-*.krivel; do md5sum <"$f"; done | sort -u | wc -l)
[ "$sums" = 30 ] || fail "only $sums distinct variant files"

# The task cards: all 30 variant numbers on five pages of six.
command -v pdftotext >/dev/null || fail "pdftotext not found (poppler-utils)"
[ -s "$work/group/cards.pdf" ] || fail "no cards.pdf"
pdftotext "$work/group/cards.pdf" "$work/cards.txt" || fail "pdftotext failed"
numbers=$(grep -o 'Вариант [0-9]*' "$work/cards.txt" | sort -u | wc -l)
[ "$numbers" = 30 ] || fail "$numbers variant numbers on the cards, not 30"
pages=$(grep -c $'\f' "$work/cards.txt")
[ "$pages" = 5 ] || fail "$pages card pages, not 5"
grep -q '^Найти: реакции опор RA и RB' "$work/cards.txt" || fail "no task on the cards"
grep -q 'RA = ' "$work/cards.txt" && fail "an answer on the cards"
# The key for print: the 30 variants with their answers.
pdftotext "$work/group/key.pdf" "$work/key.txt" || fail "pdftotext failed on the key"
numbers=$(grep -o 'Вариант [0-9]*' "$work/key.txt" | sort -u | wc -l)
[ "$numbers" = 30 ] || fail "$numbers variants in the key for print, not 30"
first=$(sed -n 2p "$work/group/key.csv" | cut -d, -f2 | tr -d '\r')
grep -q "^RA \[q·L\] = $first\$" "$work/key.txt" || fail "variant 1's RA $first not in the key for print"

# The same template, count and seed: the same bytes (the cards apart: a
# PDF carries the time it was made).
rm "$work/group/cards.pdf" "$work/group/key.pdf"
run 0 variants "$data/beam-template.krivel" --count=30 --seed=7 --out="$work/again"
rm "$work/again/cards.pdf" "$work/again/key.pdf"
diff -r "$work/group" "$work/again" >/dev/null || fail "a second run differs"
# A folder that holds a group already is not written over.
run 1 variants "$data/beam-template.krivel" --count 12 --seed 7 --out "$work/group"
grep -q 'в папке уже есть варианты' "$work/err" || fail "a second group in one folder: $(cat "$work/err")"
[ "$(wc -l <"$work/group/key.csv")" = 31 ] || fail "the first group's key was written over"
run 0 variants "$data/beam-template.krivel" --count 30 --seed 8 --out "$work/other"
[ "$(cat "$work/other"/variant-*.krivel | md5sum | cut -c1-8)" != "$distinct" ] ||
    fail "another seed gave the same variants"

# ---- solve ---------------------------------------------------------------
for f in "$work/group"/variant-*.krivel; do
    run 0 solve "$f"
    grep -q '^|M|max = ' "$work/out" || fail "solve $f printed no |M|max"
done
run 0 solve "$work/group/variant-05.krivel" --format json
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["task"]=="beam"; assert len(d["answers"])==6' \
    "$work/out" || fail "solve --format json: $(head -5 "$work/out")"
# Its answers are the key's row 5.
key5=$(sed -n 6p "$work/group/key.csv" | tr -d "\r" | cut -d, -f2-)
json5=$(python3 -c 'import json,sys; print(",".join(a["text"] for a in json.load(open(sys.argv[1]))["answers"]))' "$work/out")
[ "$key5" = "$json5" ] || fail "solve gives $json5, the key $key5"

# A composite section: its variants, key and cards; `solve` of one, as text
# and as JSON, gives the key's row.
run 0 variants "$data/composite-template.krivel" --count 12 --seed 3 --out "$work/parts"
[ "$(wc -l <"$work/parts/key.csv")" = 13 ] || fail "the composite key: $(cat "$work/parts/key.csv")"
head -1 "$work/parts/key.csv" | tr -d '\r' |
    grep -qx 'Вариант,A \[см²\],x_C \[см\],y_C \[см\],Ix \[см⁴\],Iy \[см⁴\],Ixy \[см⁴\],α0 \[°\],I_u \[см⁴\],I_v \[см⁴\]' ||
    fail "the composite key's header: $(head -1 "$work/parts/key.csv")"
[ -s "$work/parts/cards.pdf" ] || fail "no composite cards"
run 0 solve "$work/parts/variant-04.krivel"
grep -q '^Iu = Imax = ' "$work/out" || fail "solve of a composite section: $(head -3 "$work/out")"
run 0 solve "$work/parts/variant-04.krivel" --format json
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["task"]=="composite"; assert len(d["answers"])==9' \
    "$work/out" || fail "composite solve --format json: $(head -5 "$work/out")"
key4=$(sed -n 5p "$work/parts/key.csv" | tr -d "\r" | cut -d, -f2-)
json4=$(python3 -c 'import json,sys; print(",".join(a["text"] for a in json.load(open(sys.argv[1]))["answers"]))' "$work/out")
[ "$key4" = "$json4" ] || fail "composite solve gives $json4, the key $key4"

# A statically indeterminate beam: 30 variants with their key and cards;
# `solve` of one gives the key's row, answer by answer; the key checks itself;
# a beam the task refuses is refused by `solve` with the window's message.
run 0 variants "$data/indeterminate-template.krivel" --count 30 --seed 7 --out "$work/ind"
[ "$(wc -l <"$work/ind/key.csv")" = 31 ] || fail "the indeterminate key: $(cat "$work/ind/key.csv")"
head -1 "$work/ind/key.csv" | tr -d '\r' | grep -q '^Вариант,RA \[q·L\],RB \[q·L\],.*X1 \[q·L²\].*|M|max \[q·L²\],z(|M|max) \[L\]$' ||
    fail "the indeterminate key's header: $(head -1 "$work/ind/key.csv")"
pdftotext "$work/ind/cards.pdf" "$work/ind-cards.txt" || fail "pdftotext failed on the indeterminate cards"
[ "$(grep -o 'Вариант [0-9]*' "$work/ind-cards.txt" | sort -u | wc -l)" = 30 ] ||
    fail "the indeterminate cards: $(grep -o 'Вариант [0-9]*' "$work/ind-cards.txt" | sort -u)"
run 0 solve "$work/ind/variant-04.krivel"
grep -q '^|M|max = ' "$work/out" || fail "solve of an indeterminate beam: $(head -3 "$work/out")"
run 0 solve "$work/ind/variant-04.krivel" --format json
python3 - "$work/out" "$work/ind/key.csv" <<'PY' || fail "indeterminate solve --format json: $(head -12 "$work/out")"
import csv, json, sys
d = json.load(open(sys.argv[1]))
assert d["task"] == "indeterminate"
rows = list(csv.reader(open(sys.argv[2], encoding="utf-8")))
row = {name: cell for name, cell in zip(rows[0], rows[4]) if cell}
given = {a["name"]: a["text"] for a in d["answers"]}
given["Вариант"] = "4"
assert given == row, (given, row)
PY
run 0 check "$work/ind/key.csv" "$work/ind/key.csv"
grep -q 'Зачтено вариантов: 30 из 30' "$work/out" || fail "check of the indeterminate key: $(cat "$work/out")"
cat >"$work/onehinge.krivel" <<'KRIVEL'
{"format": "krivel-problem", "version": 2, "task": "indeterminate",
 "indeterminate": {"length": "6", "hinges": ["3", "", "", "", "", ""], "fixedLeft": false,
   "fixedRight": false, "forces": [{"row": 1, "at": "1", "value": "2", "up": false}],
   "couples": [], "spans": []}}
KRIVEL
run 1 solve "$work/onehinge.krivel"
grep -q "^krivel: $work/onehinge.krivel: задача не решается: " "$work/err" || fail "one hinge: $(cat "$work/err")"

# ---- check ---------------------------------------------------------------
# The key itself as the answers: all right.
run 0 check "$work/group/key.csv" "$work/group/key.csv"
grep -q 'Зачтено вариантов: 30 из 30' "$work/out" || fail "check of the key: $(cat "$work/out")"
# Two answers wrong, in variants 4 and 17.
awk -F, -v OFS=, 'NR == 5 { $2 = "12345" } NR == 18 { $6 = "999" } { print }' \
    "$work/group/key.csv" >"$work/answers.csv"
run 0 check "$work/group/key.csv" "$work/answers.csv"
grep -q 'Зачтено вариантов: 28 из 30' "$work/out" || fail "check: $(cat "$work/out")"
wrong=$(grep -c '— неверно' "$work/out")
[ "$wrong" = 2 ] || fail "$wrong wrong answers reported, not 2: $(cat "$work/out")"
grep -q '^Вариант 4, RA \[q·L\]: ответ «12345»' "$work/out" || fail "variant 4 not named"
grep -q '^Вариант 17, |M|max \[q·L²\]: ответ «999»' "$work/out" || fail "variant 17 not named"
# The summary table as a CSV file: 30 rows, the two variants failed.
run 0 check "$work/group/key.csv" "$work/answers.csv" --report "$work/summary.csv"
[ "$(wc -l <"$work/summary.csv")" = 31 ] || fail "the summary has not 30 rows"
grep -q '^4,0\?[0-9]*,1,0,0,не зачтено' "$work/summary.csv" || fail "summary: $(sed -n 5p "$work/summary.csv")"
[ "$(grep -c 'не зачтено' "$work/summary.csv")" = 2 ] || fail "not two variants failed in the summary"
# Within a generous tolerance the same answers still fail (they are far off).
run 0 check "$work/group/key.csv" "$work/answers.csv" --tolerance 5
grep -q 'допуск 5.00 %' "$work/out" || fail "the tolerance is not told"

# ---- refusals --------------------------------------------------------------
cat >"$work/small.krivel" <<'KRIVEL'
{"format": "krivel-problem", "version": 1, "task": "beam",
 "beam": {"lo": "10", "ps": "0", "vs": "10", "twoHinges": true, "fixedEnd": false,
          "ks": "1", "km": "0", "krn": "0", "zoom": 0,
          "forces": [{"slot": 1, "pos": 3, "value": 2, "dir": 0}], "moments": [], "spanLoads": []},
 "variants": {"forces[1].dir": {"choice": [0, 1]}}}
KRIVEL
run 1 variants "$work/small.krivel" --count 3 --out "$work/small"
grep -q 'различных вариантов у него всего 2' "$work/err" || fail "the refusal: $(cat "$work/err")"
[ -e "$work/small" ] && fail "a refused template made its folder"
run 1 variants "$work/small.krivel" --count 0 --out "$work/small"
grep -q '^krivel: число вариантов должно быть от 1 до 300, а не 0\.$' "$work/err" ||
    fail "count 0: $(cat "$work/err")"
run 1 variants "$work/small.krivel" --count 301 --out "$work/small"
run 1 solve "$work/missing.krivel"
grep -q "^krivel: $work/missing.krivel: Файл не найден\.$" "$work/err" || fail "missing: $(cat "$work/err")"
echo '{"format": "krivel-problem"' >"$work/cut.krivel"
run 1 solve "$work/cut.krivel"
printf 'a,b\r\n1,2\r\n' >"$work/nokey.csv"
run 1 check "$work/nokey.csv" "$work/answers.csv"
grep -q 'В ключе нет столбца «Вариант»' "$work/err" || fail "a key without variants: $(cat "$work/err")"
run 1 check "$work/group/key.csv" "$work/answers.csv" --tolerance 101
# A malformed command line: the usage error, status 2.
run 2 variants "$work/small.krivel" --count many --out "$work/x"
run 2 variants "$work/small.krivel" --out "$work/x"
run 2 solve "$work/small.krivel" --format pdf
run 2 check "$work/group/key.csv"
run 2 solve "$work/small.krivel" --count 3
grep -q 'Справка о параметрах: krivel --help' "$work/err" || fail "usage: $(cat "$work/err")"
run 0 --help
grep -q 'krivel variants ШАБЛОН.krivel --count N' "$work/out" || fail "--help names no tools"
echo "passed"
