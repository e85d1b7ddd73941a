#!/usr/bin/env bash
# Builds and starts the program.
set -euo pipefail
echo "Not yet: the window comes next."
