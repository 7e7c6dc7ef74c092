#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Spreads a small corpus over a real ssh login with GNU parallel, as the manual's "More than one
# machine" (docs/manual/scan.md) does over several machines: each document is copied over
# (--transferfile) and measured there, its JSON coming back on standard output and its CSV as a
# result file copied back (--return); the merged JSON and CSV must be what one direct run
# prints. The "machine" is a private sshd on a free loopback port with its own host key,
# trusting only a key made here.
# Nothing outside this test's temp folder is changed, except the privilege-separation folder
# sshd needs when started as root (made empty when missing, as the system's ssh service does,
# and removed again). The remote side works in a folder of its own, so that a document the
# transfer missed is missing there.
#
# Exits 77 (a CTest skip) only when sshd is not installed; sshd refusing the configuration
# made here, a port it cannot listen on or a refused login fail the test.
#
# usage: remote_parallel.sh PROSELYN_SCAN FILE...
set -euo pipefail

scan=$(realpath -e "$1")
shift
skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "remote_parallel.sh: $*" >&2
    exit 1
}
for tool in parallel rsync ssh ssh-keygen; do
    command -v "$tool" >/dev/null || fail "$tool not found (see deps/debian-packages.txt)"
done
# sshd re-executes itself, which needs its absolute path.
sshd=$(PATH=$PATH:/usr/sbin:/sbin command -v sshd) || skip "sshd not found (Debian package openssh-server)"

work=$(mktemp -d)
sshd_pid=
made_privsep=
cleanup() {
    if [[ -n $sshd_pid ]]; then
        kill "$sshd_pid" 2>/dev/null || true
        wait "$sshd_pid" 2>/dev/null || true
    fi
    [[ -z $made_privsep ]] || rmdir "$made_privsep" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
export LC_ALL=C
# parallel keeps its state under $HOME; the login's own home is never written by this test.
export HOME=$work/home
mkdir -p "$HOME" "$work/ssh" "$work/local/corpus" "$work/remote"

# The corpus, under names that need quoting on the remote command line.
n=0
for f in "$@"; do
    n=$((n + 1))
    base=$(basename "$f")
    cp "$f" "$work/local/corpus/$n ${base%.*} (copy).${base##*.}"
done
((n >= 3)) || fail "give at least three documents"
cd "$work/local"
find corpus -type f | sort >"$work/files"

# --- the private sshd ----------------------------------------------------------------------
user=$(id -un)
ssh-keygen -q -t ed25519 -N '' -C proselyn-test-host -f "$work/ssh/host_key"
ssh-keygen -q -t ed25519 -N '' -C proselyn-test-client -f "$work/ssh/client_key"
cp "$work/ssh/client_key.pub" "$work/ssh/authorized_keys"
echo "proselyn-test $(cat "$work/ssh/host_key.pub")" >"$work/ssh/known_hosts"

if [[ $(id -u) -eq 0 && ! -d /run/sshd ]]; then
    mkdir -m 0755 /run/sshd 2>/dev/null || fail "sshd as root needs /run/sshd, which cannot be made"
    made_privsep=/run/sshd
fi

# sshd -D stays in the foreground so that it is this script's child; the timeout stops it even
# if the trap never runs. StrictModes is off because the temp folder's parents (a mode 1777
# /tmp, a build tree owned by someone else) are not what a home folder would be; only the key
# made above is trusted either way. bash reads the login's ~/.bashrc for a command over ssh
# only as a top-level shell: SHLVL=1 makes it a nested one, so that the login's own start-up
# files (slow, or printing text that breaks rsync) stay out of the test.
start_sshd() { # port
    cat >"$work/ssh/sshd_config" <<EOF
ListenAddress 127.0.0.1:$1
HostKey $work/ssh/host_key
PidFile none
AuthorizedKeysFile $work/ssh/authorized_keys
AuthenticationMethods publickey
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
AllowUsers $user
UsePAM no
StrictModes no
PermitUserEnvironment no
AllowTcpForwarding no
AllowAgentForwarding no
X11Forwarding no
PermitTTY no
PrintMotd no
SetEnv SHLVL=1
MaxStartups 20:30:60
LogLevel INFO
EOF
    : >"$work/ssh/sshd.log"
    timeout 540 "$sshd" -D -e -f "$work/ssh/sshd_config" 2>"$work/ssh/sshd.log" &
    sshd_pid=$!
    for _ in $(seq 50); do
        grep -q 'Server listening' "$work/ssh/sshd.log" && return 0
        kill -0 "$sshd_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$sshd_pid" 2>/dev/null || true
    wait "$sshd_pid" 2>/dev/null || true
    sshd_pid=
    return 1
}
started=
for _ in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 40000))
    if start_sshd "$port"; then
        started=1
        break
    fi
    grep -q 'Address already in use' "$work/ssh/sshd.log" || break
