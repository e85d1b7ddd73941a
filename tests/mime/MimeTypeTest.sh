#!/usr/bin/env bash
# The tables' MIME type as shared-mime-info sees it: the type file is
# compiled by update-mime-database into a data folder of its own, and each
# sample's type is read back through that database by mimetype, once under
# a name without an extension (the magic alone decides) and, for the
# tables, once as NAME.tbl too; and every sample table of TABLES_FOLDER
# under a name without its extension.
#   MimeTypeTest.sh TYPE_FILE TABLES_FOLDER
set -euo pipefail
type_file="$1"
tables_folder="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/mime/packages" "$work/samples"
cp "$type_file" "$work/data/mime/packages/"
# It warns that the folder is not one the desktop searches, as intended here.
update-mime-database "$work/data/mime" 2> /dev/null

table=application/x-korvantile-table
# name | table, or not (any other type) | the content, as printf's format
samples=(
    "hex-crlf|table|ROT13 on ASCII letters\r\n\$41=\$4E\r\n\$42=\$4F\r\n"
    "hex-lf|table|ROT13 on ASCII letters\n\$41=\$4E\n\$42=\$4F\n"
    "decimal-crlf|table|Upper to lower\r\n65=97\r\n66=98\r\n"
    "decimal-lf|table|Upper to lower\n65=97\n66=98\n"
    "three-digits|table|High bytes\n200=100\n255=0\n"
    "mixed|table|Mixed\r\n\$E9=101\r\n233=\$65\r\n"
    "one-digit-eight|table|Nine\n8=9\n"
    "blank-lines-first|table|Spaced\r\n\r\n\r\n65=97\r\n"
    "shopping-list|not|Shopping list\r\n2 apples = 1 euro\r\n"
    "ini|not|[General]\r\nTablesDirectory=Tables/\r\nCount=10\r\n"
    "ini-numbers|not|[Sizes]\nwidth=640\nheight=480\n"
    "underlined|not|Title\n=====\nText\n===\n"
    "equation|not|Sums\n1 + 1 = 2\n"
    "description-only|not|65=97 alone on the first line\n"
    "shell|not|#!/bin/sh\nx=1\ny=\$x\n"
)
failures=0
check() {
    local file="$1" expected="$2"
    local found
    found="$(XDG_DATA_HOME="$work/data" XDG_DATA_DIRS=/usr/share mimetype --brief "$file")"
    if { [ "$expected" = table ] && [ "$found" != "$table" ]; } ||
        { [ "$expected" = not ] && [ "$found" = "$table" ]; }; then
        echo "FAILED: $(basename "$file") is $found; expected: $expected $table" >&2
        failures=$((failures + 1))
    fi
}
for sample in "${samples[@]}"; do
    IFS='|' read -r name expected content <<< "$sample"
    # shellcheck disable=SC2059 # the content is a printf format
    printf "$content" > "$work/samples/$name"
    check "$work/samples/$name" "$expected"
    if [ "$expected" = table ]; then
        cp "$work/samples/$name" "$work/samples/$name.tbl"
        check "$work/samples/$name.tbl" table
    fi
done
# The name alone makes a table of any content.
printf 'not a table at all\n' > "$work/samples/empty-named.tbl"
check "$work/samples/empty-named.tbl" table
for shipped in "$tables_folder"/*.tbl; do
    cp "$shipped" "$work/samples/shipped-$(basename "$shipped" .tbl)"
    check "$work/samples/shipped-$(basename "$shipped" .tbl)" table
done
[ "$failures" -eq 0 ] && echo "${#samples[@]} samples, a named file and the sample tables: every type as expected"
exit "$failures"
