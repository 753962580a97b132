#!/usr/bin/env bash
# Builds the Debian package and goes through it as a candidate's computer would: install,
# start as an ordinary user (headless), a second start, an upgrade, purge. Needs root and
# a built tree (scripts/build.sh). Usage: scripts/package_check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
user=kaivora-ci
step() { echo "== $*"; }
fail() { echo "package_check: $*" >&2; exit 1; }

step "package"
rm -f "$build"/kaivora_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kaivora_*_amd64.deb)
echo "$deb"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends
# The same build under a later version, to upgrade to.
version=$(dpkg-deb -f "$deb" Version)
later=$(mktemp -d /tmp/kaivora-later.XXXXXX)
(cd "$build" && cpack -G DEB -D CPACK_PACKAGE_VERSION="$version+1" -B "$later" >/dev/null)
upgrade=$(ls "$later"/kaivora_*_amd64.deb)

step "lintian"
lintian --fail-on error --info "$deb" || fail "lintian reports an error"
echo "no error"

step "install"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >/dev/null
desktop-file-validate /usr/share/applications/com.kaivora.Kaivora.desktop
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic /usr/share/metainfo/com.kaivora.Kaivora.metainfo.xml
fi
for size in 16 32 48 64 128 256; do
  [ -s /usr/share/icons/hicolor/${size}x${size}/apps/kaivora.png ] || fail "no ${size}px icon"
done
[ "$(readlink -f /usr/bin/kaivora)" = /opt/kaivora/kaivora ] || fail "the launcher does not lead to /opt/kaivora/kaivora"
program_sums() { find /opt/kaivora -print0 | sort -z | xargs -0 sha256sum 2>/dev/null || true; find /opt/kaivora | sort; }
before=$(program_sums)

# A fresh home of an ordinary user for every run.
id -u "$user" >/dev/null 2>&1 || useradd -m "$user"
home=$(mktemp -d /tmp/kaivora-home.XXXXXX)
chown "$user:" "$home"
trap 'rm -rf "$home" "$later"' EXIT
as_user=(setpriv --reuid="$user" --regid="$user" --init-groups
  env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1)
bank="$home/.local/share/Kaivora/Data/med.db"
query() { "${as_user[@]}" sqlite3 "$bank" "$1"; }

start_first() {
  rm -f "$home/ready"
  # Started as a plain command, so that $! is the program itself.
  "${as_user[@]}" KAIVORA_READY_FILE="$home/ready" kaivora >"$home/first.log" 2>&1 &
  first=$!
  for _ in $(seq 1 120); do
    [ -e "$home/ready" ] && return 0
    kill -0 "$first" 2>/dev/null || { cat "$home/first.log"; fail "the installed program ended at start"; }
    sleep 0.5
  done
  fail "the installed program did not come up"
}
# Killed outright: the next start must take over its lock and find a sound bank.
stop_first() { kill -KILL "$first"; wait "$first" 2>/dev/null || true; }

step "first start as $user"
start_first
echo "pid $first, ready"
[ -f "$bank" ] || fail "no bank in the user's data folder"
ls -l "$bank"
[ "$(query 'PRAGMA integrity_check')" = ok ] || fail "the user's bank is not sound"
shipped=$(sqlite3 "file:/opt/kaivora/Data/med.db?immutable=1" 'select count(*) from question')
copied=$(query 'select count(*) from question')
echo "questions: shipped $shipped, user's bank $copied"
[ "$shipped" = "$copied" ] || fail "the user's bank is not the shipped one"

step "second start on the same bank"
started=$(date +%s%N)
status=0
"${as_user[@]}" kaivora >"$home/second.log" 2>&1 || status=$?
took=$(( ($(date +%s%N) - started) / 1000000 ))
echo "second start ended with status $status after $took ms"
[ "$status" = 0 ] || { cat "$home/second.log"; fail "the second start did not hand over"; }
[ "$took" -lt 15000 ] || fail "the second start took too long"
kill -0 "$first" || fail "the first program is gone"
echo "first program $first ($(cat /proc/$first/comm)) still runs"
stop_first

step "a favourite, then an upgrade of the package"
id=$(query 'select min(id) from question')
query "update question set scbt='1' where id=$id"
apt-get install -y -qq "$upgrade" >/dev/null
dpkg-query -W -f='installed ${Package} ${Version}\n' kaivora
start_first
stop_first
[ "$(query 'PRAGMA integrity_check')" = ok ] || fail "the user's bank is not sound after a kill"
[ "$(query "select scbt from question where id=$id")" = 1 ] || fail "the favourite is gone after the upgrade"
echo "favourite $id kept"

step "an import with a picture as $user"
mkdir -p "$home/题库"
cp /opt/kaivora/pic/dose_response.png "$home/题库/心电图.png"
printf '章节,题型,题干,选项A,选项B,答案,图片\n自编/自编/带图,A1型题,图中所示心律为,窦性心律,房颤,B,心电图.png\n' >"$home/题库/带图.csv"
chown -R "$user:" "$home/题库"
"${as_user[@]}" kaivora --import "$home/题库/带图.csv" >"$home/import.log" 2>&1 || { cat "$home/import.log"; fail "the import as $user failed"; }
[ -f "$home/.local/share/Kaivora/pic/心电图.png" ] || fail "the picture is not in the user's data folder"
[ "$(query "select picurl from question where content='图中所示心律为'")" = "pic/心电图.png" ] || fail "the imported question does not name its picture"
echo "imported; picture in $home/.local/share/Kaivora/pic"

step "program folder untouched"
[ "$(program_sums)" = "$before" ] || { diff <(echo "$before") <(program_sums) || true; fail "/opt/kaivora changed"; }
echo "$(find /opt/kaivora -type f | wc -l) files, checksums unchanged"

step "purge"
apt-get purge -y -qq kaivora >/dev/null
[ ! -e /opt/kaivora ] && [ ! -e /usr/bin/kaivora ] || fail "the package left its program behind"
[ "$(query "select scbt from question where id=$id")" = 1 ] || fail "the user's bank did not survive the purge"
echo "the user's bank remains: $bank"
echo "package_check: all passed"
