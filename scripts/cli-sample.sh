#!/usr/bin/env bash
# Runs a broad sample of zelto-cli invocations (keys, flows, print, complex) and
# writes each one's command line, output, error output and exit status to a
# numbered file in OUT. A change that must leave every output as it was is
# checked by running this with the binary before and after it, then
# `diff -r OUT_BEFORE OUT_AFTER`.
#
# usage: scripts/cli-sample.sh ZELTO_CLI OUT
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 ZELTO_CLI OUT" >&2
    exit 2
fi
cli=$(realpath "$1")
out=$(realpath -m "$2")
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# Every run in a scratch folder of its own, with relative file names, so that
# no output names a random path; the system locale and zone pinned.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C.UTF-8 TZ=UTC
mkdir -p "$out"
rm -f "$out"/[0-9]*.txt

count=0

# run ARG...: one invocation into the next numbered file.
run() {
    count=$((count + 1))
    local status=0
    "$cli" "$@" >stdout 2>stderr || status=$?
    {
        printf 'zelto-cli'
        [[ $# -eq 0 ]] || printf ' %q' "$@"
        printf '\n--- stdout\n'
        cat stdout
        printf -- '--- stderr\n'
        cat stderr
        printf -- '--- exit %d\n' "$status"
        # A state file written by --save belongs to the output.
        if [[ -f saved.95d ]]; then
            printf -- '--- saved.95d\n'
            sha256sum <saved.95d
            rm saved.95d
        fi
    } >"$(printf '%s/%04d.txt' "$out" "$count")"
}

# Token sequences of the main calculator; each prints the display in Italian,
# in English with the English separators, and the whole state as JSON.
main_sequences=(
    "12 ENT 3 +" "12 ENT 3 -" "12 ENT 3 X" "12 ENT 3 /" "5 ENT 0 /" "0 1/x"
    "50 ENT 10 %" "200 ENT 50 %T" "80 ENT 100 D%" "2 ENT 10 y^x" "1 e^x" "10 Ln"
    "0 Ln" "1000 Log" "2 sqrt" "2 CaS sqrt" "7,75 int" "7,75 CaS fra"
    "1234567,891" "00 000 5" "1 ENT 2 ENT 3 ENT 4 Giu Giu" "1 ENT 2 x-y"
    "3 ENT 4 + ULT" "1 ENT 2 ENT 3 ENT 4 ENT 5 ENT 6 ENT 7 ENT 8 ENT 9 + + + + + + +"
    "12345 <- <-" "5 Can 7" "9 CaS CaS" "1 esp 5" "1,5 esp 3 CaS ENT 2 X"
    "dec 5 1 ENT 3 /" "dec 0 2 ENT 3 /" "SCI 1234" "SCI 1234 ENT 2 / SCI"
    "10 ENT 400 y^x" "9 esp 99 ENT X" "10 ENT 400 y^x 3 Mem 4 copia"
    "7 Mem 3 Ric 3" "7 Mem 3 2 Mem + 3 Ric 3" "5 Mem 1 mem" "4 Mem 9 Can Ric 9"
    "mem reg" "reg cambia" "1 ENT 2 ENT 3 ENT 4 reg cambia" "3 copia" "incolla"
    "3 1 : 0 8 : 1 8 8 9" "3 1 : 0 8 : 1 8 8 9 Data/gg" "3 0 : 0 2 : 2 0 0 0"
    "1 : 1 3 : 2 0 0 0" "2 9 : 0 2 : 2 0 0 0 Data/gg" "1 5 : 0 3 : 2 0 2 4 ENT 3 0 +"
    "0 1 : 0 1 : 2 0 0 0 Data/gg 1000 Vers/prel 0 1 : 0 1 : 2 0 0 1 Data/gg 1100 CaS Vers/prel run"
    "0 1 : 0 1 : 2 0 0 0 Data/gg 1000 Vers/prel 0 1 : 0 7 : 2 0 0 0 Data/gg 0 Vers/prel 5 i run"
    "3 0 Data/gg 500 Vers/prel 3 0 Data/gg 500 Vers/prel 3 0 Data/gg 1020 CaS Vers/prel run"
    "0 1 : 0 1 : 2 0 0 0 Data/gg 100 Vers/prel 0 1 : 0 2 : 2 0 0 0 Data/gg 200 Vers/prel indietro avanti"
    "1000 Vers/prel" "5 i" "run" "C/T" "1 Data/gg 2 Vers/prel C/T"
    "key:F1" "key:F4 key:F5" "key:F6 2" "key:F8" "key:Home key:End key:PgUp key:PgDn"
    "5 key:Delete" "1 key:Enter 2 key:+" "1 key:Space 2 key:Esc" "123 key:Backspace"
    "key:q" "key:q key:q" "menu:tasti key:Q" "key:m key:r" "key:t" "key:D"
    "menu:eng 5 ENT 0 /" "menu:deu 2 sqrt" "menu:spa 0 Ln" "menu:ita 1 ENT 0 /"
    "menu:usa 3 1 : 0 8 : 1 8 8 9" "menu:usa 0 8 : 3 1 : 1 8 8 9 Data/gg menu:eur"
    "menu:suo1 1 + menu:suo 2 menu:suo2 3" "menu:gui" "menu:piano menu:piano"
    "menu:info" "menu:fine" "menu:cal" "menu:cal cal:31/08/1889" "menu:usa cal:08/31/1889 Data/gg"
    "menu:sfo colour:255,0,0" "menu:pri colour:cancel" "menu:sfo_c colour:300,-4,12" "menu:sfo"
    "C/V" "note" "S" "apri salva" "piccolo" "piccolo piccolo" "OFF"
    "1 Data/gg 100 Vers/prel 2 Data/gg 200 Vers/prel S"
    "1 Data/gg 100 Vers/prel 2 Data/gg 200 CaS Vers/prel S:video"
    "0 1 : 0 1 : 2 0 0 0 Data/gg 100 Vers/prel 0 1 : 0 1 : 1 9 9 9 Data/gg 50 Vers/prel S:ordina,Intest=Conto"
    "1 Data/gg 100 Vers/prel S:annulla" "1 Data/gg 100 Vers/prel S:chiudi"
)
for sequence in "${main_sequences[@]}"; do
    read -ra tokens <<<"$sequence"
    run keys --separators ., "${tokens[@]}"
    run keys --separators ,. --lang en "${tokens[@]}"
    run keys --json --separators ., "${tokens[@]}"
done

# German and Spanish: the refusals, the register's words and the captions.
for lang in de es; do
    for sequence in "5 ENT 0 /" "0 Ln" "2 CaS sqrt" "3 0 : 0 2 : 2 0 0 0" "1 : 1 3 : 2 0 0 0" \
        "1 Data/gg 100 Vers/prel 2 Data/gg 200 CaS Vers/prel run" "SCI 1234" "key:l key:k key:e"; do
        read -ra tokens <<<"$sequence"
        run keys --separators ., --lang "$lang" "${tokens[@]}"
    done
    run keys --json --separators ., --lang "$lang" 3 1 : 0 8 : 1 8 8 9 Data/gg
done

# Options of keys, dates in the US order, the clipboard and the system's own
# separators.
for sequence in "3 1 : 0 8 : 1 8 8 9" "0 8 : 3 1 : 1 8 8 9 Data/gg" "1 3 : 0 1 : 2 0 0 0" \
    "menu:eur 3 1 : 0 8 : 1 8 8 9"; do
    read -ra tokens <<<"$sequence"
    run keys --us-dates --separators ., "${tokens[@]}"
    run keys --json --us-dates --separators ,. "${tokens[@]}"
done
for clip in " 12.5" "1.234,5" "abc" "-7E3" "" "31/08/1889"; do
    run keys --separators ., --clipboard "$clip" incolla
done
run keys 1234,5 ENT 2 X
run keys --separators "'," 1234567,5
run keys --separators " ," 1234567,5

# The state file: a copy of the golden file loaded, changed and saved again.
cp "$source_dir/tests/core/data/golden.95d" golden.95d
run keys --load golden.95d
run keys --json --load golden.95d
run keys --load golden.95d --lang en 2 +
run keys --load golden.95d reg mem Ric 1
run keys --load golden.95d --save saved.95d
run keys --load golden.95d --save saved.95d 5 ENT 7 X 3 Mem 2
run keys --separators ., --save saved.95d 0 1 : 0 1 : 2 0 0 0 Data/gg 1000 Vers/prel 12 ENT 3
run keys --json --us-dates --save saved.95d 0 8 : 3 1 : 1 8 8 9
run keys --load missing.95d 1
head -c 1000 golden.95d >short.95d
run keys --load short.95d
run keys --save no-such-folder/saved.95d 1

# Refusals before anything runs.
run keys 1 frobnicate
run keys --json 1 frobnicate
run keys --lang fr 1
run keys --separators . 1
run keys --separators 11 1
run keys menu:sfo colour:1,2
run keys colour:1,2,3
run keys S:frob
run keys cal:31-08-1889
run keys key:NoSuchKey
run nosuchcommand
run

# Registers of movements for flows and print.
printf 'data;importo\n01/01/2000;-1000\n01/01/2001;1100\n' >simple.csv
printf '01/01/2000;1000\n01/07/2000;-250.5\n01/01/2001;-250.5\n01/07/2001;-250.5\n01/01/2002;0\n' >last.csv
printf '01/01/2000;0\n01/01/2001;-500\n01/01/2002;-500\n01/01/2003;1200\n' >first.csv
printf '0;1000\n30;-500\n31;-520.75\n' >days.csv
printf '01/31/2000;-1000\n12/31/2000;1080\n' >us.csv
printf '01/01/2000;1000\nnot a line\n' >bad.csv
printf '' >empty.csv
printf '31/02/2000;5\n' >baddate.csv
printf '01/01/2000;1000\n15;-500\n' >mixed.csv
for k in $(seq 1 40); do
    printf '%02d/%02d/20%02d;%s\n' $((k % 28 + 1)) $((k % 12 + 1)) $((k / 12 + 1)) \
        $((k == 1 ? -10000 : 300 + k * 7))
done >long.csv
registers=(simple.csv last.csv first.csv days.csv bad.csv empty.csv baddate.csv mixed.csv
    long.csv missing.csv)

for file in "${registers[@]}"; do
    run flows "$file"
    run flows --rate 5 "$file"
    run flows --decimals 6 "$file"
    run print "$file"
    run print --separators ,. --lang en --heading "Conto 2000" "$file"
done
run flows --us-dates us.csv
run flows us.csv
run flows --rate 0 last.csv
run flows --rate -20 first.csv
run flows --rate nan simple.csv
run flows --decimals 12 simple.csv
run flows - <simple.csv
for lang in it en de es; do
    run print --lang "$lang" --separators ., --sorted long.csv
done
run print --us-dates --separators ., us.csv
run print --rate 5 --separators ., last.csv
run print --heading "Intestazione àèìòù" --separators ., simple.csv
run print - <days.csv

# The complex-number calculator; each sequence prints level 0 and, in a second
# run, the whole window as JSON.
complex_sequences=(
    "cart reale=3 immaginario=4 entra" "cart reale=-1 immaginario=1 entra"
    "vettore=2 angolo=30 entra vettore=3 angolo=60 x"
    "cart reale=3 immaginario=4 entra reale=1 immaginario=-2 x"
    "vettore=5 entra vettore=2 +" "vettore=5 entra vettore=2 -" "vettore=6 angolo=90 entra vettore=3 angolo=90 /"
    "vettore=5 entra vettore=0 /" "vettore=2 entra vettore=3 y^x" "vettore=0 entra vettore=3 y^x"
    "vettore=1 angolo=90 1/x" "vettore=1 angolo=90 x^2" "vettore=4 angolo=180 sqrt"
    "cart immaginario=3.14159265358979 e^x" "vettore=1000 e^x" "vettore=1 angolo=360 Ln"
    "vettore=0 Ln" "vettore=10 Log" "cart reale=-1 immaginario=1 Log"
    "cart immaginario=1 sen" "cart reale=1 immaginario=1 sen" "cart reale=1 immaginario=1 cos"
    "cart reale=1.5707963267949 tan" "cart reale=.5 immaginario=.3 cot"
    "vettore=2 aSen" "cart reale=-2 aCos" "cart immaginario=2 aTan" "cart immaginario=1 aTan"
    "cart reale=.5 immaginario=-.3 aCot" "cart reale=.3 immaginario=.7 hSen" "cart reale=.3 hCos"
    "cart reale=400 immaginario=1 hTan" "vettore=1 hCot" "cart reale=-1.5 immaginario=2.5 ahSe"
    "cart reale=.5 immaginario=.3 ahCo" "cart reale=2 ahtg" "cart reale=.5 ahCt"
    "altro cart reale=1 immaginario=800 sec" "altro cart immaginario=-750 csc" "altro vettore=0 aSec"
    "altro cart reale=.5 immaginario=.3 aSec" "altro cart reale=-1.2 immaginario=-.7 aCsc"
    "altro cart reale=800 immaginario=1 hSec" "altro cart reale=-720 immaginario=3 hCsc"
    "altro cart reale=.5 immaginario=-.3 ahSc" "altro cart reale=-1.2 immaginario=-.7 ahCs"
    "vettore=1 entra vettore=2 entra vettore=3 giu" "vettore=1 entra vettore=2 x-y"
    "vettore=3 entra vettore=4 x ult" "vettore=7 display"
    "vettore=2 angolo=45 mem A vettore=1 ric A +" "vettore=9 mem D ric B ric D"
    "dms gradi=45 primi=30 secondi=15 entra" "vettore=2 angolo=30.51 dms"
    "polar vettore=2 angolo=30 cart" "cart reale=3 immaginario=4 entra polar"
    "vettore=3 copia1 copia2 copia3 copia4" "incolla1" "incolla3 incolla4 entra"
    "piccolo" "ingombro ingombro" "primo" "suo1 vettore=1 entra suo suo2"
    "cart reale=3 immaginario=4 entra reale=1 immaginario=2 esci x-y" "esci"
    "vettore=1e300 entra vettore=1e300 x" "reale=abc" "vettore=1.234,5"
)
for sequence in "${complex_sequences[@]}"; do
    read -ra tokens <<<"$sequence"
    run complex --separators ., "${tokens[@]}"
    run complex --json --separators ., "${tokens[@]}"
done
for options in "--separators ., --decimals 3" "--separators ,. --decimals 0" "--separators ., --sci" \
    "--separators ,. --decimals 9 --sci"; do
    read -ra shaped <<<"$options"
    run complex --json "${shaped[@]}" cart reale=1234.5 immaginario=-0.25 entra
done
run complex --clipboard "3,5" --separators ., incolla1 entra
run complex --clipboard "12abc" --separators ., incolla1 entra
run complex --json vettore=2 frob
run complex colore=2 entra
run complex --decimals 10 entra
run complex --separators . entra

echo "$count runs in $out"
