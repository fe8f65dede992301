# Execute never runs an older program: a translation that wrote an error or a
# compile that failed stops the chain after the pause with a box; without a
# program at all a box says it was not compiled.
source "$(dirname "$0")/build_common.bash"

W=$WORK_DIR

# no_program_ran: the workbench is back and no program was handed the terminal.
no_program_ran() {
    settle
    screen | grep -qF "$PAUSE_TEXT" && fail "something ran after the box"
    key M-F5
    wait_for "$PAUSE_TEXT"
    screen | grep -qF "versiunea A" && fail "the old program ran"
    key x
    wait_for "F10 Menu"
}

for term in "${TERMS[@]}"; do
    rm -f "$W"/st* "$W"/nou*
    printf 'start\r\n\tscrie "versiunea A"\r\nstop\r\n' >"$W/st.psc"
    start_workbench "$term" st.psc
    wait_for "$W/st.psc ═"
    # Version A translated, compiled and run once.
    key C-F9
    yes_to "Translatez fisierul '$W/st.psc' ?"
    after_pause
    no_to "Deschid fisierul '$W/st.msg' ?"
    yes_to "Deschid fisierul '$W/st.c' ?"
    yes_to "Compilez fisierul '$W/st.c' ?"
    wait_program "$W/st"
    wait_for "$PAUSE_TEXT"
    key x
    wait_for "versiunea A"
    after_pause
    key M-F3
    wait_for "$W/st.psc ═"

    # The source gets an error: the chain stops after the translation.
    key C-Home Down
    type_text "x = 1"
    key Enter
    key C-F9
    yes_to "Translatez fisierul '$W/st.psc' ?"
    after_pause
    ok_to "Translatarea a dat erori: programul nu se executa."
    no_to "Deschid fisierul '$W/st.msg' ?"
    no_to "Deschid fisierul '$W/st.c' ?"
    wait_for "$W/st.psc ═"
    no_program_ran

    # A C file that does not compile: the old program does not run either.
    printf 'int main(void) { return }\n' >"$W/st.c"
    start_workbench "$term" st.c
    wait_for "$W/st.c ═"
    key C-F9
    yes_to "Compilez fisierul '$W/st.c' ?"
    after_pause
    ok_to "Compilarea a esuat: programul nu se executa."
    wait_for "$W/st.c ═"
    no_program_ran

    # No program at all: said in Romanian, from a C window and from a source window.
    printf 'int main(void) { return 0; }\n' >"$W/nou.c"
    printf 'start\r\nstop\r\n' >"$W/nou.psc"
    start_workbench "$term" nou.c nou.psc
    wait_for "$W/nou.psc ═"
    key C-F9
    no_to "Translatez fisierul '$W/nou.psc' ?"
    ok_to "Programul '$W/nou' nu a fost compilat."
    key F6
    wait_for "$W/nou.c ═"
    key C-F9
    no_to "Compilez fisierul '$W/nou.c' ?"
    ok_to "Programul '$W/nou' nu a fost compilat."
    settle
    screen | grep -qF "$PAUSE_TEXT" && fail "the shell was asked to run a missing program"
done
echo "PASS"
