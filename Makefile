# Thin wrapper over CMake: `make run` builds and starts the calculator, `make test` builds and
# runs every test, `make bench` measures the built program beside a floor program and times the
# accurate methods and plots, `make install` installs it under PREFIX (within DESTDIR, if given) and
# `make package` builds the Debian package. Each first installs any missing Debian packages (as
# root) or says which.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test build configure bench install package format clean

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
	@./$(BUILD)/tolm_calc_bench $(CALC_BENCH_OPTIONS)
	@./$(BUILD)/tolm_accurate_times
	@./$(BUILD)/tolm_frequency_times
	@./$(BUILD)/tolm_design_bench $(DESIGN_BENCH_OPTIONS)
	@./$(BUILD)/tolm_plot_bench $(PLOT_BENCH_OPTIONS)
	@./$(BUILD)/tolm_bestq_times

install: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tolm
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	@scripts/ensure-packages.sh scripts/packages-package.txt
	@cd $(BUILD) && cpack -G DEB

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD)
