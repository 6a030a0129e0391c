# Quick start: `make play` plays the game, `make test` runs every test.
BUILD      ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD  ?= build-web
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
JOBS       ?= $(shell nproc)
# Tests at once (make test, make asan-test); the build's JOBS unless given.
TEST_JOBS  ?= $(JOBS)
CMAKE_ARGS ?=
# The sanitizer build's compiler: clang builds it in well under half gcc's time, and a second
# compiler's warnings and reading of the standard catch what one alone lets through.
ASAN_CXX   ?= clang++

.PHONY: play test deps configure build asan-build asan-test bench validate clean web web-test fuzz

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	@bash scripts/play.sh $(BUILD)/app/zampira $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS)

# The same tests under AddressSanitizer and UBSan, built with $(ASAN_CXX) (asan-build: the build alone).
asan-build: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=$(ASAN_CXX) -DCMAKE_BUILD_TYPE=Debug -DZAMPIRA_SANITIZE=ON -DZAMPIRA_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

asan-test: asan-build
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/e2e/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(TEST_JOBS)

# The fuzz targets built with clang and libFuzzer, each run FUZZ_SECONDS from its seed corpus
# (FUZZ_TARGETS="fuzz_wav fuzz_assets" for some of them).
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZAMPIRA_FUZZ=ON -DZAMPIRA_BENCH=OFF -DZAMPIRA_SDL=OFF $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	bash scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# The game as a web page: $(WEB_BUILD)/zampira.html (installs Emscripten and builds the libraries once).
web:
	@bash scripts/build-web.sh $(WEB_BUILD) $(if $(filter command line environment,$(origin JOBS)),$(JOBS),5)

# The page in headless Chromium at a phone's size, played by touch; the save must survive a reload.
web-test: web
	node tests/web/web_test.mjs $(WEB_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD) $(FUZZ_BUILD)
