# The commands of the README. Each installs what is missing first.
JOBS ?= $(shell nproc)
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

test-asan: test-deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDUNREL_SANITIZE=address >/dev/null
	@$(call CMAKE_BUILD,build-asan)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitizers/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

test-tsan: test-deps
	@cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DDUNREL_SANITIZE=thread >/dev/null
	@$(call CMAKE_BUILD,build-tsan)
	@cd build-tsan && TSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitizers/tsan.supp:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-asan build-tsan
