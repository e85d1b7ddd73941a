#!/usr/bin/env bash
# CI: builds the source package and the binary packages (without running
# the tests again: the normal stage ran them), checks them with lintian (no
# error, no warning), installs korvantile-convertor-cli alone and checks
# that it brings no Qt, runs the packages' own tests (debian/tests) against
# the installed packages, then installs korvantile-convertor and validates
# the installed desktop entry, metainfo, icons, MIME type and gzipped
# manual pages, starts two copies of the installed program at once as a
# normal user whose home is a temporary folder (one with files on its
# command line), checks that the settings file, the folders, the sample
# tables and a session log for each copy land in that user's XDG folders and
# nothing beside the executable (also after a start as root), tries the bash
# completion, --version and the filter without HOME, and removes the
# packages again. Needs root (it installs packages and adds a user).
set -euo pipefail
cd "$(dirname "$0")/.."

# grep that reads its whole input: "grep -q" leaves at the first match, and
# under pipefail the writer then dies of the closed pipe and fails the check.
contains() {
    grep "$@" > /dev/null
}

if [ "$(id -u)" -ne 0 ]; then
    echo "$0 installs packages and adds a user: run it as root." >&2
    exit 1
fi
# shared-mime-info, xdg-utils and libfile-mimeinfo-perl (xdg-mime's reader
# of the MIME database outside a desktop) answer for the tables' type; the
# terminal and X tools that xdg-utils recommends are not needed.
if ! dpkg-query -W -f='${Status}' xdg-utils 2> /dev/null | contains "install ok installed"; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        xdg-utils libfile-mimeinfo-perl shared-mime-info > /dev/null
fi
scripts/install-deps.sh desktop-file-utils appstream util-linux passwd procps coreutils findutils \
    lintian shared-mime-info xdg-utils libfile-mimeinfo-perl bash-completion gzip file
mapfile -t built < <(DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" scripts/package.sh)
dsc="$(printf '%s\n' "${built[@]}" | grep '\.dsc$')"
cli_deb="$(printf '%s\n' "${built[@]}" | grep '/korvantile-convertor-cli_.*\.deb$')"
window_deb="$(printf '%s\n' "${built[@]}" | grep '/korvantile-convertor_.*\.deb$')"
for deb in "$cli_deb" "$window_deb"; do
    echo "Package: $deb ($(stat -c %s "$deb") bytes)"
    dpkg-deb --info "$deb" | grep -E "Package|Version|Architecture|Depends|Installed-Size|Maintainer"
done
# Informational and pedantic tags are shown; an error or a warning fails.
lintian --pedantic --display-info --fail-on error,warning "$dsc" "$cli_deb" "$window_deb"
echo "lintian: no error, no warning."

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# dpkg keeps knowing a package that was removed: only "installed" counts.
installed() {
    dpkg-query -W -f='${Status}' "$1" 2> /dev/null | contains "install ok installed"
}
remove_packages() {
    for package in korvantile-convertor korvantile-convertor-cli; do
        if dpkg-query -W "$package" > /dev/null 2>&1; then
            DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$package" > /dev/null
        fi
    done
}
remove_packages

# The command line alone, as on a server: no Qt library is linked or
# depended on, however deep.
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$cli_deb" > /dev/null
! installed korvantile-convertor || fail "the command line brought the window"
! ldd /usr/bin/convertor-cli | grep -i qt || fail "convertor-cli links Qt"
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances korvantile-convertor-cli > "${TMPDIR:-/tmp}/cli-depends.$$"
! grep -i "qt" "${TMPDIR:-/tmp}/cli-depends.$$" || fail "korvantile-convertor-cli depends on Qt"
rm -f "${TMPDIR:-/tmp}/cli-depends.$$"
AUTOPKGTEST_TMP="$(mktemp -d)" debian/tests/command-line
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$window_deb" > /dev/null
AUTOPKGTEST_TMP="$(mktemp -d)" debian/tests/window
echo "autopkgtest's tests pass against the installed packages."

user="convertor-ci-$$"
home="$(mktemp -d /tmp/convertor-ci-home.XXXXXX)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    userdel "$user" 2> /dev/null || true
    # Qt's runtime folder for a user without XDG_RUNTIME_DIR.
    rm -rf "$home" "/tmp/runtime-$user"
    remove_packages
}
trap cleanup EXIT

share=/usr/share
desktop-file-validate "$share/applications/org.korvantile.Convertor.desktop"
appstreamcli validate --no-net "$share/metainfo/org.korvantile.Convertor.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/org.korvantile.Convertor.png"
    file "$icon" | contains "${size} x ${size}, 8-bit/color RGBA" || fail "no transparent ${size}x${size} icon"
done
[ -f "$share/icons/hicolor/scalable/apps/org.korvantile.Convertor.svg" ] || fail "no scalable icon"
for page in convertor convertor-cli; do
    gzip -t "$share/man/man1/$page.1.gz" || fail "$page.1 is not gzipped"
    for section in NAME SYNOPSIS FILES ENVIRONMENT; do
        zgrep -q "^\.SH $section" "$share/man/man1/$page.1.gz" || fail "$page.1 has no $section"
    done
    zgrep -q "^\.BR korvantile\\\\-table (5)" "$share/man/man1/$page.1.gz" ||
        fail "$page.1 does not name the table format's page"
done
gzip -t "$share/man/man5/korvantile-table.5.gz" || fail "korvantile-table.5 is not gzipped"
[ "$(xdg-mime query filetype "$share/korvantile-convertor/tables/rot13.tbl")" = \
    application/x-korvantile-table ] || fail "a table is not of the tables' MIME type"
samples="$share/korvantile-convertor/tables"
[ -n "$(ls "$samples"/*.tbl)" ] || fail "no sample tables in $samples"

