BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
WASM_BUILD ?= $(BUILD)/wasm
WINDOWS_BUILD ?= build-windows
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

# The sanitizer build's tests: leaks, initialisation order and use after return are reported, and
# undefined behaviour ends the test (the build has -fno-sanitize-recover). scripts/lsan.supp
# suppresses leak reports from the caches of Qt and the font libraries, never from our code.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0

.PHONY: deps configure build web run test test-asan test-windows windows fuzz bench install package clean format check-format

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

# The browser page, compiled with emscripten into $(BUILD)/web (index.html), with the page of city
# coordinates of the native build. Debian's emscripten runs its JavaScript tools with node and
# finds its modules there.
web: build
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WASM_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DORTIVO_WEB_OUTPUT=$(CURDIR)/$(BUILD)/web -DORTIVO_CITIES_PAGE=$(CURDIR)/$(BUILD)/app/cities.html
	NODE_PATH=/usr/share/nodejs cmake --build $(WASM_BUILD)

run: build
	./$(BUILD)/app/ortivo

# The normal build's tests (the page's among them), then the Windows build under Wine, then the whole
# suite under the sanitizers, then a fuzz pass.
test: build web
	./scripts/check-format
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-windows
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory fuzz

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORTIVO_SANITIZE=ON -DORTIVO_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD)
	$(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The command line for Windows, cross-compiled with MinGW-w64 (windows/mingw-w64.cmake): one static
# $(WINDOWS_BUILD)/ortivo.exe.
windows: deps
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_TOOLCHAIN_FILE=windows/mingw-w64.cmake -DORTIVO_BUILD_UI=OFF -DORTIVO_BUILD_TESTS=OFF -DORTIVO_BUILD_BENCH=OFF
	cmake --build $(WINDOWS_BUILD)

# The Windows build run under Wine against the Linux build (tests/windows/check_windows_build.sh).
test-windows: build windows
	./tests/windows/check_windows_build.sh $(BUILD) $(WINDOWS_BUILD)

# Every fuzz target for FUZZ_SECONDS, as many at once as there are cores (fuzz/run-fuzzers).
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DORTIVO_BUILD_FUZZ=ON -DORTIVO_BUILD_TESTS=OFF -DORTIVO_BUILD_BENCH=OFF
	cmake --build $(FUZZ_BUILD) --target fuzzers
	./fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The native benchmarks, then the page in headless Chromium against the native program, then the
# precise year and the watch's table against astronomy-engine.
# A benchmark that misses a goal says so and fails; the others still run, and make
# fails after the last of them.
bench: build web
	@failed=0; \
	for b in $(BUILD)/bench/*-bench; do "$$b" || failed=1; done; \
	ctest --test-dir $(BUILD) -R '^web\.npm_ci$$' --output-on-failure || failed=1; \
	NODE_PATH=$(BUILD)/tests/web/node/node_modules node bench/web_bench.js $(BUILD)/web $(BUILD)/app/ortivo || failed=1; \
	ctest --test-dir $(BUILD) -R '^precise\.reference_install$$' --output-on-failure || failed=1; \
	NODE_PATH=$(BUILD)/tests/precise/reference/node_modules node bench/precise_year_bench.js $(BUILD)/app/ortivo || failed=1; \
	NODE_PATH=$(BUILD)/tests/precise/reference/node_modules node bench/sun_table_bench.js $(BUILD)/app/ortivo || failed=1; \
	exit $$failed

# DESTDIR=... stages the install for a package of another kind.
install: build web
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, written into $(BUILD).
package: build web
	cd $(BUILD) && cpack -G DEB

# The committed code style: format every C++ file in place, or only check it (make test does).
format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

check-format: deps
	./scripts/check-format

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD)
