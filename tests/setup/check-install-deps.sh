#!/usr/bin/env bash
# Runs scripts/install-deps.sh against a fake system: a PATH that holds only
# the tools the script may use, with stand-ins for dpkg-query, apt-get, sudo
# and id, so that nothing real is ever installed.
#   check-install-deps.sh SCRIPT CASE
set -uo pipefail
script=$1
case_name=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"
for tool in bash env cat grep sleep mktemp rm flock true; do
  real=$(type -P "$tool") && ln -s "$real" "$bin/$tool"
done
log=$work/apt.log
: >"$log"
# apt's list of archives: one Debian archive, with its source packages
# unless a case takes them away.
apt_etc=$work/apt
mkdir -p "$apt_etc/sources.list.d"
printf 'Types: deb deb-src\nURIs: http://deb.example/debian\nSuites: bookworm\nComponents: main\n' \
  >"$apt_etc/sources.list.d/debian.sources"

fake_id() {  # the user the script runs as
  printf '#!/bin/sh\n[ "$1" = -u ] && echo %s\n' "$1" >"$bin/id"
  chmod +x "$bin/id"
}
fake_apt() {  # dpkg-query knows nothing installed unless told so; apt-get logs its calls
  cat >"$bin/dpkg-query" <<'FAKE'
#!/bin/sh
pkg=$(eval echo \${$#})
[ -e "$FAKE_WORK/all-installed" ] && printf 'install ok installed' && exit 0
exit 1
FAKE
  cat >"$bin/apt-get" <<'FAKE'
#!/bin/sh
if [ -e "$FAKE_WORK/lock" ] && ! flock -n "$FAKE_WORK/lock" true; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
echo "as=${FAKE_AS:-root} DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*" >>"$FAKE_WORK/apt.log"
FAKE
  chmod +x "$bin/dpkg-query" "$bin/apt-get"
}
fake_sudo() {  # like sudo's env_reset: the command sees a clean environment
  cat >"$bin/sudo" <<'FAKE'
#!/bin/sh
exec env -i PATH="$PATH" FAKE_WORK="$FAKE_WORK" FAKE_AS=sudo "$@"
FAKE
  chmod +x "$bin/sudo"
}

hold_lock() {  # another program takes apt's lock for $1 seconds; returns once it holds it
  flock "$work/lock" sh -c ": >'$work/locked'; sleep $1" &
  holder=$!
  while [ ! -e "$work/locked" ]; do sleep 0.05; done
}

run() {
  env -i PATH="$bin" FAKE_WORK="$work" HOME="$work" COMMUTE_APT_ETC="$apt_etc" "$@" bash "$script" >"$work/out" 2>&1
  rc=$?
}
fail() {
  echo "FAIL ($case_name): $*"
  echo "--- exit: $rc"; echo "--- output:"; cat "$work/out"; echo "--- apt calls:"; cat "$log"
  exit 1
}
expect_output() { grep -qF -- "$1" "$work/out" || fail "the output does not say '$1'"; }
expect_no_apt() { [ ! -s "$log" ] || fail "apt-get was called"; }

case $case_name in
  skip)  # everything missing, but the player said to skip
    fake_id 0; fake_apt
    run COMMUTE_SKIP_DEPS=1
    [ $rc -eq 0 ] || fail "expected exit 0"
    expect_no_apt ;;
  nothing-missing)
    fake_id 0; fake_apt
    touch "$work/all-installed"
    run
    [ $rc -eq 0 ] || fail "expected exit 0"
    expect_no_apt ;;
  no-apt)  # another distribution: the list and the way out, no apt error
    fake_id 0
    run
    [ $rc -eq 1 ] || fail "expected exit 1"
    expect_output "libsdl2-dev"
    expect_output "COMMUTE_SKIP_DEPS=1"
    grep -q "command not found" "$work/out" && fail "a shell error leaked out" ;;
  no-sudo)  # a normal user on a system without sudo
    fake_id 1000; fake_apt
    run
    [ $rc -eq 1 ] || fail "expected exit 1"
    expect_output "sudo is not installed"
    expect_output "apt-get install --no-install-recommends"
    expect_output "COMMUTE_SKIP_DEPS=1"
    expect_no_apt ;;
  sudo-keeps-frontend)  # apt, run through sudo, still sees the noninteractive frontend
    fake_id 1000; fake_apt; fake_sudo
    run
    [ $rc -eq 0 ] || fail "expected exit 0"
    grep -q "^as=sudo DEBIAN_FRONTEND=noninteractive update" "$log" || fail "apt-get update did not run through sudo with the frontend set"
    grep -q "^as=sudo DEBIAN_FRONTEND=noninteractive install .*libsdl2-dev" "$log" || fail "apt-get install did not run through sudo with the frontend set" ;;
  held-lock)  # another program holds apt's lock for a moment: wait, then install
    fake_id 0; fake_apt
    touch "$work/lock"
    hold_lock 2
    run
    wait $holder
    [ $rc -eq 0 ] || fail "expected exit 0 once the lock was free"
    expect_output "waiting"
    grep -q "Could not get lock" "$work/out" && fail "apt's own lock error was shown"
    grep -q " install .*libsdl2-dev" "$log" || fail "nothing was installed after the wait" ;;
  lock-never-freed)
    fake_id 0; fake_apt
    touch "$work/lock"
    hold_lock 4
    run COMMUTE_APT_LOCK_TIMEOUT=1
    wait $holder
    [ $rc -ne 0 ] || fail "expected a failure"
    expect_output "still held"
    expect_no_apt ;;
  adds-deb-src)  # everything installed, but apt lists no source packages
    fake_id 0; fake_apt
    touch "$work/all-installed"
    printf 'Types: deb\nURIs: http://deb.example/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /k.gpg\n\nTypes: deb\nURIs: http://other.example/node\nSuites: nodistro\nComponents: main\n' \
      >"$apt_etc/sources.list.d/debian.sources"
    run
    [ $rc -eq 0 ] || fail "expected exit 0"
    added=$apt_etc/sources.list.d/commute-deb-src.sources
    [ -f "$added" ] || fail "no deb-src entry was added"
    grep -q "^Types: deb-src" "$added" && grep -q "^URIs: http://deb.example/debian$" "$added" &&
      grep -q "^Suites: bookworm bookworm-updates$" "$added" && grep -q "^Signed-By: /k.gpg$" "$added" ||
      fail "the entry is not the Debian archive's twin: $(cat "$added")"
    grep -q "other.example" "$added" && fail "an archive that is not Debian's was copied"
    grep -q " update" "$log" || fail "the package lists were not refreshed"
    grep -q " install" "$log" && fail "something was installed though nothing was missing"
    # A second run finds the entry and does nothing.
    : >"$log"
    run
    [ $rc -eq 0 ] || fail "expected exit 0 on the second run"
    expect_no_apt ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac
echo "ok ($case_name)"
