# Bare `make` builds the game; `make run` builds it and plays; `make test` builds and runs every
# test.
BUILD ?= build/release
TYPE ?= Release
CMAKE_FLAGS ?=
ARGS ?=
# Parallel build jobs (empty: Ninja's own choice) and parallel tests.
JOBS ?=
TEST_JOBS ?= $(shell nproc)
JOBS_FLAG = $(if $(JOBS),-j$(JOBS))

.PHONY: game deps configure build run test bench clean

game: configure
	cmake --build $(BUILD) $(JOBS_FLAG) --target tidewar

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) $(JOBS_FLAG)

run: game
	$(BUILD)/tidewar $(ARGS)
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then echo 'No display, so that was headless; to play longer: make run ARGS="--headless --seconds 600"'; fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(TEST_JOBS)

bench: configure
	cmake --build $(BUILD) $(JOBS_FLAG) --target tidewar_bench
	$(BUILD)/tidewar_bench

clean:
	rm -rf build
