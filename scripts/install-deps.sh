#!/usr/bin/env bash
# Installs from Debian's packages whatever the build and the tests need; nothing when all is there.
set -euo pipefail
# adwaita-icon-theme: the toolbar's pictures where the desktop's icon theme lacks them.
# hyperfine, xvfb, xauth, time: the whole-process start-up benchmark (bench/avvio.sh).
# openssl: the download tests make a self-signed certificate for their https server.
# libcups2-dev: printing; fonts-liberation: a face of Courier's widths for pdftoppm to draw printed pages in tests; poppler-utils: PDF checks in tests.
# cups-daemon: a private print scheduler, started by the print tests with queues of their own.
# locales: the Italian locale (decimal comma) the tests also run under, generated below.
pkgs=(cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev qt6-translations-l10n libgl-dev
      adwaita-icon-theme libgtest-dev libgmock-dev libbenchmark-dev hyperfine xvfb xauth time
      libcups2-dev fonts-liberation poppler-utils cups-daemon locales openssl)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
if ! locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8'; then
  echo "Generating the locale it_IT.UTF-8"
  $sudo localedef -i it_IT -c -f UTF-8 -A /usr/share/locale/locale.alias it_IT.UTF-8
fi
