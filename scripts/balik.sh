#!/usr/bin/env bash
# Builds the Debian package build/quillon_<version>_<arch>.deb from its own build of the host
# (with Debian's hardening flags), installed into a staging folder.
set -euo pipefail
cd "$(dirname "$0")/.."

verzia=$(sed -nE 's/^project\(quillon VERSION ([0-9.]+).*/\1/p' host/CMakeLists.txt)
arch=$(dpkg --print-architecture)
b=build/balik
koren=$b/koren
deb=build/quillon_${verzia}_${arch}.deb
rm -rf "$koren" "$b/debian"
mkdir -p "$koren/DEBIAN" "$b/debian"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S host -B "$b/host" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
ninja -C "$b/host" --quiet quillon quillon_instalacia >&2
DESTDIR="$PWD/$koren" cmake --install "$b/host" --strip >/dev/null

# Depends from the libraries the executable links; dpkg-shlibdeps reads a control file.
printf 'Source: quillon\n\nPackage: quillon\nArchitecture: any\n' > "$b/debian/control"
zavislosti=$(cd "$b" && dpkg-shlibdeps -O koren/usr/bin/quillon 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[ -n "$zavislosti" ] || { echo "balik: dpkg-shlibdeps found no dependencies" >&2; exit 1; }

find "$koren" -type d -exec chmod 0755 {} +
find "$koren" -type f -exec chmod 0644 {} +
chmod 0755 "$koren/usr/bin/quillon"
(cd "$koren" && find usr -type f -printf '%P\n' | LC_ALL=C sort | sed 's#^#usr/#' | xargs md5sum) > "$koren/DEBIAN/md5sums"
chmod 0644 "$koren/DEBIAN/md5sums"

cat > "$koren/DEBIAN/control" <<KONIEC
Package: quillon
Version: $verzia
Architecture: $arch
Maintainer: Quillon developers <quillon@vantor.sk>
Installed-Size: $(du -sk --exclude=DEBIAN "$koren" | cut -f1)
Depends: $zavislosti
Section: misc
Priority: optional
Homepage: https://quillon.vantor.sk/
Description: offline viewer for XML e-invoices
 Quillon opens XML e-invoices for Slovak businesses: files, folders, ZIP
 archives and e-invoice archive backups. Every UBL, CII, ISDOC, POHODA and
 FORM studio document is read, checked against selected EN 16931, Peppol and
 Slovak rules, listed with search, filters and totals, shown as a printable
 invoice with a PAY by square code, and saved as PDF or exported as CSV, XLSX
 or MK Soft XML. Nothing goes over the network.
KONIEC

dpkg-deb --root-owner-group -Zxz --build "$koren" "$deb" >/dev/null
echo "$deb"
