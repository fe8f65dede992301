# Syntax colours as the terminal shows them: a pseudocode window and a C
# window (also a C block comment opened far above the lines in view), under
# both terminal descriptions tmux may announce.
source "$(dirname "$0")/tmux_harness.bash"
# The keys stay in one editor between waits: they may come quickly.
KEY_PAUSE=0.03

# shows_in ROW CODE TEXT: the first TEXT on the row has colour CODE on each of
# its characters except blanks.
shows_in() {
    read_colours "$1"
    [[ $ROW_TEXT == *"$3"* ]] || return 1
    local before=${ROW_TEXT%%"$3"*} k
    for ((k = 0; k < ${#3}; ++k)); do
        [[ ${3:k:1} == " " ]] && continue
        [[ ${ROW_FG[${#before} + k]} == "$2" ]] || return 1
    done
}

# expect_colours ROW CODE TEXT...: on screen row ROW each TEXT shows in the
# colour code before it (30-37 and 90-97: the foreground colours).
expect_colours() {
    local row=$1
    shift
    while (($# >= 2)); do
        wait_until --report not_shown_in shows_in "$row" "$1" "$2"
        shift 2
    done
}

# not_shown_in ROW CODE TEXT: shows the row with its colours and says what it lacks.
not_shown_in() {
    colour_screen | sed -n "${1}p" | cat -v >&2
    echo "row $1 never showed '$3' in colour $2"
}

WHITE=97 YELLOW=93 GREEN=92 CYAN=96 MAGENTA=95 GREY=37

for term in xterm-256color screen-256color; do
    psc="$WORK_DIR/colours-$term.psc"
    printf '%s\r\n' '*) comentariu' 'int n' 'start' \
        'daca n egal 1 si nu n atunci scrie "unu *)", '"'x'" \
        'pentru i = 1 pana la 3 executa n = radical(n) + 2.5' 'stop' >"$psc"
    start_workbench "$term" "$psc"
    wait_for "colours-$term.psc ═"
    expect_colours 3 $GREY '*) comentariu'
    expect_colours 4 $WHITE int $YELLOW ' n'
    expect_colours 6 $WHITE daca $YELLOW ' n ' $GREEN egal $MAGENTA 1 $GREEN si $GREEN nu \
        $WHITE atunci $WHITE scrie $CYAN '"unu *)"' $CYAN "'x'"
    expect_colours 7 $WHITE pentru $WHITE 'pana la' $MAGENTA 3 $WHITE executa $GREEN radical $MAGENTA 2.5

    c="$WORK_DIR/colours-$term.c"
    {
        printf '%s\n' '#include <stdio.h> /* c */' \
            'int main(void) { return printf("%d", '"'a'"' + 12); } // end' '/* open'
        for ((i = 1; i <= 60; ++i)); do printf 'int inside%d;\n' "$i"; done
        printf '%s\n' 'still */ int after;' 'int y;'
    } >"$c"
    start_workbench "$term" "$c"
    wait_for "colours-$term.c ═"
    expect_colours 3 $GREEN '#include <stdio.h> ' $GREY '/* c */'
    expect_colours 4 $WHITE int $WHITE return $CYAN '"%d"' $CYAN "'a'" $MAGENTA 12 $GREY '// end'
    expect_colours 5 $GREY '/* open'
    expect_colours 6 $GREY 'int inside1;'

    # Far below the comment's opening line, its lines stay comment-coloured.
    key C-End
    wait_for_line 22 "int y;"
    expect_colours 20 $GREY 'int inside60;'
    expect_colours 21 $GREY 'still */' $WHITE int
    expect_colours 22 $WHITE int $YELLOW ' y;'
done
echo PASS
