# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands are `make run` and `make test`; each installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: run test deps configure build bench sanitize fuzz package clean

# Each target installs what it needs first (scripts/install-deps GROUP), and nothing more.
# `make run` on a fresh machine brings only the app's build packages and builds the app alone;
# the tests are configured in once their packages are there (`make test` brings them).
TESTS_READY = $(shell scripts/install-deps --check test && echo ON || echo OFF)

deps:
	@scripts/install-deps test

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELORAMA_TESTS=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run:
	@scripts/install-deps run
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELORAMA_TESTS=$(TESTS_READY) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) --target pelorama -j $(JOBS)
	@scripts/run-app $(BUILD)/bin/pelorama

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; any finding fails it.
sanitize:
	@scripts/install-deps sanitize
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELORAMA_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Benchmarks in a Release build of their own (build-bench), not part of `make test`: one table
# of figures beside their floors measured in the same run. PELORAMA_BENCH_BUDGET (seconds,
# default 120) caps the largest race size, which is skipped when its estimate is over it.
bench:
	@scripts/install-deps bench
	@cmake -S bench -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench --target pelorama_bench -j $(JOBS)
	@build-bench/bin/pelorama_bench

# libFuzzer (clang) over save files, race scripts, the built-in content and the conversion
# service's replies: every target at once for FUZZ_SECONDS; a crash, leak, undefined behaviour
# or broken property fails it and leaves the input in build-fuzz/artifacts/.
fuzz:
	@scripts/install-deps fuzz
	@CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@fuzz/run-fuzz.sh build-fuzz $(FUZZ_SECONDS)

# The Debian package, pelorama_<version>_<arch>.deb in build-package/, built with debhelper from
# debian/ and checked: desktop entry and metainfo validate, lintian finds no error, and the app
# started from the unpacked package draws its menu.
package:
	@scripts/install-deps package
	@scripts/build-package build-package $(JOBS)

clean:
	rm -rf $(BUILD) build-*
