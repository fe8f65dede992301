#!/usr/bin/env bash
# Builds the Debian package with cpack into a temporary folder and inspects it
# without installing it: its fields, its dependencies, its files, and the help
# file lying where the packaged workbench looks for it.
set -euo pipefail

build=${MIRTAL_BINARY_DIR:?}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

source "$(dirname "$0")/install_common.bash"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log"; fail "cpack"; }
shopt -s nullglob
debs=("$tmp"/*.deb)
[ "${#debs[@]}" -eq 1 ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}

version=$(cache_value CMAKE_PROJECT_VERSION)
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mirtal ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version '$(field Version)', the project's is $version"
[ "$(basename "$deb")" = "mirtal_${version}_$(field Architecture).deb" ] || fail "file name $(basename "$deb")"
[[ "$(field Maintainer)" == *@* ]] || fail "maintainer '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no description"

# Depends: what F9, the generated programs and the debugger need, and the shared libraries
# the programs link (found by dpkg-shlibdeps).
depends=$(field Depends)
IFS=',' read -ra entries <<<"$depends"
names=()
for entry in "${entries[@]}"; do
    entry=${entry# }
    names+=("${entry%% *}")
done
for needed in gcc libc6-dev gdb libc6 libstdc++6; do
    printf '%s\n' "${names[@]}" | grep -qx "$needed" || fail "Depends lacks $needed: $depends"
done
final_package=$(dpkg -S "$(cache_value FINAL_LIBRARY | xargs readlink -f)" 2>/dev/null | cut -d: -f1 || true)
if [ -n "$final_package" ]; then
    printf '%s\n' "${names[@]}" | grep -qx "$final_package" || fail "Depends lacks $final_package: $depends"
fi

# The files: the two programs and nothing else in the program folder, the help
# file, the examples, the manual pages.
prefix=$(cache_value CMAKE_INSTALL_PREFIX)
dataroot=$(cache_value CMAKE_INSTALL_DATAROOTDIR)
datadir=$(cache_value CMAKE_INSTALL_DATADIR)
datadir=${datadir:-$dataroot}
mandir=$(cache_value CMAKE_INSTALL_MANDIR)
mandir=${mandir:-$dataroot/man}
bindir=$(cache_value CMAKE_INSTALL_BINDIR)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/files"
for file in "$bindir/mirtal" "$bindir/workbench" "$datadir/mirtal/MIRTAL.HLP" \
    "$datadir/mirtal/examples/proiect.ini" "$datadir/mirtal/examples/cmmdc.psc" \
    "$datadir/mirtal/examples/hanoi.psc" "$mandir/man1/mirtal.1.gz" "$mandir/man1/workbench.1.gz" \
    "$bindir/urmarire" "$mandir/man1/urmarire.1.gz"; do
    grep -qxF "$prefix/$file" "$tmp/files" || fail "the package lacks $prefix/$file"
done
programs=$(grep -c "^$prefix/$bindir/." "$tmp/files" || true)
[ "$programs" -eq 3 ] || fail "the package holds $programs programs: $(grep "^$prefix/$bindir/." "$tmp/files")"
examples=$(grep -c "^$prefix/$datadir/mirtal/examples/.*\.psc$" "$tmp/files" || true)
[ "$examples" -ge 15 ] || fail "the package holds only $examples examples"

# The folder compiled into the workbench for its help file is the one the
# package puts it in.
help_dir=$(built_help_dir)
grep -qxF "$help_dir/MIRTAL.HLP" "$tmp/files" || fail "the workbench looks for its help in '$help_dir', the package has none there"
echo "package: ok ($(basename "$deb"), Depends: $depends)"