done
[[ -n $started ]] || fail "sshd did not start: $(tail -n 3 "$work/ssh/sshd.log" | tr '\n' ' ')"

cat >"$work/ssh/config" <<EOF
Host proselyn-test
    HostName 127.0.0.1
    Port $port
    User $user
    IdentityFile $work/ssh/client_key
    IdentitiesOnly yes
    IdentityAgent none
    HostKeyAlias proselyn-test
    UserKnownHostsFile $work/ssh/known_hosts
    GlobalKnownHostsFile /dev/null
    StrictHostKeyChecking yes
    BatchMode yes
    ConnectTimeout 10
    ControlMaster no
    ControlPath none
    LogLevel ERROR
EOF
ssh=(ssh -F "$work/ssh/config")
"${ssh[@]}" proselyn-test true 2>"$work/ssh/login.err" ||
    fail "no login through the test's sshd: $(cat "$work/ssh/login.err") $(tail -n 3 "$work/ssh/sshd.log" | tr '\n' ' ')"

# --- the runs ------------------------------------------------------------------------------
# Two jobs at a time over one login; --wd puts the remote copies in a folder of their own.
# rsync 3.2.4 and later protect file names from the remote shell by themselves, where parallel
# quotes them for it too, so that --return fails on a name holding a space; --old-args (here
# as RSYNC_OLD_ARGS) gives parallel the behaviour it was written for.
export RSYNC_OLD_ARGS=1
# parallel hands the command to the remote shell as it stands.
quoted_scan=$(printf %q "$scan")
remote=(parallel --will-cite -k --ssh "${ssh[*]}" -S 2/proselyn-test --wd "$work/remote" --env LC_ALL)

direct=0
xargs -d '\n' "$scan" --json -j 1 <"$work/files" >"$work/direct.jsonl" 2>"$work/direct.err" ||
    direct=$?
[[ -s $work/direct.jsonl ]] || fail "the direct run printed nothing"

# JSON as the manual shows it: documents go over, results come back on standard output.
spread=0
"${remote[@]}" --transferfile {} --cleanup "$quoted_scan" --json -j 1 {} <"$work/files" \
    >"$work/spread.jsonl" 2>"$work/spread.err" || spread=$?
if ! cmp -s "$work/direct.jsonl" "$work/spread.jsonl"; then
    diff "$work/direct.jsonl" "$work/spread.jsonl" | head -n 20 >&2
    fail "json: parallel over ssh and the direct run differ"
fi

# CSV as one result file per document, returned and merged here (--trc: transfer, return,
# cleanup).
direct_csv=0
xargs -d '\n' "$scan" --csv <"$work/files" >"$work/direct.csv" 2>/dev/null || direct_csv=$?
spread_csv=0
"${remote[@]}" --trc {}.csv "$quoted_scan" --csv {} '>' {}.csv <"$work/files" \
    >/dev/null 2>"$work/spread-csv.err" || spread_csv=$?
while read -r f; do
    [[ -f $f.csv ]] || fail "csv: no result came back for $f: $(tail -n 5 "$work/spread-csv.err" | tr '\n' ' ') $(tail -n 5 "$work/ssh/sshd.log" | tr '\n' ' ')"
    cat "$f.csv"
done <"$work/files" | awk 'NR == 1 { h = $0; print; next } $0 != h' >"$work/spread.csv"
if ! cmp -s "$work/direct.csv" "$work/spread.csv"; then
    diff "$work/direct.csv" "$work/spread.csv" | head -n 20 >&2
    fail "csv: the merged result files and the direct run differ"
fi

# A document that fails must fail both ways and be named on standard error.
((direct != 0 && direct_csv != 0)) || fail "the corpus needs a document that fails"
((spread != 0 && spread_csv != 0)) ||
    fail "a failing document must fail the spread runs too (json $spread, csv $spread_csv)"
while read -r line; do
    grep -qxF -- "$line" "$work/spread.err" || fail "json: error not passed on: $line"
    grep -qxF -- "$line" "$work/spread-csv.err" || fail "csv: error not passed on: $line"
done <"$work/direct.err"

# --cleanup removed the remote copies and results; only folders may be left.
left=
[[ ! -d $work/remote ]] || left=$(find "$work/remote" -type f | head -n 3)
[[ -z $left ]] || fail "remote copies left behind: $left"

echo "$n documents over ssh to 127.0.0.1:$port: parallel's results and a direct run agree"
