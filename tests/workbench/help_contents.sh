# The help's table of contents, "Cuprins", in a real terminal: reached from
# the link at the end of a topic, from Help > Cuprins (with and without a
# window) and from F1 pressed inside the help window.
source "$(dirname "$0")/tmux_harness.bash"

printf 'start\r\n  x = 5\r\nstop\r\n' > "$WORK_DIR/prog.psc"

for term in "${TERMS[@]}"; do
    start_workbench "$term" prog.psc

    # The window's topic ends with its link back; Shift+Tab goes round to it.
    key F1
    help_title "Fereastra cu pseudocod (.PSC)"
    key BTab
    wait_for "Inapoi la Cuprins."
    if [[ $term == xterm-256color ]]; then
        colour_screen | grep -qF $'\e[44mCuprins' || fail "the link back to Cuprins is not the selected one"
    fi
    key Enter
    help_title "Cuprins"
    wait_for "Mediul de lucru"
    # Backspace returns to the topic the link was followed from.
    key BSpace
    help_title "Fereastra cu pseudocod (.PSC)"

    # F1 inside help opens Cuprins; Backspace comes back; F1 on Cuprins stays there.
    key F1
    help_title "Cuprins"
    key F1
    help_title "Cuprins"
    key BSpace
    help_title "Fereastra cu pseudocod (.PSC)"
    close_help

    # Help > Cuprins from the menu, on a pseudocode window.
    key M-h
    wait_for "Cuprins"
    key u
    help_title "Cuprins"
    close_help
    type_text "Z"
    wait_for "Zstart"

    key M-x
    wait_for "prog.psc"
    key n
    wait_ended
done

# Help > Cuprins with no window open.
start_workbench xterm-256color
key M-h
wait_for "Cuprins"
key u
help_title "Cuprins"
close_help
key M-x
wait_ended
echo "help contents: ok"
