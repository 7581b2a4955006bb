# Quillon: `make run` and `make test` do all set-up on a fresh Debian 12 machine (as root).
.PHONY: all deps ui host run test bench fuzz clean install package

PREFIX ?= /usr/local

all: host

deps:
	@bash scripts/deps.sh

ui: deps
	@node tools/build.mjs

host: ui
	@cmake -S host -B build/host -G Ninja >/dev/null
	@ninja -C build/host --quiet

run: host
	@bash scripts/run.sh $(ARGS)

test: host
	@bash scripts/test.sh

bench: host
	@bash scripts/bench.sh

fuzz: host
	@bash scripts/fuzz.sh

# The program with its desktop entry, icons, metadata and manual page; DESTDIR stages it.
install: host
	@DESTDIR="$(DESTDIR)" cmake --install build/host --prefix "$(PREFIX)" --strip
	@if [ -z "$(DESTDIR)" ]; then \
	  command -v update-mime-database >/dev/null && update-mime-database "$(PREFIX)/share/mime" || true; \
	  command -v update-desktop-database >/dev/null && update-desktop-database -q "$(PREFIX)/share/applications" || true; \
	  command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -qtf "$(PREFIX)/share/icons/hicolor" || true; \
	fi

# build/quillon_<version>_<arch>.deb
package: ui
	@bash scripts/balik.sh

clean:
	rm -rf build
