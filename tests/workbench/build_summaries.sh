# The road says how each step went, on a line of its own before the pause:
# the translation counted from the message file, the compile by its exit
# status, the program's end (with the cause when a signal stopped it); a line
# before the program says that it runs; Alt+F5 before any run says so.
source "$(dirname "$0")/build_common.bash"

W=$WORK_DIR
printf 'int neutil\r\nstart\r\n\tscrie "gata"\r\nstop\r\n' >"$W/bun.psc"
printf 'start\r\n\tx = 1\r\nstop\r\n' >"$W/gresit.psc"
printf '#include <stdio.h>\nint main(void) { printf("fara sfarsit de linie"); return 3; }\n' >"$W/fara.c"
printf 'int main(void) { volatile int a = 7, z = 0; return a / z; }\n' >"$W/zero.c"
printf 'int main(void) { *(volatile int *)0 = 1; return 0; }\n' >"$W/memorie.c"
printf 'int main(void) { return }\n' >"$W/stricat.c"

# pause_after TEXT [NEXT]: TEXT stands on a line of its own right above the
# pause, which stands alone too; a key brings the workbench back (or NEXT).
pause_after() {
    wait_for "$PAUSE_TEXT"
    local lines
    lines=$(screen | sed 's/[[:space:]]*$//' | grep -v '^$')
    [[ "$(tail -n 1 <<<"$lines")" == "$PAUSE_TEXT" ]] || fail "the pause does not stand on its own line"
    [[ "$(tail -n 2 <<<"$lines" | head -n 1)" == "$1" ]] || fail "no line '$1' above the pause"
    key x
    wait_for "${2:-F10 Menu}"
}

# run_c FILE: Execute on FILE, compiling it first.
run_c() {
    start_workbench "$TERM_NOW" "$1"
    wait_for "$W/$1 ═"
    key C-F9
    yes_to "Compilez fisierul '$W/$1' ?"
    pause_after "Compilare reusita." "Programul ruleaza (Ctrl+C il opreste)."
    wait_line 1 "Programul ruleaza (Ctrl+C il opreste)."
}

for TERM_NOW in "${TERMS[@]}"; do
    start_workbench "$TERM_NOW" bun.psc
    wait_for "$W/bun.psc ═"
    key M-F5
    ok_to "Nici un program nu a rulat inca."
    wait_for "$W/bun.psc ═"
    key M-F9
    pause_after "Translatare reusita: 1 avertismente."
    no_to "Deschid fisierul '$W/bun.msg' ?"
    no_to "Deschid fisierul '$W/bun.c' ?"

    start_workbench "$TERM_NOW" gresit.psc
    wait_for "$W/gresit.psc ═"
    key M-F9
    pause_after "Translatarea s-a oprit: 1 erori, 0 avertismente."
    no_to "Deschid fisierul '$W/gresit.msg' ?"
    no_to "Deschid fisierul '$W/gresit.c' ?"

    start_workbench "$TERM_NOW" stricat.c
    wait_for "$W/stricat.c ═"
    key F9
    pause_after "Compilarea a esuat (cod 1)."

    run_c fara.c
    wait_line 2 "fara sfarsit de linie"
    pause_after "Programul s-a terminat."
    run_c zero.c
    pause_after "Programul s-a oprit: impartire la zero"
    run_c memorie.c
    pause_after "Programul s-a oprit: acces gresit la memorie"
    # What the programs wrote stays on their screen.
    key M-F5
    wait_for "Programul s-a oprit: acces gresit la memorie"
    key x
    wait_for "F10 Menu"
done
echo "PASS"
