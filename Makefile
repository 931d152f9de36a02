# The commands of the README. Each installs what is missing, then builds.
BUILD ?= build
RELEASE ?= build-release
JOBS ?= $(shell nproc)
# CI sets ZENTAVO_WERROR=ON: warnings then stop the build (native and web).
ZENTAVO_WERROR ?= OFF

.PHONY: run test bench deps configure clean

deps:
	@./tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZENTAVO_WERROR=$(ZENTAVO_WERROR)

$(RELEASE)/build.ninja: | deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release

run: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) --target zentavo
	./$(RELEASE)/src/app/zentavo

test: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)
	./bench/run.sh $(RELEASE)

clean:
	rm -rf $(BUILD) $(RELEASE)

# Installs the Release build under PREFIX (/usr/local unless given), or
# removes what that put there (uninstall, with the same PREFIX), or builds
# the Debian package zentavo_VERSION_ARCH.deb in $(RELEASE).
PREFIX ?= /usr/local
INSTALLED = zentavo zentavo-cli zentavo_data
.PHONY: install uninstall package

install: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target $(INSTALLED)
	./tools/install.sh $(RELEASE) $(PREFIX) --strip

uninstall:
	./tools/uninstall.sh $(RELEASE) $(PREFIX)

package: deps $(RELEASE)/build.ninja
	@./tools/install-deps.sh dpkg-dev file
	cmake --build $(RELEASE) -j $(JOBS) --target $(INSTALLED)
	./tools/package.sh $(RELEASE) $(RELEASE)

# Robustness. test-sanitize builds and runs every test under AddressSanitizer
# and UndefinedBehaviorSanitizer (preset "sanitize", in build-asan). soak
# runs the random-use test for ten million actions (SOAK_EVENTS). fuzz builds
# the fuzz targets with clang and runs each for FUZZ_SECONDS (default 60).
SOAK_EVENTS ?= 10000000
FUZZ_SECONDS ?= 60
.PHONY: test-sanitize soak fuzz

test-sanitize: deps
	cmake --preset sanitize -DZENTAVO_WERROR=$(ZENTAVO_WERROR)
	ASAN_OPTIONS=detect_leaks=0 cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

soak: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target system_tests
	cd $(BUILD) && ZENTAVO_SOAK_EVENTS=$(SOAK_EVENTS) ctest -R RandomUse --timeout 86400 \
	  --output-on-failure -j $(JOBS)

fuzz: deps
	@./tools/install-deps.sh clang libclang-rt-14-dev
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(JOBS) ./fuzz/build.sh

# Renders the pictures of the README into docs/screenshots/ from the program
# as it is now; commit them with the change that altered a window.
.PHONY: screenshots
screenshots: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target zentavo-cli
	./tools/screenshots.sh $(BUILD)/src/app/zentavo-cli docs/screenshots

# The browser version: a static folder of three files, built with Debian's
# emscripten over the font table of the native build.
WEB ?= build-web
WEB_PORT ?= 8000

.PHONY: web web-deps web-serve clean-web

web-deps:
	@./tools/install-deps.sh emscripten

web: web-deps $(BUILD)/build.ninja
	cmake --build $(BUILD) --target zentavo_font_table
	ZENTAVO_WERROR=$(ZENTAVO_WERROR) JOBS=$(JOBS) ./web/build.sh $(BUILD)/generated/font_table.cc $(BUILD)/web $(WEB)

web-serve: web
	@echo "Open http://127.0.0.1:$(WEB_PORT)/ in a browser; Ctrl+C stops the server."
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB)

clean: clean-web
clean-web:
	rm -rf $(WEB)
