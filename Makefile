# The commands of the README. Each installs what is missing first.
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory
CMAKE_BUILD = cmake --build $(1) -j $(JOBS)

.PHONY: deps test-deps build run test test-asan test-tsan bench soak clean

deps:
	@scripts/install-deps.sh

test-deps:
	@scripts/install-deps.sh --test

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@$(call CMAKE_BUILD,build) --target dunrel

run: build
	@scripts/run.sh build/dunrel

test: test-deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@$(call CMAKE_BUILD,build)
	@cd build && ctest --output-on-failure -j $(JOBS)

# The unit tests under sanitizers; the end-to-end suite tests the shipped
# build and is left out of these builds.
SANITIZERS = $(CURDIR)/scripts/sanitizers

test-asan: test-deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDUNREL_SANITIZE=address >/dev/null
	@$(call CMAKE_BUILD,build-asan)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
	  LSAN_OPTIONS=suppressions=$(SANITIZERS)/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -LE e2e

# llvmpipe's worker threads hand a fence back to the drawing thread in a way
# the sanitizer cannot follow (a worker locks the fence's mutex, the drawer
# destroys it) and it reports a race inside Mesa. With LP_NUM_THREADS=0
# llvmpipe draws on the calling thread, and every thread left is the program's.
test-tsan: test-deps
	@cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DDUNREL_SANITIZE=thread >/dev/null
	@$(call CMAKE_BUILD,build-tsan)
	@cd build-tsan && LP_NUM_THREADS=0 TSAN_OPTIONS=suppressions=$(SANITIZERS)/tsan.supp:halt_on_error=1:second_deadlock_stack=1 \
	  ctest --output-on-failure -j $(JOBS) -LE e2e

# Figures only, nothing asserted; on a private 1920x1080 Xvfb. Program and
# bare loop run paired and interleaved, each in a process of its own.
bench: build
	@$(call CMAKE_BUILD,build) --target dunrel_bench dunrel_bare dunrel_first_swap
	@scripts/with-xvfb.sh -s 1920x1080x24 -- build/bench/dunrel_bench build/dunrel \
	  build/bench/libdunrel_first_swap.so build/bench/dunrel_bare

# The real program under minutes of random input; prints its memory.
SOAK_SECONDS ?= 300
soak: build test-deps
	@scripts/with-xvfb.sh -s 1920x1080x24 -- python3 bench/soak.py build/dunrel $(SOAK_SECONDS)

clean:
	rm -rf build build-asan build-tsan
