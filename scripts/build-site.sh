#!/usr/bin/env bash
# Builds the whole web site in one command: this version's Debian package (preset `program`)
# and Windows zip (preset `windows-x86`), then the site (preset `web`) with both in downloads/,
# listed on the home page with their sizes and SHA-256. The site lands in build/web/site/, its
# nginx configuration in build/web/quenvoria-site.conf.
#   bash scripts/build-site.sh [site-base-address]
# The address (default: CMake's SiteBaseAddress) is where the site will be deployed; all three
# builds are made for it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
export NODE_PATH=/usr/share/nodejs

bash scripts/install-deps.sh program web windows
# npm installs the report's QR code encoder, which the site serves (ui/web/package.json).
command -v npm >/dev/null || bash scripts/install-deps.sh npm
address=()
[ $# -eq 0 ] || address=("-DSiteBaseAddress=$1")

# The packages, each made by CPack in its build folder.
cmake --preset program "${address[@]}" >/dev/null
cmake --build --preset program
(cd build/program && cpack -G DEB >/dev/null)
cmake --preset windows-x86 "${address[@]}" >/dev/null
cmake --build --preset windows-x86
(cd build/windows-x86 && cpack >/dev/null)

# Only this run's packages: an older build's of the same version must not be offered.
cmake --preset web "${address[@]}" \
    "-DQUENVORIA_DOWNLOAD_DIRS=$root/build/program;$root/build/windows-x86" >/dev/null
cmake --build --preset web --target site
echo "The site: $root/build/web/site/"
ls -l build/web/site/downloads/
