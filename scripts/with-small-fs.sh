#!/usr/bin/env bash
# Runs a command with a small, empty tmpfs mounted in a mount namespace of its
# own, for the tests that fill a real file system. The command finds the mount
# point in VORELLE_SMALL_FS and as TMPDIR; nothing outside the namespace sees
# the mount, and it goes when the command ends.
#
# Usage: with-small-fs.sh SIZE COMMAND [ARGS...]   (SIZE as mount takes it: 1m)
# Exit status: the command's, or 77 when no file system could be mounted here.
set -u

say() { echo "with-small-fs: $*" >&2; }

if [ $# -lt 2 ]; then
  say "usage: $0 SIZE COMMAND [ARGS...]"
  exit 2
fi
size=$1
shift

if ! command -v unshare >/dev/null 2>&1; then
  say "unshare (util-linux) is not installed"
  exit 77
fi
# Root makes a mount namespace directly; anyone else may be allowed one inside
# a user namespace of their own.
if [ "$(id -u)" -eq 0 ]; then
  ns=(unshare --mount --propagation private)
else
  ns=(unshare --user --map-root-user --mount --propagation private)
fi

mnt=$(mktemp -d "${TMPDIR:-/tmp}/vorelle-small-fs.XXXXXX") || exit 77
trap 'rmdir "$mnt" 2>/dev/null' EXIT

# A trial mount first, so that a refusal is told apart from the command's
# own failure.
if ! "${ns[@]}" /bin/sh -c 'mount -t tmpfs -o size=64k vorelle-probe "$1"' sh "$mnt"; then
  say "cannot mount a tmpfs in a private mount namespace (needs root or unprivileged user namespaces)"
  exit 77
fi

"${ns[@]}" /bin/sh -c '
  mnt=$1 size=$2
  shift 2
  mount -t tmpfs -o "size=$size,mode=0755" vorelle-small-fs "$mnt" || exit 77
  VORELLE_SMALL_FS=$mnt TMPDIR=$mnt exec "$@"' sh "$mnt" "$size" "$@"
