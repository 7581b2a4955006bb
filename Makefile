# Quillon: `make run` and `make test` do all set-up on a fresh Debian 12 machine (as root).
.PHONY: all deps ui host run test bench fuzz clean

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

clean:
	rm -rf build
