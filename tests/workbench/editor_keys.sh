# The editing keys, one case per row: a file's bytes, the keys pressed in the
# editor window ("text:..." types literally), and the bytes F2 saves. Every case
# runs under both terminal descriptions tmux may announce.
source "$(dirname "$0")/tmux_harness.bash"
# The keys stay in one editor between waits: they may come quickly.
KEY_PAUSE=0.03

numbered_lines() {
    local i
    for ((i = 1; i <= $1; ++i)); do printf 'l%d\\n' "$i"; done
}

# run_case NAME INITIAL EXPECTED KEY...: INITIAL and EXPECTED are printf formats.
run_case() {
    local name=$1 initial=$2 expected=$3 term key
    shift 3
    for term in xterm-256color screen-256color; do
        local file="$WORK_DIR/$name-$term.txt"
        printf "$initial" >"$file"
        start_workbench "$term" "$file"
        wait_for "$name-$term.txt"
        wait_for_position 1:1
        for key in "$@"; do
            if [[ $key == text:* ]]; then
                type_text "${key#text:}"
                sleep 0.05
            else
                key "$key"
            fi
        done
        key F2
        wait_for_bytes "$file" "$expected" || fail "case $name under $term"
    done
}

run_case words 'alfa beta gama\n' 'alfa Ybeta Xgama\n' \
    C-Right C-Right text:X C-Left C-Left text:Y
run_case shift-words 'alfa beta gama\n' 'gama\n' S-C-Right S-C-Right DC
run_case delete-line 'a\nb\nc\n' 'a\nc\n' Down C-y
run_case overwrite 'abcdef\n' 'XYZdef\n' IC text:XYZ IC
run_case insert-again 'abcdef\n' 'XYcZdef\n' IC text:XY IC Right text:Z
run_case delete-backspace 'abc\n' 'a\n' Right DC End BSpace
run_case tab 'x\n' '\tx\n' Tab
run_case clear-keeps-clipboard 'one two\n' 'Z\n' S-End C-DC S-IC text:Z
run_case cut-paste-lines 'ab\ncd\n' 'cd\nab\n' Down S-C-End S-DC C-Home S-IC
run_case auto-indent '  ab\n' '  a\n  b\n' End Left Enter
run_case join-lines 'ab\ncd\n' 'abcd\n' End DC
run_case up-down-column 'abcd\nx\nabcd\n' 'abcd\nxY\nabXcd\n' \
    Right Right Down Down text:X Up text:Y
run_case pages "$(numbered_lines 60)" "$(numbered_lines 60 | sed 's/^l1\\n/Yl1\\n/; s/\\nl41\\n/\\nXl41\\n/')" \
    NPage NPage text:X C-PPage text:Y
run_case page-up "$(numbered_lines 60)" "$(numbered_lines 60 | sed 's/\\nl21\\n/\\nXl21\\n/')" \
    C-End PPage PPage text:X
run_case text-end 'a\nb\n' 'a\nb\nZ' C-NPage text:Z
echo PASS
