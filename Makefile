# Bare `make` builds the game; `make run` builds it and plays; `make test` builds and runs every
# test; `make test-arm64` builds for arm64 and runs the tests under emulation; `make determinism`
# plays the same fixed-seed run on both builds and compares what they print and save.
BUILD ?= build/release
TYPE ?= Release
CMAKE_FLAGS ?=
ARGS ?=
# Parallel build jobs (empty: Ninja's own choice) and parallel tests.
JOBS ?=
TEST_JOBS ?= $(shell nproc)
ARM64_BUILD ?= build/arm64
# How this machine runs an arm64 binary (the same as cmake/aarch64-linux-gnu.cmake says).
ARM64_EMULATOR ?= qemu-aarch64 -L /usr/aarch64-linux-gnu
JOBS_FLAG = $(if $(JOBS),-j$(JOBS))

.PHONY: game deps configure build run test bench deps-arm64 configure-arm64 test-arm64 determinism clean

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

deps-arm64:
	bash scripts/install-deps --arm64

# No window runner or benchmarks on arm64: the tests run under qemu, with no display. Skipped
# there: the window tests, the start-up check that refuses a bad screenshot name only when a
# window would open, and the tests that talk to a loopback server thread or fork a child game
# (under qemu's user mode they spin without end; they run in both native builds). The same
# qemu hangs in any second thread of a dynamically linked program, so under it the tables
# load on one thread (TIDEWAR_LOAD_WORKERS=1) and the test of a worker's log lines is skipped.
ARM64_RUN_ENV = TIDEWAR_LOAD_WORKERS=1
ARM64_SKIP = ^WindowStop\.|^Log\.HeldLinesComeOutOnReplayInOrder$$|^WindowScreenshot\.|^SheetFixture\.|^SummonSave\.|^StartUp\.TheScreenshotIsCheckedBeforeTheRunAndIgnoredWithoutAWindow$$|^CurlHttpTest\.|^TimeServerOnlineTest\.|^UserLocationIPTest\.AnAnswerOverTrustedHttpsBecomesTheInformationAndAFailureKeepsIt$$|^PurchasesTest\.ARunEndedBeforeTheGrantOrBeforeTheConfirmationIsGrantedOnceAtTheNextStart$$
configure-arm64: deps-arm64
	cmake -S . -B $(ARM64_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DTIDEWAR_WINDOW=OFF -DTIDEWAR_BENCH=OFF $(CMAKE_FLAGS)

test-arm64: configure-arm64
	cmake --build $(ARM64_BUILD) $(JOBS_FLAG)
	$(ARM64_RUN_ENV) TIDEWAR_TEST_EMULATOR="$(ARM64_EMULATOR)" ctest --test-dir $(ARM64_BUILD) --output-on-failure -j$(TEST_JOBS) --timeout 600 -E '$(ARM64_SKIP)'

determinism: configure configure-arm64
	cmake --build $(BUILD) $(JOBS_FLAG) --target tidewar tidewar-save-dump
	cmake --build $(ARM64_BUILD) $(JOBS_FLAG) --target tidewar
	$(ARM64_RUN_ENV) ARM64_EMULATOR="$(ARM64_EMULATOR)" bash scripts/check-determinism $(BUILD) $(ARM64_BUILD)

clean:
	rm -rf build
