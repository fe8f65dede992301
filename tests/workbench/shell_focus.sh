# The window the student was in keeps the keys after a modal box: a failed
# search, each answer to the replace question, the help after "no help for this
# word", and a save-as cancelled while leaving. The other window lies behind
# the current one, where the framework used to hand the keys when a box closed.
source "$(dirname "$0")/tmux_harness.bash"

printf 'start\r\nscrie 1\r\nstop\r\n' >"$WORK_DIR/suma.psc"
printf 'nimic\r\nscrie 2\r\n' >"$WORK_DIR/cmmdc.psc"

# start_both TERM: suma.psc behind, cmmdc.psc current.
start_both() {
    start_workbench "$1" suma.psc cmmdc.psc
    wait_for "/cmmdc.psc ═"
    wait_for "1:1 "
}

# expect_typed_in_cmmdc WHAT: a Q typed now lands in cmmdc.psc, which stays in
# front; suma.psc behind it is untouched.
expect_typed_in_cmmdc() {
    settle
    type_text "Q"
    wait_until "after $1 the Q did not land in the front window" screen_matches '^║.*Q'
    [[ "$(line 2)" == *"/cmmdc.psc ═"* ]] || fail "after $1 the front window is not cmmdc.psc"
    key S-F6
    wait_for "/suma.psc ═"
    [[ "$(line 3)" == ║start* && "$(line 24)" != *"* 1:"* ]] || fail "after $1 suma.psc was changed"
    key F6
    wait_for "/cmmdc.psc ═"
}

# leave: Alt+X, answering No to every save question, so that no copy of the
# unsaved text is left for the next start.
leave() {
    key M-x
    local deadline=$((SECONDS + TIMEOUT))
    until screen | grep -qF "workbench ended"; do
        ((SECONDS < deadline)) || fail "the workbench did not end"
        if screen | grep -qF "Salvati"; then key n; else sleep 0.1; fi
    done
}

for term in "${TERMS[@]}"; do
    # A search that finds nothing.
    start_both "$term"
    key M-c g
    wait_for "Textul cautat"
    type_text "zzz"
    key Enter
    wait_for "Sirul cautat nu a fost gasit."
    key Enter
    wait_gone "Sirul cautat nu a fost gasit."
    expect_typed_in_cmmdc "a failed search ($term)"
    leave

    # Each answer to "Inlocuiesc?".
    for answer in d n Escape; do
        start_both "$term"
        key M-c i
        wait_for "Urmatorul"
        type_text "scrie"
        key M-u
        type_text "X"
        key Enter
        wait_for "Inlocuiesc?"
        key "$answer"
        wait_gone "Inlocuiesc?"
        expect_typed_in_cmmdc "the answer $answer to the replace question ($term)"
        leave
    done

    # No help for the word under the cursor, then the help's index, left with Esc.
    start_both "$term"
    key S-F1
    wait_for "Nu exista help ptr acest cuvint"
    key Enter
    wait_gone "Nu exista help ptr acest cuvint"
    wait_for "═ Cuprins ═"
    settle
    key Escape
    wait_gone "Cuprins"
    wait_for "/cmmdc.psc ═"
    expect_typed_in_cmmdc "the help ($term)"
    leave

    # Leaving with a modified untitled window behind: its save-as is cancelled,
    # the workbench stays and cmmdc.psc keeps the keys.
    start_both "$term"
    key M-f n
    wait_for "Untitled"
    type_text "nou"
    key S-F6
    wait_for "/cmmdc.psc ═"
    key M-x
    wait_for "Salvati acest fisier 'Untitled'?"
    key Enter
    wait_for "Salveaza fisierul in"
    key Escape
    wait_gone "Salveaza fisierul in"
    expect_typed_in_cmmdc "a cancelled save-as while leaving ($term)"
    leave
done
