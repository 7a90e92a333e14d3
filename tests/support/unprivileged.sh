#!/usr/bin/env bash
# Runs a test program as a user without the right to write anywhere: as it is
# when the tests run as an ordinary user, as the user nobody (65534) when they
# run as root, who may write into a read-only folder and so cannot show what
# such a folder does to the program.
#
#   tests/support/unprivileged.sh <test program> <arguments…>
#
# Exit 77 (skipped) when the user nobody cannot reach the test program.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if ! "${as_nobody[@]}" test -x "$1"; then
    echo "the user nobody cannot reach $1 (a folder on its way is closed to others): skipped"
    exit 77
fi
exec "${as_nobody[@]}" "$@"
