# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run windows windows-qt test bench screenshots install package clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds the application alone (not the tests, benchmarks or tools) and
# starts it; on a machine without a display it runs under Xvfb.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target qada-counter
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./$(BUILD_DIR)/qada-counter; \
	else xvfb-run -a -s "-screen 0 1280x900x24" ./$(BUILD_DIR)/qada-counter; fi

# The Windows build, cross-built with MinGW-w64 against Qt for Windows
# (QADA_WINDOWS_QT, by default the cache that `make windows-qt` fills): the
# application, its tests, the folder that runs without Qt, the zip and the
# installer. Without that Qt, the Qt-free core and its tests only. The tests
# run under Wine, whose prefix lies inside this build folder; the Linux tree's
# ctest finds them there by this name.
WINDOWS_BUILD_DIR := build-windows

windows-qt:
	@bash scripts/windows-qt.sh

windows: deps
	@bash scripts/windows-build.sh $(WINDOWS_BUILD_DIR) $(JOBS)

# One ctest run for the Linux and the Windows tests, with one summary.
test: build windows
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target qada_bench
	@./$(BUILD_DIR)/bench/qada_bench
	@xvfb-run -a -s "-screen 0 1280x900x24" /usr/bin/python3 bench/startup/startup_bench.py --build $(BUILD_DIR)
	@xvfb-run -a -s "-screen 0 1280x900x24" dbus-run-session -- /usr/bin/python3 bench/startup/startup_bench.py \
		--build $(BUILD_DIR)

# Renders the screens to PNG files with real (GL) rendering under Xvfb.
screenshots: build
	@rm -rf $(BUILD_DIR)/screenshots
	@xvfb-run -a -s "-screen 0 1400x1100x24" ./$(BUILD_DIR)/tools/screenshots/screenshots $(BUILD_DIR)/screenshots

# Installs under PREFIX; DESTDIR, when given, is put in front of every path
# (for staging, as packagers do).
PREFIX ?= /usr/local

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The Debian package qada-counter_<version>_<arch>.deb, in the build folder
# (CPack packs what `build` made).
package: build
	@cmake --build $(BUILD_DIR) --target package

clean:
	@rm -rf $(BUILD_DIR)