useradd --home-dir "$home" --no-create-home --shell /usr/sbin/nologin "$user"
chown "$user:" "$home"
chmod 700 "$home"
stamp="$(mktemp)"

# As the normal user, with a clean environment. The array is for commands
# started in the background, whose pid must be that of the command itself.
user_command=(setpriv --reuid="$user" --regid="$user" --init-groups
    env -i HOME="$home" PATH=/usr/bin:/bin)
as_user() {
    "${user_command[@]}" "$@"
}

# Root runs the installed program in installed mode too: nothing lands in
# /usr/bin, whatever root may write.
root_home="$(mktemp -d)"
HOME="$root_home" /usr/bin/convertor-cli -l > /dev/null
rm -rf "$root_home"
as_user /usr/bin/convertor --version | contains "^convertor (Korvantile Convertor 1.0) " ||
    fail "convertor --version"
[ ! -e "$home/.config" ] || fail "convertor --version made the settings"
# The filter through a table given by its path needs no HOME and no settings.
[ "$(echo Hello | setpriv --reuid="$user" --regid="$user" --init-groups env -i \
    /usr/bin/convertor-cli -t "$samples/rot13.tbl" -)" = Uryyb ] || fail "the filter without HOME"
[ ! -e "$home/.config" ] || fail "the filter made the settings"

# Two copies at once, on a first start, one with files on its command line:
# each must start and keep its own log. Started from the home folder, so that
# nothing could land in a folder of root's; each pid is that of the copy's
# own timeout, which passes a kill on.
cd "$home"
printf 'one' > in1.txt
printf 'two' > in2.txt
chown "$user:" in1.txt in2.txt
"${user_command[@]}" QT_QPA_PLATFORM=offscreen timeout 60 /usr/bin/convertor in2.txt "$home/in1.txt" \
    > "$home.out1" 2>&1 &
pids+=($!)
"${user_command[@]}" QT_QPA_PLATFORM=offscreen timeout 60 /usr/bin/convertor > "$home.out2" 2>&1 &
pids+=($!)
cd - > /dev/null

data="$home/.local/share/korvantile-convertor"
config="$home/.config/korvantile-convertor"
# A log is complete for start-up once the table list has closed it.
for _ in $(seq 1 100); do
    [ "$(grep -l "Getting list of tables" "$data"/Logs/*.log 2> /dev/null | wc -l)" -ge 2 ] && break
    sleep 0.2
done
for pid in "${pids[@]}"; do
    kill -0 "$pid" 2> /dev/null || { cat "$home.out1" "$home.out2" >&2; fail "a copy of the program ended at start"; }
done
for pid in "${pids[@]}"; do kill "$pid"; done
wait || true
pids=()
[ -z "$(ps -o pid= -u "$user")" ] || { ps -f -u "$user" >&2; fail "a copy of the program outlived its kill"; }
rm -f "$home.out1" "$home.out2"

expected="$(printf 'TablesDirectory=%s/Tables/\r\nWorkingDirectory=%s/\r\nLogsDirectory=%s/Logs/\r' \
    "$data" "$home" "$data")"
[ "$(cat "$config/convertor.INI")" = "$expected" ] || fail "settings file: $(cat -A "$config/convertor.INI")"
[ -d "$data/Tables" ] && [ -d "$data/Logs" ] || fail "folders missing under $data"
diff -r "$samples" "$data/Tables" || fail "sample tables not copied whole"
logs=("$data"/Logs/*.log)
[ ${#logs[@]} -eq 2 ] || fail "expected 2 session logs, found ${#logs[@]}"
for log in "${logs[@]}"; do
    head -n 1 "$log" | contains "Korvantile Converter 1.0" || fail "$log has no banner"
    grep -q "rot13.tbl" "$log" || fail "$log lists no tables"
done
[ -z "$(find "$home" ! -user "$user")" ] || fail "files in the home not owned by $user"

# Without HOME the home comes from the password database.
as_user env -u HOME /usr/bin/convertor-cli -l | contains "^rot13.tbl " || fail "convertor-cli -l without HOME"
# The bash completion: options from --help, table names from the tables folder.
completions() {
    as_user bash -c 'source /usr/share/bash-completion/bash_completion
        source /usr/share/bash-completion/completions/convertor-cli
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
        _convertor_cli convertor-cli "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
        printf "%s\n" "${COMPREPLY[@]}"' completions "$@"
}
completions convertor-cli --list | contains -x -- "--list-tables" || fail "completion of --list-tables"
[ "$(completions convertor-cli -t rot)" = rot13 ] || fail "completion of a table name"
[ "$(completions convertor-cli --check rot)" = rot13 ] || fail "completion of a table after --check"
[ "$(completions convertor-cli --rank -t rot)" = rot13 ] || fail "completion of a table for --rank"
completions convertor-cli --make-table CP125 | contains -x CP1252 || fail "completion of a charset"
completions convertor-cli --make-table CP1252 KOI8- | contains -x KOI8-R ||
    fail "completion of the second charset"
completions convertor-cli -t rot13 --preview --to-charset=CP125 | contains -x CP1252 ||
    fail "completion of a preview charset"
for name in convertor.INI Tables Working Logs; do
    [ ! -e "/usr/bin/$name" ] || fail "/usr/bin/$name was written"
done
[ -z "$(find /usr/bin "$share/korvantile-convertor" -newer "$stamp")" ] ||
    fail "something was written beside the executable"
rm -f "$stamp"

remove_packages
[ ! -e /usr/bin/convertor ] && [ ! -e /usr/bin/convertor-cli ] || fail "the packages left a program"
[ ! -e /usr/share/korvantile-convertor ] || fail "the packages left their share folder"
echo "The installed program keeps its files in the user's XDG folders."
