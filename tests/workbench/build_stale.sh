# Windows never hold a stale copy. A translation rewrites st.c under its open,
# unmodified window: the window shows the new text at once and Execute runs the
# new program. "Deschid fisierul ...?" for a file already open brings its window
# forward. A window whose file changed on disk while it was modified asks before
# saving over it. An unmodified window reloads a file changed by another program,
# its cursor still on its line.
source "$(dirname "$0")/build_common.bash"

W=$WORK_DIR
cp "$MIRTAL_SOURCE_DIR/examples/proiect.ini" "$W/"
write_source() { printf 'start\r\n\tscrie "versiunea %s\\n"\r\nstop\r\n' "$1" >"$W/st.psc"; }

# count TEXT: how often the screen shows TEXT.
count() { screen | grep -oF -- "$1" | wc -l; }

for term in "${TERMS[@]}"; do
    rm -f "$W"/st.*
    write_source A
    start_workbench "$term" st.psc
    wait_for "$W/st.psc ═"
    key M-F9
    after_pause
    yes_to "Deschid fisierul '$W/st.msg' ?"
    yes_to "Deschid fisierul '$W/st.c' ?"
    wait_for "$W/st.c ═"
    wait_for '"versiunea A\n");'

    # The source changes to B on disk: its unmodified window follows. Translated
    # again, the C file changes under its window, which shows B without being asked.
    write_source B
    key F6
    wait_for "$W/st.psc ═"
    wait_for 'scrie "versiunea B\n"'
    key M-F9
    after_pause
    no_to "Deschid fisierul '$W/st.msg' ?"
    no_to "Deschid fisierul '$W/st.c' ?"
    key S-F6
    wait_for "$W/st.c ═"
    wait_for '"versiunea B\n");'
    screen | grep -qF 'versiunea A' && fail "the C window still shows version A ($term)"

    # Execute in the C window compiles and runs the fresh translation.
    key C-F9
    yes_to "Compilez fisierul '$W/st.c' ?"
    wait_for "$PAUSE_TEXT"
    key x
    wait_for "versiunea B"
    screen | grep -qF "versiunea A" && fail "Execute ran version A ($term)"
    after_pause

    # Translating once more and answering yes brings the open windows forward
    # instead of opening second ones: tiled, each file has one window.
    key F6
    wait_for "$W/st.psc ═"
    key M-F9
    after_pause
    yes_to "Deschid fisierul '$W/st.msg' ?"
    wait_for "Deschid fisierul '$W/st.c' ?"
    [[ "$(line 2)" == *"$W/st.msg "* ]] || fail "the message file's window did not come forward ($term)"
    yes_to "Deschid fisierul '$W/st.c' ?"
    wait_for "$W/st.c ═"
    key M-v i
    settle
    [[ $(count "/st.c") -eq 1 && $(count "/st.msg") -eq 1 && $(count "/st.psc") -eq 1 ]] ||
        fail "an open file got a second window ($term)"
    key F5
    wait_for "[↕]"

    # Another program rewrites st.c under the unmodified window: the window shows
    # it, the cursor still on line 3.
    key Down Down
    wait_for " 3:1 "
    sed -i 's/versiunea B/versiunea C/' "$W/st.c"
    wait_for '"versiunea C\n");'
    wait_for " 3:1 "

    # Modified here and changed on disk: saving asks; No keeps the disk's version.
    type_text "int x"
    wait_for "* 3:6 "
    sed -i 's/versiunea C/versiunea D/' "$W/st.c"
    key F2
    wait_for "$W/st.c s-a schimbat pe disc. Il suprascriu?"
    no_to "s-a schimbat pe disc."
    grep -q "versiunea D" "$W/st.c" || fail "No wrote over the changed file ($term)"
    grep -q "int x" "$W/st.c" && fail "No wrote the window's text ($term)"
    wait_for "* 3:6 "
    key F2
    yes_to "$W/st.c s-a schimbat pe disc. Il suprascriu?"
    wait_for "═ 3:6 "
    grep -q "int x" "$W/st.c" || fail "Yes did not write the window's text ($term)"
    # Saved, the window's version is the disk's again: the next save asks nothing.
    type_text " "
    key F2
    wait_for "═ 3:7 "
    settle
    screen | grep -qF "s-a schimbat pe disc" && fail "a save after a save asked about the disk ($term)"
    key M-x
    wait_ended
done
