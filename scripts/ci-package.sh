#!/usr/bin/env bash
# CI: builds the .deb, installs it, validates the installed desktop entry and
# metainfo, starts two copies of the installed program at once as a normal
# user whose home is a temporary folder, checks that the settings file, the
# folders, the sample tables and a session log for each copy land in that
# user's XDG folders and nothing beside the executable, and removes the
# package again. Needs root (it installs a package and adds a user).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
    echo "$0 installs a package and adds a user: run it as root." >&2
    exit 1
fi
scripts/install-deps.sh desktop-file-utils appstream util-linux passwd procps coreutils findutils
deb="$(scripts/package.sh | tail -n 1)"
echo "Package: $deb ($(stat -c %s "$deb") bytes)"
dpkg-deb --info "$deb" | grep -E "Package|Version|Architecture|Depends|Installed-Size"

user="convertor-ci-$$"
home="$(mktemp -d /tmp/convertor-ci-home.XXXXXX)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    userdel "$user" 2> /dev/null || true
    # Qt's runtime folder for a user without XDG_RUNTIME_DIR.
    rm -rf "$home" "/tmp/runtime-$user"
    if dpkg-query -W korvantile-convertor > /dev/null 2>&1; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq korvantile-convertor > /dev/null
    fi
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" > /dev/null
share=/usr/share
desktop-file-validate "$share/applications/org.korvantile.Convertor.desktop"
appstreamcli validate --no-net "$share/metainfo/org.korvantile.Convertor.metainfo.xml"
for size in 32 48 64 128 256; do
    [ -f "$share/icons/hicolor/${size}x${size}/apps/org.korvantile.Convertor.png" ] ||
        fail "no ${size}x${size} icon"
done
samples="$share/korvantile-convertor/tables"
[ -n "$(ls "$samples"/*.tbl)" ] || fail "no sample tables in $samples"

useradd --home-dir "$home" --no-create-home --shell /usr/sbin/nologin "$user"
chown "$user:" "$home"
chmod 700 "$home"
stamp="$(mktemp)"

# Two copies at once, on a first start: each must start and keep its own log.
# Started from the home folder, so that nothing could land in a folder of
# root's; each pid is that of the copy's own timeout, which passes a kill on.
cd "$home"
for copy in 1 2; do
    setpriv --reuid="$user" --regid="$user" --init-groups \
        env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
        timeout 60 /usr/bin/convertor > "$home.out$copy" 2>&1 &
    pids+=($!)
done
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
[ -z "$(ps -o pid= -u "$user")" ] || fail "a copy of the program outlived its kill"
rm -f "$home.out1" "$home.out2"

expected="$(printf 'TablesDirectory=%s/Tables/\r\nWorkingDirectory=%s/\r\nLogsDirectory=%s/Logs/\r' \
    "$data" "$home" "$data")"
[ "$(cat "$config/convertor.INI")" = "$expected" ] || fail "settings file: $(cat -A "$config/convertor.INI")"
[ -d "$data/Tables" ] && [ -d "$data/Logs" ] || fail "folders missing under $data"
diff -r "$samples" "$data/Tables" || fail "sample tables not copied whole"
logs=("$data"/Logs/*.log)
[ ${#logs[@]} -eq 2 ] || fail "expected 2 session logs, found ${#logs[@]}"
for log in "${logs[@]}"; do
    head -n 1 "$log" | grep -q "Korvantile Converter 1.0" || fail "$log has no banner"
    grep -q "rot13.tbl" "$log" || fail "$log lists no tables"
done
[ -z "$(find "$home" ! -user "$user")" ] || fail "files in the home not owned by $user"
for name in convertor.INI Tables Working Logs; do
    [ ! -e "/usr/bin/$name" ] || fail "/usr/bin/$name was written"
done
[ -z "$(find /usr/bin "$share/korvantile-convertor" -newer "$stamp")" ] ||
    fail "something was written beside the executable"
rm -f "$stamp"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq korvantile-convertor > /dev/null
[ ! -e /usr/bin/convertor ] || fail "the package left /usr/bin/convertor"
echo "The installed program keeps its files in the user's XDG folders."
