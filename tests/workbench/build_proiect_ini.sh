# Compile finds its command: proiect.ini beside the C file first, then in the
# folder the workbench was started from, else the built-in gcc command; only
# its first line counts. A proiect.ini that cannot serve is said in a box and
# nothing runs; a C file is never run as a command of its own.
source "$(dirname "$0")/build_common.bash"

W=$WORK_DIR
mkdir "$W/sub"
# Both a shell script and a C program: run as a command, it leaves a mark.
printf '#if 0\ntouch ran-as-command; exit\n#endif\nint main(void) { return 0; }\n' >"$W/sub/prog.c"
chmod +x "$W/sub/prog.c"

# no_run_for TEXT: F9 shows a box with TEXT and runs nothing.
no_run_for() {
    key F9
    wait_for "$1"
    screen | grep -qF "$PAUSE_TEXT" && fail "a command ran"
    key Enter
    wait_gone "$1"
}

for term in "${TERMS[@]}"; do
    rm -f "$W/proiect.ini" "$W/sub/proiect.ini" "$W/sub/prog"
    start_workbench "$term" sub/prog.c
    wait_for "$W/sub/prog.c ═"

    # None anywhere: the built-in command compiles the program.
    key F9
    after_pause
    expect_program "$W/sub/prog"
    [[ -e "$W/ran-as-command" || -e "$W/sub/ran-as-command" ]] && fail "the C file ran as a command"

    # The start folder's, then the C file's folder's, first line only.
    printf 'echo FROM-START-FOLDER\n' >"$W/proiect.ini"
    key F9
    wait_for "FROM-START-FOLDER $W/sub/prog.c"
    after_pause
    printf 'echo FROM-FILE-FOLDER\r\necho SECOND-LINE\n' >"$W/sub/proiect.ini"
    key F9
    wait_for "FROM-FILE-FOLDER $W/sub/prog.c"
    screen | grep -qF "SECOND-LINE" && fail "a second line of proiect.ini ran"
    after_pause

    # Empty, a folder of that name, a line too long: a box each.
    : >"$W/sub/proiect.ini"
    no_run_for "nu contine comanda de"
    printf '\n\necho HIDDEN\n' >"$W/sub/proiect.ini"
    no_run_for "nu contine comanda de"
    rm "$W/sub/proiect.ini"
    mkdir "$W/sub/proiect.ini"
    no_run_for "nu poate fi citit."
    rmdir "$W/sub/proiect.ini"
    printf 'echo %02100d\n' 0 >"$W/sub/proiect.ini"
    no_run_for "are comanda de compilare"
    wait_for "$W/sub/prog.c ═"
    key M-x
    wait_ended
done
[[ -e "$W/ran-as-command" || -e "$W/sub/ran-as-command" ]] && fail "the C file ran as a command"
echo "PASS"
