# What the editor window shows of a file and what saving writes back: an LF
# file keeps its LF line ends, tabs reach the next multiple of 8, UTF-8 text
# shows as its characters, bytes that are not text show as a placeholder and are
# saved unchanged, long lines scroll sideways, and Ctrl+End reaches the last line.
source "$(dirname "$0")/tmux_harness.bash"
# The keys stay in one editor between waits: they may come quickly.
KEY_PAUSE=0.03

for term in xterm-256color screen-256color; do
    file="$WORK_DIR/notes-$term.txt"
    printf 'one\n\tx\xc8\x99y\n\xff\x01ab\n' >"$file"
    start_workbench "$term" "$file"
    wait_for "notes-$term.txt"
    wait_for_line 3 "one"
    wait_for_line 4 "        xșy"
    wait_for_line 5 $'\uFFFD\uFFFDab'

    # Ctrl+End goes to the empty last line; new lines get the file's own LF.
    key C-End
    wait_for_position 4:1
    type_text "three"
    key Enter
    type_text "four"
    wait_for_line 7 "four"

    # Deleting on the line with the odd bytes leaves them alone.
    key Up Up End BSpace
    wait_for_line 5 $'\uFFFD\uFFFDa'
    key F2
    wait_for_bytes "$file" 'one\n\tx\xc8\x99y\n\xff\x01a\nthree\nfour'

    # A line wider than the window scrolls sideways with the cursor.
    key Down Down End
    type_text "$(printf 'w%.0s' {1..90})"
    wait_for_position 5:95
    wait_for_line 7 "$(printf 'w%.0s' {1..77})"
    key Home
    wait_for_line 7 "four$(printf 'w%.0s' {1..74})"
done
echo PASS
