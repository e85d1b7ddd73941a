#!/usr/bin/env bash
# Installs with apt-get whatever of the given Debian packages is missing;
# with no arguments, what building and testing need: among them the
# packages whose text the language models of models/ are made from (their
# test regenerates the models), as tools/generate-models/ModelSources.cpp
# names them, and dbus-daemon for the private session bus of the window's
# notification test.
set -euo pipefail

model_sources=(manpages manpages-cs manpages-da manpages-de manpages-el manpages-es manpages-fi
    manpages-fr manpages-hu manpages-it manpages-nb manpages-nl manpages-pl manpages-pt-br
    manpages-ro manpages-ru manpages-sv manpages-tr manpages-uk hunspell-ar fortunes-bg
    hunspell-he hunspell-hr hunspell-lt hunspell-lv hunspell-sk hunspell-sl myspell-et)

packages=("$@")
if [ ${#packages[@]} -eq 0 ]; then
    packages=(cmake make ninja-build g++ libgtest-dev libgmock-dev qt6-base-dev qt6-l10n-tools libc-bin coreutils
        help2man zlib1g-dev shared-mime-info libfile-mimeinfo-perl dbus-daemon "${model_sources[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
