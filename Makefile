# The README's two commands: `make run` plays the game, `make test` runs the tests.
BUILD ?= build/release
TYPE ?= Release
CMAKE_FLAGS ?=
ARGS ?=

.PHONY: deps configure build run test bench clean

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

run: build
	$(BUILD)/tidewar $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

bench: build
	$(BUILD)/tidewar_bench

clean:
	rm -rf build
