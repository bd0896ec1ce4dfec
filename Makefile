# SPDX-License-Identifier: MIT
# The commands of the README. Each installs what is missing first.
JOBS ?= $(shell nproc)
# CI builds with WERROR=ON: any compiler warning fails the build.
WERROR ?= OFF
MAKEFLAGS += --no-print-directory
# The packages' date: the last commit's, or now outside git.
BUILD_DATE = $(or $(shell git log -1 --format=%ct 2>/dev/null),$(shell date +%s))
CMAKE_BUILD = cmake --build $(1) -j $(JOBS)
# configure(folder, build type, tests ON/OFF, more options...)
CONFIGURE = cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=$(2) -DBUILD_TESTING=$(3) -DDUNREL_WERROR=$(WERROR) $(4) >/dev/null

.PHONY: deps test-deps build run test test-asan test-tsan package bench bench-figures soak kills windows-deps windows package-windows test-windows web run-web test-web bench-web format check-format bench-windows clean

# Everything make run, make test and make package need, in one trip to root.
deps:
	@scripts/install-deps.sh build headless test package

test-deps:
	@scripts/install-deps.sh test

# Only the program: the tests' packages are not needed for it.
define BUILD_PROGRAM
	@$(call CONFIGURE,build,Release,OFF)
	@$(call CMAKE_BUILD,build) --target dunrel
endef

build:
	@scripts/install-deps.sh build
	$(BUILD_PROGRAM)

# Without a display the program runs on a private one, which needs its packages.
run:
	@scripts/install-deps.sh build $(if $(DISPLAY),,headless)
	$(BUILD_PROGRAM)
	@scripts/run.sh build/dunrel

# The tests build in a tree of their own, so that neither command undoes the
# other's configuration and rebuilds everything.
test:
	@scripts/install-deps.sh test
	@$(call CONFIGURE,build-test,Release,ON)
	@$(call CMAKE_BUILD,build-test)
	@cd build-test && ctest --output-on-failure -j $(JOBS)

# The unit tests under sanitizers; the end-to-end suite tests the shipped
# build and is left out of these builds.
SANITIZERS = $(CURDIR)/scripts/sanitizers

test-asan:
	@scripts/install-deps.sh test
	@$(call CONFIGURE,build-asan,Debug,ON,-DDUNREL_SANITIZE=address)
	@$(call CMAKE_BUILD,build-asan)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
	  LSAN_OPTIONS=suppressions=$(SANITIZERS)/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -LE e2e

# llvmpipe's worker threads hand a fence back to the drawing thread in a way
# the sanitizer cannot follow (a worker locks the fence's mutex, the drawer
# destroys it) and it reports a race inside Mesa. With LP_NUM_THREADS=0
# llvmpipe draws on the calling thread, and every thread left is the program's.
test-tsan:
	@scripts/install-deps.sh test
	@$(call CONFIGURE,build-tsan,Debug,ON,-DDUNREL_SANITIZE=thread)
	@$(call CMAKE_BUILD,build-tsan)
	@cd build-tsan && LP_NUM_THREADS=0 TSAN_OPTIONS=suppressions=$(SANITIZERS)/tsan.supp:halt_on_error=1:second_deadlock_stack=1 \
	  ctest --output-on-failure -j $(JOBS) -LE e2e

# A .deb of the program, its desktop entry, icons, metainfo and man page, and
# its debug package, in build/. Dated by the last commit unless
# SOURCE_DATE_EPOCH says otherwise, so that the same tree gives the same bytes.
package: export SOURCE_DATE_EPOCH ?= $(BUILD_DATE)
package:
	@scripts/install-deps.sh package
	$(BUILD_PROGRAM)
	@$(call CMAKE_BUILD,build) --target dunrel_icons
	@cd build && cpack -G DEB >/dev/null
	@ls build/dunrel_*.deb build/dunrel-dbgsym_*.ddeb

# Figures only, nothing asserted; on private 1920x1080 Xvfb servers. Program
# and bare loop run paired, each in a process of its own: one after the other
# on one server, then side by side on two. The benchmarks share the tests'
# support code, so they build with the tests.
bench:
	@scripts/install-deps.sh test
	@$(call CONFIGURE,build-test,Release,ON)
	@$(call CMAKE_BUILD,build-test) --target dunrel dunrel_bench dunrel_bare dunrel_minimal dunrel_first_swap
	@scripts/with-xvfb.sh -s 1920x1080x24 -- sh -c 'export DUNREL_BENCH_DISPLAY2=$$DISPLAY \
	  DUNREL_BENCH_XAUTHORITY2=$$XAUTHORITY; exec scripts/with-xvfb.sh -s 1920x1080x24 -- "$$@"' sh \
	  build-test/bench/dunrel_bench build-test/dunrel build-test/bench/libdunrel_first_swap.so build-test/bench/dunrel_bare \
	  build-test/bench/dunrel_minimal

# make bench, its output written to docs/bench-figures.md for the documents.
bench-figures:
	@scripts/bench-figures.sh

