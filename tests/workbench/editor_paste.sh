# The terminal's clipboard: a bracketed paste inserts its text as it came (no
# indentation added, no key bindings, one undo step); a copy reaches the
# terminal's clipboard through OSC 52 (tmux with set-clipboard on); the paste
# mode is off while another program has the terminal and after the end.
source "$(dirname "$0")/tmux_harness.bash"
# The keys stay in one editor between waits: they may come quickly.
KEY_PAUSE=0.03

# start_with_shell TERM FILE: the workbench on FILE, with /bin/sh as its DOS
# shell; after it ends, cat -v shows what the terminal sends.
start_with_shell() {
    tmux -L "$SOCKET" kill-server 2>/dev/null
    SOCKET="editor-test-$$-$RANDOM"
    tmux -L "$SOCKET" -f /dev/null start-server \; \
        set-option -g default-terminal "$1" \; \
        set-option -g set-clipboard on \; \
        new-session -d -x 80 -y 25 -c "$WORK_DIR" \
        "env LANG=C.UTF-8 COMSPEC=/bin/sh PS1='$ ' '$WORKBENCH' '$2'; echo 'workbench ended'; cat -v" ||
        fail "tmux could not start"
}

# paste TEXT: pastes TEXT the way a terminal does, bracketed when asked for.
paste() {
    tmux -L "$SOCKET" set-buffer -- "$1"
    tmux -L "$SOCKET" paste-buffer -p
}

# clipboard: what tmux's newest buffer holds.
clipboard() { tmux -L "$SOCKET" show-buffer 2>/dev/null; }
clipboard_holds() { [[ "$(clipboard)" == "$1" ]]; }
clipboard_differs() { echo "the terminal's clipboard holds '$(clipboard)', not '$1'"; }

# wait_for_clipboard TEXT: until tmux's newest buffer holds exactly TEXT.
wait_for_clipboard() { wait_until --report clipboard_differs clipboard_holds "$1"; }

for term in xterm-256color screen-256color; do
    file="$WORK_DIR/paste-$term.psc"
    printf 'start\r\nstop\r\n' >"$file"
    start_with_shell "$term" "$file"
    wait_for "paste-$term.psc ═"
    wait_for_line 3 "start"

    # An indented block with a tab and a Ctrl+Y in it arrives unchanged.
    key Down
    paste $'  daca x atunci\n\t  scrie y\x19z\n'
    wait_for_line 6 "stop"
    wait_for_line 4 "  daca x atunci"
    wait_for_position 4:1
    key F2
    wait_for_bytes "$file" 'start\r\n  daca x atunci\r\n\t  scrie y\031z\r\nstop\r\n'

    # The whole paste is one undo step.
    key M-e a
    wait_for_line 4 "stop"
    wait_for_position 2:1

    # Ctrl+Ins and Shift+Del reach the terminal's clipboard.
    key Home S-End C-IC
    wait_for_clipboard "stop"
    key Up Home S-Right S-Right S-Right S-DC
    wait_for_line 3 "rt"
    wait_for_clipboard "sta"

    # While the DOS shell has the terminal, a paste is not bracketed.
    key M-f o
    wait_for "Comanda ptr revenire ... exit"
    type_text "cat -v"
    key Enter
    sleep 0.2
    paste $'in shell\n'
    wait_for "in shell"
    screen | grep -qF "[200~" && fail "the shell got a bracketed paste"
    key C-d
    type_text "exit"
    key Enter
    wait_for "paste-$term.psc ═"

    # Back in the workbench, pastes are bracketed again.
    key C-Home
    paste $'one\n  two\n'
    wait_for_line 4 "  two"
    wait_for_line 5 "rt"

    # After the end the terminal is left without the paste mode.
    key M-x
    wait_for "Salvati?"
    key Tab Enter
    wait_for "workbench ended"
    paste $'after end\n'
    wait_for "after end"
    screen | grep -qF "[200~" && fail "a bracketed paste after the end"
done
echo PASS
