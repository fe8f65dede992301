# Helpers for the terminal tests of Translate, Compile and Execute.
# A fixed temporary root keeps the names in the boxes at a known length, so
# that every question stands on one line of its box.
export TMPDIR=/tmp
source "$(dirname "$0")/tmux_harness.bash"

PAUSE_TEXT="Apasati o tasta pentru a continua..."

# alone_in_box TEXT: some box on the screen holds a line with TEXT alone.
alone_in_box() {
    screen | awk -F'│' -v text="$1" '
        { for (i = 1; i <= NF; i++) { f = $i; gsub(/^ +| +$/, "", f); if (f == text) found = 1 } }
        END { exit !found }'
}

# ok_to_alone TEXT: closes the information box that shows TEXT alone.
ok_to_alone() {
    wait_until "no box showing '$1' alone" alone_in_box "$1"
    key Enter
    wait_while "the box showing '$1' stays" alone_in_box "$1"
}

# after_pause: the command lines have run; any key brings the workbench back.
after_pause() {
    wait_for "$PAUSE_TEXT"
    key x
    wait_for "F10 Menu"
}

# is_program FILE: FILE is an executable program now.
is_program() { [[ -x "$1" && -f "$1" ]]; }

# expect_program FILE: Compile left an executable program there.
expect_program() { is_program "$1" || fail "no program '$1'"; }

# wait_program FILE: waits until the compiler has written the program.
wait_program() { wait_until "no program '$1'" is_program "$1"; }
