# When the workbench cannot save the window's file, nothing runs on the old
# copy on disk: the save error is the only thing that happens.
source "$(dirname "$0")/build_common.bash"

W=$WORK_DIR
for term in "${TERMS[@]}"; do
    for command in M-F9 F9 C-F9; do
        rm -rf "$W/d"
        mkdir "$W/d"
        printf 'start\r\nstop\r\n' >"$W/d/p.psc"
        printf 'int main(void) { return 0; }\n' >"$W/d/p.c"
        file=p.psc
        [[ $command == F9 ]] && file=p.c
        start_workbench "$term" "d/$file"
        wait_for "$W/d/$file ═"
        type_text "x"
        # The folder becomes a file: no one, not even root, can write there now.
        rm -rf "$W/d"
        touch "$W/d"
        key "$command"
        [[ $command == C-F9 ]] && yes_to "Translatez fisierul '$W/d/$file' ?"
        wait_for "Eroare la"
        key Enter
        wait_gone "Eroare la"
        settle
        screen | grep -qF "$PAUSE_TEXT" && fail "$command ran a command after the save failed"
        screen | grep -qF "Deschid fisierul" && fail "$command went on after the save failed"
        key M-F5
        ok_to "Nici un program nu a rulat inca."
        key M-x
        no_to "a fost modificat. Salvati?"
        wait_ended
        rm -f "$W/d"
    done
done
echo "PASS"
