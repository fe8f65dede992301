# Helpers for the terminal tests of Translate, Compile and Execute.
# A fixed temporary root keeps the names in the boxes at a known length, so
# that every question stands on one line of its box.
export TMPDIR=/tmp
source "$(dirname "$0")/shell_common.bash"

PAUSE_TEXT="Apasati o tasta pentru a continua..."

yes_to() { wait_for "$1"; key Enter; wait_gone "$1"; }
no_to() { wait_for "$1"; key Tab Enter; wait_gone "$1"; }
ok_to() { yes_to "$1"; }

# after_pause: the command lines have run; any key brings the workbench back.
after_pause() {
    wait_for "$PAUSE_TEXT"
    key x
    wait_for "F10 Menu"
}

# expect_program FILE: Compile left an executable program there.
expect_program() { [[ -x "$1" && -f "$1" ]] || fail "no program '$1'"; }
