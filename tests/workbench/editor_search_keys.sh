# The editing keys beside the menus, under both terminal descriptions tmux may
# announce: Ctrl+Z undoes (and never stops the workbench), Ctrl+F finds,
# Ctrl+G searches again and asks at the end of the text whether to go on from
# the start, Ctrl+R replaces; with no window the keys do nothing.
source "$(dirname "$0")/tmux_harness.bash"

for term in "${TERMS[@]}"; do
    file="$WORK_DIR/keys-$term.txt"
    printf 'alfa beta alfa\r\n' >"$file"
    start_workbench "$term" "$file"
    wait_for "keys-$term.txt"
    wait_for_position 1:1

    type_text "X"
    expect_box 3 2 <<<"Xalfa beta alfa "
    key C-z
    expect_box 3 2 <<<"alfa beta alfa "
    wait_for_position 1:1
    [[ $(ps -o stat= -p "$(workbench_pid)") != T* ]] || fail "Ctrl+Z stopped the workbench under $term"

    key C-f
    wait_for "Textul cautat"
    type_text "alfa"
    key Enter
    wait_gone "Textul cautat"
    wait_for_position 1:5
    key C-g
    wait_for_position 1:15
    key C-g
    wait_for "Am ajuns la sfarsit. Continui de la inceput?"
    key n
    wait_gone "Am ajuns la sfarsit"
    wait_for_position 1:15
    key C-g
    wait_for "Am ajuns la sfarsit. Continui de la inceput?"
    key d
    wait_gone "Am ajuns la sfarsit"
    wait_for_position 1:5

    key C-r
    wait_for "Urmatorul"
    type_text "beta"
    key M-u
    type_text "gama"
    key Enter
    wait_for "Inlocuiesc?"
    key Enter
    wait_gone "Inlocuiesc?"
    expect_box 3 2 <<<"alfa gama alfa "
    key C-z
    expect_box 3 2 <<<"alfa beta alfa "

    # With no window open the editing keys are inert.
    key M-F3
    wait_gone "keys-$term.txt"
    key C-f
    settle
    screen | grep -qF "Textul cautat" && fail "Ctrl+F with no window opened the find dialog under $term"
    key M-x
    wait_ended
done
echo PASS
