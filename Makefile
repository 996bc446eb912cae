# Vektrano: build, run, test and benchmark on Debian 12.
BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build program benchmarks run test bench format clean

all: build

deps:
	@sh tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS) >/dev/null

# Everything: the program, the tests and the benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# What each goal needs and no more.
program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target vektrano

benchmarks: configure
	@cmake --build $(BUILD) -j $(JOBS) --target vektrano_bench

run: program
	@./$(BUILD)/vektrano

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

bench: benchmarks
	@QT_QPA_PLATFORM=offscreen ./$(BUILD)/vektrano_bench

format:
	@clang-format -i $$(find src tests bench -name '*.cpp' -o -name '*.h')

clean:
	@rm -rf $(BUILD)
