# An exam algorithm in the workbench: a .alg file with diacritics is edited
# (the signs typed as <- and >=, a block drawn around three lines, a pasted
# quote made plain, the signs switched off), saved byte for byte, translated,
# compiled and run with the exam's expected output.
source "$(dirname "$0")/build_common.bash"

W=$WORK_DIR
cp "$MIRTAL_SOURCE_DIR/examples/proiect.ini" "$W/"
printf '%s\n' 'citește n (număr natural)' 's←0' 'cât timp n≠0 execută' ' s←s+n%10' ' n←[n/10]' 'scrie s' >"$W/cifre.alg"
start_workbench xterm-256color cifre.alg
wait_for "$W/cifre.alg ═"
wait_for "citește n (număr natural)"

# The three lines of the loop, inside ┌ │ └■.
key C-Home Down Down S-Down S-Down S-Down
key M-e
wait_for "Blocuri in jurul liniilor"
key b
wait_for "┌cât timp n≠0 execută"
wait_for "│ n←[n/10]"
wait_for "└■"

# A quote as a PDF copy brings it, made plain; then the signs as they are typed.
key C-End
type_text "scrie ‘ ‘"
wait_for "scrie ‘ ‘"
key Home S-End M-e
wait_for "Curata textul lipit"
key l
wait_for "scrie ' '"
key End Enter
type_text "k<-s*2"
wait_for "k←s*2"
key Enter
type_text "dacă k>=10 atunci scrie k"
wait_for "dacă k≥10 atunci scrie k"
key Enter

# Switched off, the pair stays as it is typed (the translator reads <- too).
key M-e
wait_for "Examen: semne la tastare"
key e
ok_to "In ferestrele .ALG semnele raman asa cum sunt tastate."
type_text "x<-1"
wait_for "x<-1"

key F2
expected="$W/expected.alg"
printf '%s\n' 'citește n (număr natural)' 's←0' '┌cât timp n≠0 execută' '│ s←s+n%10' '│ n←[n/10]' '└■' 'scrie s' \
    "scrie ' '" 'k←s*2' 'dacă k≥10 atunci scrie k' >"$expected"
printf 'x<-1' >>"$expected"
# not_saved_as_expected FILE: shows the start of FILE's bytes and says it differs.
not_saved_as_expected() {
    od -c "$1" | head -40 >&2
    echo "$(basename "$1") was not saved byte for byte"
}
wait_until --report not_saved_as_expected same_bytes "$W/cifre.alg" "$expected"

# Translate, compile and run: the messages name the .alg file's lines.
key M-F9
wait_for "Avertisment: Variabila 'x' nu a fost utilizata"
after_pause
yes_to "Deschid fisierul '$W/cifre.msg' ?"
yes_to "Deschid fisierul '$W/cifre.c' ?"
wait_for "$W/cifre.c ═"
wait_for "(int)floor(n*1.0/10)"
key F9
after_pause
expect_program "$W/cifre"
key C-F9
no_to "Compilez fisierul '$W/cifre.c' ?"
type_text "1234"
key Enter
wait_for "10 20"
after_pause
wait_for "$W/cifre.c ═"
echo "build_exam: passed"
