# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench screenshots clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Starts the application; on a machine without a display it runs under Xvfb.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./$(BUILD_DIR)/qada-counter; \
	else xvfb-run -a -s "-screen 0 1280x900x24" ./$(BUILD_DIR)/qada-counter; fi

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target qada_bench
	@./$(BUILD_DIR)/bench/qada_bench

# Renders the screens to PNG files with real (GL) rendering under Xvfb.
screenshots: build
	@rm -rf $(BUILD_DIR)/screenshots
	@xvfb-run -a -s "-screen 0 1400x1100x24" ./$(BUILD_DIR)/tools/screenshots/screenshots $(BUILD_DIR)/screenshots

clean:
	@rm -rf $(BUILD_DIR)
