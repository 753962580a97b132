#!/usr/bin/env bash
# Installs the Debian packages Kaivora needs to build, run and test. Idempotent.
set -euo pipefail
PKGS=(g++ cmake make pkg-config ccache
      qt6-base-dev qt6-webengine-dev libqt6webenginecore6-bin libqt6sql6-sqlite libsqlite3-dev
      xvfb xauth imagemagick sqlite3 xdotool
      fonts-wqy-zenhei
      postgresql unixodbc odbc-postgresql tdsodbc libqt6sql6-odbc)
# The study record's chart; its PDF report is read back as text by the tests.
PKGS+=(qt6-charts-dev poppler-utils)
# The toolkit's own buttons and dialogs in Chinese; a window manager for the screenshot tours.
PKGS+=(qt6-translations-l10n openbox)
# The Debian package and its checks.
PKGS+=(dpkg-dev fakeroot lintian desktop-file-utils appstream)
# The printed wrong-question book: a CJK font the PDF engine can embed as a subset (it
# embeds a font collection such as wqy-zenhei whole).
PKGS+=(fonts-droid-fallback)
# Importing questions from spreadsheets, and writing the template and exports.
PKGS+=(liborcus-dev libxlsxwriter-dev)
# The sync server's setup reads class rosters with Python's standard library.
PKGS+=(python3)
# The sync password in the desktop's keyring.
PKGS+=(qtkeychain-qt6-dev)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
