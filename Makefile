# make run   installs what is missing, builds, runs the program on our default scenario
# make test  installs what is missing, builds (assertions and sanitizers on), runs every test
# make autoplay  plays our default scenario to its end, the A/I on both sides, without a window
JOBS    ?= $(shell nproc)
WERROR  := $(if $(CI),ON,OFF)
CMAKE   := cmake -G Ninja -Wno-dev
BUILD   := build

# make fuzz-deep: the long fuzz run, FUZZ_DEEP_SECONDS per target (one target
# after another) on FUZZ_DEEP_WORKERS processes (default: every core but two).
FUZZ_DEEP_SECONDS ?= 600
FUZZ_DEEP_WORKERS ?= $(shell n=$$(nproc); [ $$n -gt 3 ] && echo $$((n - 2)) || echo 1)

.PHONY: all deps build run autoplay test test-engine format-check fuzz fuzz-build fuzz-deep bench clean

all: build

deps:
	@tools/scripts/install-deps.sh

# Configured every time (it takes a second), so a build folder set up by hand
# with other options never makes `make test` run a reduced set.
build: deps
	$(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
	    -DGARVESSA_UI=ON -DGARVESSA_TESTS=ON -DGARVESSA_SANITIZE=ON -DGARVESSA_WERROR=$(WERROR) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# An optimised program (no sanitizers, no tests) in a build folder of its own.
RUN_CONFIGURE := $(CMAKE) -S . -B build-run -DCMAKE_BUILD_TYPE=Release \
	    -DGARVESSA_UI=ON -DGARVESSA_TESTS=OFF -DGARVESSA_SANITIZE=OFF -DGARVESSA_WERROR=$(WERROR)
run: deps
	$(RUN_CONFIGURE) >/dev/null
	cmake --build build-run -j $(JOBS)
	cd build-run/home && ../bin/garvessa

# The same optimised build and home folder: our default scenario played to
# its end by the A/I on both sides (a fixed seed), its transcript printed.
autoplay: deps
	$(RUN_CONFIGURE) >/dev/null
	cmake --build build-run -j $(JOBS) --target garvessa-tool garvessa_home
	cd build-run/home && ../bin/garvessa-tool autoplay Scenarios/VellCrossing.scn --seed 1 --turns 1000

test: build format-check
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300
	$(MAKE) --no-print-directory test-engine fuzz

# The code follows .clang-format.
format-check: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# The engine alone, with the user interface switched off, so it can never come
# to depend on a user-interface library.
test-engine: deps
	$(CMAKE) -S . -B build-engine -DCMAKE_BUILD_TYPE=Debug -DGARVESSA_UI=OFF -DGARVESSA_TESTS=ON -DGARVESSA_WERROR=$(WERROR) >/dev/null
	cmake --build build-engine -j $(JOBS)
	cd build-engine && ctest -j $(JOBS) --output-on-failure --timeout 300

fuzz-build: deps
	CC=clang CXX=clang++ $(CMAKE) -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DGARVESSA_UI=OFF -DGARVESSA_TESTS=OFF -DGARVESSA_FUZZ=ON -DGARVESSA_WERROR=$(WERROR)
	cmake --build build-fuzz -j $(JOBS)

fuzz: fuzz-build
	tools/scripts/run-fuzzers.sh build-fuzz

fuzz-deep: fuzz-build
	FUZZ_SECONDS=$(FUZZ_DEEP_SECONDS) FUZZ_WORKERS=$(FUZZ_DEEP_WORKERS) tools/scripts/run-fuzzers.sh build-fuzz

bench: deps
	$(CMAKE) -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGARVESSA_TESTS=OFF -DGARVESSA_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	build-bench/bin/garvessa_bench

clean:
	rm -rf build build-engine build-fuzz build-bench build-run
