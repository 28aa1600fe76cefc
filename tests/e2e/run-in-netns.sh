#!/usr/bin/env bash
# Runs an end-to-end test binary inside a network namespace of its own, where the
# test starts a real Samba peer (nmbd + smbd) and talks to it.
#
# Needs: root, iproute2 (`ip netns`), samba (nmbd, smbd), smbclient and
# samba-common-bin (nmblookup, testparm). Without root or `ip netns` it skips (77).
#
# Nothing leaves the namespace: it holds only `lo` and a veth pair whose two ends are
# both created inside it, addressed from a private /24 that exists nowhere else, so
# every packet, broadcasts included, stays between the peer and the client.
#
# Usage: run-in-netns.sh BINARY [gtest args...]   (exit code: the binary's)
set -u

if [ $# -lt 1 ]; then
  echo "usage: $0 BINARY [args...]" >&2
  exit 2
fi
if [ "${EUID:-$(id -u)}" -ne 0 ]; then
  echo "run-in-netns: skipped: needs root to create a network namespace" >&2
  exit 77
fi
if ! command -v ip >/dev/null 2>&1 || ! ip netns list >/dev/null 2>&1; then
  echo "run-in-netns: skipped: 'ip netns' (iproute2) is not available" >&2
  exit 77
fi

# A run killed outright (SIGKILL runs no trap) leaves its namespace behind: drop those
# that are empty and whose script is gone.
for old in $(ip netns list | awk '{print $1}' | grep -E '^quillet-e2e-[0-9]+$'); do
  kill -0 "${old#quillet-e2e-}" 2>/dev/null && continue
  [ -z "$(ip netns pids "$old" 2>/dev/null)" ] && ip netns del "$old" 2>/dev/null
done

NS=quillet-e2e-$$
PEER_ADDR=10.231.77.1
CLIENT_ADDR=10.231.77.2
PREFIX=24

in_ns() { ip netns exec "$NS" "$@"; }

cleanup() {
  trap - EXIT INT TERM HUP
  local pids left
  pids=$(ip netns pids "$NS" 2>/dev/null)
  if [ -n "$pids" ]; then
    # shellcheck disable=SC2086
    kill -TERM $pids 2>/dev/null
    for _ in $(seq 50); do
      left=$(ip netns pids "$NS" 2>/dev/null)
      [ -z "$left" ] && break
      sleep 0.1
    done
    left=$(ip netns pids "$NS" 2>/dev/null)
    # shellcheck disable=SC2086
    [ -n "$left" ] && kill -KILL $left 2>/dev/null
  fi
  ip netns del "$NS" 2>/dev/null
}
on_signal() {
  echo "run-in-netns: interrupted by SIG$1, cleaning up $NS" >&2
  cleanup
  exit $((128 + $2))
}
trap cleanup EXIT
trap 'on_signal INT 2' INT
trap 'on_signal TERM 15' TERM
trap 'on_signal HUP 1' HUP

if ! ip netns add "$NS"; then
  echo "run-in-netns: skipped: cannot create a network namespace here" >&2
  trap - EXIT
  exit 77
fi

# Both ends are born inside the namespace, so neither ever touches the host's links.
set -e
in_ns ip link set lo up
in_ns ip link add qpeer0 type veth peer name qclient0
in_ns ip addr add "$PEER_ADDR/$PREFIX" brd + dev qpeer0
in_ns ip addr add "$CLIENT_ADDR/$PREFIX" brd + dev qclient0
in_ns ip link set qpeer0 up
in_ns ip link set qclient0 up
set +e

export QUILLET_E2E_PEER_ADDR=$PEER_ADDR QUILLET_E2E_CLIENT_ADDR=$CLIENT_ADDR
export QUILLET_E2E_PREFIX=$PREFIX QUILLET_E2E_NETNS=$NS

# In the background, so that a signal reaches our trap at once and not after the test;
# a plain command, so that the job is `ip` itself and not a copy of this shell.
ip netns exec "$NS" "$@" &
child=$!
wait "$child"
rc=$?
exit "$rc"
