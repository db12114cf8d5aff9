# Thin wrapper over CMake: `make run` builds and starts the calculator, `make test` builds and
# runs every test, `make bench` measures the built program beside a floor program. Each first
# installs any missing Debian packages (as root) or says which.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build configure bench format clean

run: build
	@./$(BUILD)/tolm

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

configure:
	@scripts/ensure-packages.sh
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@./$(BUILD)/tolm_bench $(BENCH_OPTIONS)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD)
