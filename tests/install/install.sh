#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses what was installed: the
# translator on installed examples (compiled with the installed proiect.ini and
# run), the workbench started in a terminal, the help file where the workbench
# looks for it, and the manual pages opened with man.
set -euo pipefail

build=${MIRTAL_BINARY_DIR:?}
source_dir=${MIRTAL_SOURCE_DIR:?}
source "$(dirname "$0")/install_common.bash"
# Its temporary folder and its terminal; its fail shows the screen when there is one.
source "$(dirname "$0")/../workbench/tmux_harness.bash"
tmp=$WORK_DIR

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install"; }

# GNUInstallDirs leaves the data and manual folders empty in the cache when
# they follow the data root.
dataroot=$(cache_value CMAKE_INSTALL_DATAROOTDIR)
datadir=$(cache_value CMAKE_INSTALL_DATADIR)
datadir=${datadir:-$dataroot}
mandir=$(cache_value CMAKE_INSTALL_MANDIR)
mandir=${mandir:-$dataroot/man}
bindir=$(cache_value CMAKE_INSTALL_BINDIR)
for program in mirtal workbench urmarire; do
    [ -x "$prefix/$bindir/$program" ] || fail "$bindir/$program is not installed"
done
examples="$prefix/$datadir/mirtal/examples"
for file in "$source_dir"/examples/*.psc "$source_dir"/examples/proiect.ini; do
    cmp -s "$file" "$examples/$(basename "$file")" || fail "example $(basename "$file") is not installed"
done

# The installed translator on installed examples, compiled the way F9 does it:
# the text of proiect.ini, a blank, the C file.
work="$tmp/lucru"
cp -r "$examples" "$work"
cd "$work"
compiler=$(cat proiect.ini)
while IFS='|' read -r name input expected; do
    status=0
    "$prefix/$bindir/mirtal" "$name.psc" >"$tmp/mirtal.out" || status=$?
    [ "$status" -eq 0 ] || fail "mirtal $name.psc exited with $status: $(cat "$tmp/mirtal.out")"
    if grep -q Eroare "$name.msg"; then fail "$name.msg: $(cat "$name.msg")"; fi
    sh -c "$compiler $name.c" >"$tmp/gcc.log" 2>&1 || { cat "$tmp/gcc.log"; fail "compiling $name.c"; }
    # main is void: its exit status means nothing.
    actual=$(printf '%s\n' "$input" | "./$name" || true)
    [ "$actual" = "$expected" ] || fail "$name with input '$input' wrote '$actual', not '$expected'"
done <<'CASES'
cmmdc|12 18|cmmdc=6
heron|1 3 4 5|p=6.000000 aria=6.000000 inaltimea=4.000000
CASES

# The installed trace tool finds the installed translator beside itself.
status=0
"$prefix/$bindir/urmarire" cmmdc.psc --intrare "12 18" >"$tmp/urmarire.out" || status=$?
[ "$status" -eq 0 ] || fail "urmarire cmmdc.psc exited with $status: $(cat "$tmp/urmarire.out")"
grep -q '| cmmdc=6$' "$tmp/urmarire.out" || fail "the installed urmarire did not trace cmmdc: $(cat "$tmp/urmarire.out")"

# The help file lies where the installed workbench looks after the current
# folder and its own folder: the folder compiled into it, which is the data
# folder of the prefix it was built for.
help_dir=$(built_help_dir)
[ "$help_dir" = "$(cache_value CMAKE_INSTALL_PREFIX)/$datadir/mirtal" ] \
    || fail "the workbench looks for its help in '$help_dir', not in the installed data folder"
cmp -s "$source_dir/workbench/MIRTAL.HLP" "$prefix/$datadir/mirtal/MIRTAL.HLP" || fail "MIRTAL.HLP is not installed"

# The installed workbench starts in a terminal, opens an installed example and quits.
WORKBENCH="$prefix/$bindir/workbench" start_workbench xterm "${work#"$tmp/"}/cmmdc.psc"
wait_for "Fisiere"
wait_for "cat timp b diferit 0 executa"
key M-x
wait_for "workbench ended 0"

# The manual pages, by name from the installed manual folder and as files.
for page in mirtal workbench urmarire; do
    file="$prefix/$mandir/man1/$page.1.gz"
    [ -f "$file" ] || fail "$mandir/man1/$page.1.gz is not installed"
    text=$(MANWIDTH=80 man -M "$prefix/$mandir" -P cat "$page" 2>"$tmp/man.err") || fail "man $page"
    [ ! -s "$tmp/man.err" ] || fail "man $page: $(cat "$tmp/man.err")"
    upper=$(echo "$page" | tr '[:lower:]' '[:upper:]')
    for heading in "$upper(1)" NUME SINOPSIS DESCRIERE FISIERE EXEMPLU; do
        grep -qF "$heading" <<<"$text" || fail "man $page has no $heading"
    done
    warnings=$(MANWIDTH=80 man --warnings -l "$source_dir/man/$page.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l man/$page.1: $warnings"
done
grep -qF "Nr. gresit de parametri" <<<"$(MANWIDTH=80 man -P cat -l "$prefix/$mandir/man1/mirtal.1.gz")" \
    || fail "mirtal(1) does not list the messages"
echo "install: ok"
