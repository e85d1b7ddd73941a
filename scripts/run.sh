#!/usr/bin/env bash
# Builds and starts the program, in build/run. The first time, it puts the
# sample tables of tables/ into the program's tables folder when that folder
# holds no table.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "This program is a desktop window, and there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "To run it on a virtual screen instead:  xvfb-run -s '-screen 0 1024x768x24' scripts/run.sh" >&2
    echo "(xvfb-run comes with the Debian package xvfb.)" >&2
    exit 1
fi

scripts/install-deps.sh
cmake -S . -B build/run > /dev/null
cmake --build build/run --target convertor -j "$(nproc)"

program_dir="$(pwd -P)/build/run/src"
settings="$program_dir/convertor.INI"
tables_dir="$program_dir/Tables/"
# Only the default tables folder is filled; a folder that the settings file
# names instead is the user's own.
if [ ! -f "$settings" ] || tr -d '\r' < "$settings" | grep -qxF "TablesDirectory=$tables_dir"; then
    mkdir -p "$tables_dir"
    shopt -s nullglob nocaseglob
    installed=("$tables_dir"*.tbl)
    samples=(tables/*.tbl)
    shopt -u nullglob nocaseglob
    if [ ${#installed[@]} -eq 0 ] && [ ${#samples[@]} -gt 0 ]; then
        cp -- "${samples[@]}" "$tables_dir"
        echo "Installed ${#samples[@]} sample tables into $tables_dir"
    fi
fi

exec "$program_dir/convertor"
