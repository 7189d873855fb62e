#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 chroot the way a user does (apt install
# ./frustik_*.deb), runs frustik-cli on a cone and frustik under Xvfb on a .cone file, then
# purges it and checks that no file is left behind. It takes minutes and needs root and the
# network, so the test command does not run it; run it by hand after ./dev.sh package:
#   sudo packaging/chroot-install-check.sh [path/to/frustik_<version>_<arch>.deb]
# FRUSTIK_MIRROR sets the Debian mirror (default http://deb.debian.org/debian);
# FRUSTIK_CHROOT_KEEP=1 keeps the chroot for a look afterwards.
set -euo pipefail
export LC_ALL=C # one sort order for the file lists made inside and outside the chroot
cd "$(dirname "${BASH_SOURCE[0]}")/.."

deb=${1:-$(ls -t build/release/frustik_*.deb 2>/dev/null | head -n 1)}
mirror=${FRUSTIK_MIRROR:-http://deb.debian.org/debian}
[[ -n $deb && -f $deb ]] || { echo "no package: run ./dev.sh package first" >&2; exit 2; }
[[ $(id -u) -eq 0 ]] || { echo "run as root (debootstrap and chroot need it)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing: apt-get install debootstrap" >&2; exit 2; }
deb=$(realpath "$deb")

root=$(mktemp -d /var/tmp/frustik-chroot.XXXXXX)
work=$(mktemp -d)
chmod 755 "$root" # apt's download user must reach the chroot's folders
mounted=()
xvfb_started=
cleanup() {
    [[ -n $xvfb_started ]] && in_chroot 'kill "$(cat /tmp/xvfb.pid)" 2>/dev/null' || true
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
    if [[ ${FRUSTIK_CHROOT_KEEP:-} == 1 ]]; then
        echo "chroot kept in $root"
    else
        rm -rf --one-file-system "$root"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

in_chroot() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 LC_ALL=C \
        DEBIAN_FRONTEND=noninteractive /bin/bash -ec "set -o pipefail; $1"
}
step() { echo "== $*"; }

step "debootstrap Debian 12 (bookworm) into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 30 "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" && mounted+=("$root/dev/pts")
cp /etc/resolv.conf "$root/etc/resolv.conf"
# No service a package brings may start inside the chroot.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES

# The X server and a window lister are the test's own tools: installed before the snapshot.
step "apt-get install xvfb xauth x11-utils (the test's tools)"
in_chroot 'apt-get update -qq && apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils >/dev/null'

# Everything but the folders that change by themselves or by apt's bookkeeping.
snapshot() {
    in_chroot 'find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /root \
        -o -path /run -o -path /var/cache -o -path /var/log -o -path /var/lib/apt \
        -o -path /var/lib/dpkg \) -prune -o -print | sort'
}
snapshot >"$work/before"

step "apt install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_chroot "apt-get install -y -q ./tmp/$(basename "$deb") 2>&1 | tail -n 3"
in_chroot 'dpkg -s frustik | grep -E "^(Status|Version|Depends):"'
in_chroot 'dpkg -L frustik' | sort >"$work/owned"

step "frustik-cli on a cone"
in_chroot 'cd /tmp && cone="--set ConeTopDiameter=5 --set ConeBottomDiameter=10 --set ConeHeight=8"
    frustik-cli $cone | tee cli.out
    grep -q "Large Radius: 16.7631 in" cli.out
    frustik-cli $cone --flat cone.dxf --pdf cone.pdf --save part.cone >/dev/null
    test -s cone.dxf && test -s cone.pdf && test -s part.cone'
in_chroot 'test -f /usr/share/man/man1/frustik-cli.1.gz && test -f /usr/share/bash-completion/completions/frustik-cli'
if in_chroot 'test -f /usr/share/mime/globs2'; then
    in_chroot 'grep -q "application/x-frustik-cone:\*.cone" /usr/share/mime/globs2'
    echo "*.cone is application/x-frustik-cone in the installed MIME database"
fi

step "frustik /tmp/part.cone under Xvfb"
# The chroot shares the host's abstract X sockets: Xvfb picks a free display itself.
in_chroot 'Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>/tmp/display >/tmp/xvfb.log 2>&1 &
    echo $! >/tmp/xvfb.pid'
xvfb_started=1
in_chroot 'for i in $(seq 100); do test -s /tmp/display && break; sleep 0.1; done
    export DISPLAY=:$(head -n 1 /tmp/display)
    frustik /tmp/part.cone >/tmp/frustik.log 2>&1 & pid=$!
    for i in $(seq 100); do
        xwininfo -root -tree 2>/dev/null | grep -q "\"Frustik \[part.cone\]\"" && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.3
    done
    xwininfo -root -tree | grep "Frustik" || true
    if ! xwininfo -root -tree | grep -q "\"Frustik \[part.cone\]\""; then
        echo "no window titled Frustik [part.cone]"; cat /tmp/frustik.log; exit 1
    fi
    kill $pid; wait $pid 2>/dev/null || true'
in_chroot 'kill "$(cat /tmp/xvfb.pid)"'
xvfb_started=

# Frustik's own trace: once it is purged, none of its files and no file or cache entry naming
# it may remain, and the purge itself must not create anything.
step "apt purge frustik"
snapshot >"$work/installed"
in_chroot 'apt-get purge -y -q frustik 2>&1 | tail -n 3'
status=$(in_chroot 'dpkg-query -W -f="\${Status}" frustik 2>/dev/null || true')
[[ -z $status || $status == *not-installed ]] || { echo "FAIL: dpkg still has frustik: $status"; exit 1; }
snapshot >"$work/purged"
failed=
comm -13 "$work/installed" "$work/purged" >"$work/new"
[[ -s $work/new ]] && { echo "FAIL: the purge made files:"; cat "$work/new"; failed=1; }
# A folder frustik shared with a package still installed (/usr/share/mime) may stay.
comm -12 "$work/owned" "$work/purged" | comm -23 - "$work/before" >"$work/remaining"
while read -r path; do
    [[ -d $root$path ]] && in_chroot "dpkg -S '$path' >/dev/null 2>&1" && continue
    echo "FAIL: left: $path"
    failed=1
done <"$work/remaining"
comm -13 "$work/before" "$work/purged" | grep -i frustik && { echo "FAIL: files naming frustik remain"; failed=1; }
in_chroot 'grep -rl -i frustik /etc /usr /var/lib --exclude-dir=dpkg --exclude-dir=apt 2>/dev/null' \
    && { echo "FAIL: files still mention frustik"; failed=1; }
[[ -z $failed ]] || exit 1
echo "nothing of frustik is left"

# The libraries apt brought in go with --autoremove. Their maintainer scripts may leave files
# of their own (a machine id, shadow backups); they are listed, and only a trace of Frustik
# fails the check.
step "apt autoremove --purge (the libraries frustik brought in)"
in_chroot 'apt-get autoremove --purge -y -q 2>&1 | tail -n 3'
snapshot >"$work/after"
# "+ path" left behind, "- path" gone.
comm -3 "$work/before" "$work/after" | sed 's/^\t/    + /; t; s/^/    - /' >"$work/left"
if [[ -s $work/left ]]; then
    echo "left or lost by the dependencies' own scripts (not Frustik's files):"
    cat "$work/left"
    grep -i frustik "$work/left" && { echo "FAIL: a trace of frustik"; exit 1; }
fi
echo "PASS: installed with apt, both programs ran, purged without a trace of Frustik"