# The real program under minutes of random input; prints its memory.
SOAK_SECONDS ?= 300
soak:
	@scripts/install-deps.sh test
	$(BUILD_PROGRAM)
	@scripts/with-xvfb.sh -s 1920x1080x24 -- python3 bench/soak.py build/dunrel $(SOAK_SECONDS)

# The X server killed at random moments of the start, six programs at a
# time: how they end, counted. Each should end with its own line and status 1.
kills:
	@scripts/install-deps.sh test
	$(BUILD_PROGRAM)
	@python3 bench/server_kills.py build/dunrel --runs 2000 --max-ms 20
	@python3 bench/server_kills.py build/dunrel --runs 1000 --max-ms 250

# Windows, cross-built with mingw-w64: build-windows/dunrel.exe, which runs
# alone; the tests of the Win32 halves run under Wine on private Xvfb servers.
windows-deps:
	@scripts/install-deps.sh windows

WINDOWS_TOOLCHAIN = -DCMAKE_TOOLCHAIN_FILE=cmake/MingwW64Toolchain.cmake

# Dated like the .deb: the PE time stamp comes from SOURCE_DATE_EPOCH.
windows package-windows test-windows: export SOURCE_DATE_EPOCH ?= $(BUILD_DATE)

windows: windows-deps
	@$(call CONFIGURE,build-windows,Release,OFF,$(WINDOWS_TOOLCHAIN))
	@$(call CMAKE_BUILD,build-windows) --target dunrel
	@ls build-windows/dunrel.exe

# dunrel.exe with LICENSE.txt and README.txt, as a .zip and a per-user NSIS
# installer, in build-windows/.
package-windows: windows-deps
	@$(call CONFIGURE,build-windows,Release,OFF,$(WINDOWS_TOOLCHAIN))
	@$(call CMAKE_BUILD,build-windows) --target dunrel
	@cd build-windows && cpack -G "ZIP;NSIS" >/dev/null
	@ls build-windows/dunrel-*-win64.zip build-windows/dunrel-*-win64.exe

test-windows: windows-deps
	@$(call CONFIGURE,build-windows,Release,ON,$(WINDOWS_TOOLCHAIN))
	@$(call CMAKE_BUILD,build-windows)
	@cd build-windows && ctest --output-on-failure -j $(JOBS)

# Figures only: from a click on a light bar to its new thumb and rewritten
# line on screen, dunrel.exe under Wine in a prefix of its own.
bench-windows: windows-deps
	@$(call CONFIGURE,build-windows,Release,ON,$(WINDOWS_TOOLCHAIN))
	@$(call CMAKE_BUILD,build-windows) --target dunrel WindowProbe
	@tests/win32/make-wine-prefix.sh $(CURDIR)/build-windows/bench-prefix
	@WINEPREFIX=$(CURDIR)/build-windows/bench-prefix PYTHONDONTWRITEBYTECODE=1 python3 bench/wine_bar_click.py \
	  build-windows/dunrel.exe build-windows/tests/WindowProbe.exe

# The page: build-web/, a static folder (index.html, dunrel.js, dunrel.wasm,
# its icon and fonts) that any web server serves as it is. Emscripten's own
# build tree is build-emscripten/.
WEB_CONFIGURE = emcmake cmake -S . -B build-emscripten -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$(1) \
  -DDUNREL_WERROR=$(WERROR) -DDUNREL_WEB_SITE=$(CURDIR)/build-web >/dev/null

web:
	@scripts/check-emscripten.sh web
	@$(call WEB_CONFIGURE,OFF)
	@$(call CMAKE_BUILD,build-emscripten) --target dunrel
	@ls build-web/index.html

run-web: web
	@python3 scripts/serve-web.py build-web

# The page's tests in a real headless Chromium, driven through WebDriver.
test-web:
	@scripts/check-emscripten.sh web browser
	@$(call WEB_CONFIGURE,ON)
	@$(call CMAKE_BUILD,build-emscripten) --target dunrel
	@cd build-emscripten && ctest --output-on-failure

# Figures only, nothing asserted: the page in headless Chromium beside the
# Linux program under llvmpipe on a private display.
bench-web:
	@scripts/check-emscripten.sh web browser
	@scripts/install-deps.sh test
	@$(call WEB_CONFIGURE,OFF)
	@$(call CMAKE_BUILD,build-emscripten) --target dunrel
	@$(call CONFIGURE,build-test,Release,ON)
	@$(call CMAKE_BUILD,build-test) --target dunrel_bench
	@scripts/with-xvfb.sh -s 1280x1024x24 -- python3 bench/web_bench.py build-web build-test/bench/dunrel_bench

# The sources held to .clang-format by one pinned clang-format.
format:
	@scripts/install-deps.sh format
	@scripts/check-format.sh --fix

check-format:
	@scripts/install-deps.sh format
	@scripts/check-format.sh

clean:
	rm -rf build build-test build-asan build-tsan build-windows build-emscripten build-web
