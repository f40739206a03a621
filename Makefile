# A thin front for CMake. `make run` and `make test` do all the set-up on a fresh Debian 12 machine.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The sanitizers' build is optimised (-O1, unity batches) as their own guidance advises: the media
# and window tests then run in minutes, not in tens of minutes.
ifeq ($(SANITIZE),1)
BUILD_DIR := build-sanitize
CMAKE_FLAGS += -DSHOTMARK_SANITIZE=ON -DSHOTMARK_CI_BUILD=ON
else ifdef CI
# CI compiles with clang: it builds this code in less than half of GCC's processor time.
CMAKE_FLAGS += -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
endif

export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
# The shared precompiled Qt header is cacheable only with these.
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
# Hashes what the compiler reports it read instead of preprocessing each file once more: a build
# from an empty cache (CI's) costs about 6 % less.
export CCACHE_DEPEND := 1

.PHONY: deps configure build run test bench fuzz install clean

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/Shotmark/shotmark

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	./scripts/run-benchmarks.sh $(BUILD_DIR)

fuzz:
	./scripts/install-deps.sh --fuzz
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSHOTMARK_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	./scripts/run-fuzzers.sh build-fuzz

install: build
	cmake --install $(BUILD_DIR)

clean:
	rm -rf build build-sanitize build-fuzz
