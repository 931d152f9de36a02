# The commands of the README. Each installs what is missing for it (a group
# of tools/install-deps.sh), then builds.
BUILD ?= build
RELEASE ?= build-release
JOBS ?= $(shell nproc)
# CI sets ZENTAVO_WERROR=ON: warnings then stop the build (native and web).
ZENTAVO_WERROR ?= OFF

.PHONY: run test bench deps configure clean

# deps installs every package any target needs; deps-GROUP (run, cli,
# test, web, package, bench, fuzz, includes) those of one target.
DEPS_GROUPS = $(addprefix deps-,run cli test web package bench fuzz includes)
.PHONY: $(DEPS_GROUPS)
deps:
	@./tools/install-deps.sh
$(DEPS_GROUPS):
	@./tools/install-deps.sh $(@:deps-%=%)

# A build folder is configured once for the program alone; a target that
# needs more packages configures it again after installing them, so that
# CMake finds what an earlier, smaller target went without.
# Each build is a preset of CMakePresets.json: dev, release, sanitize, fuzz
# (fuzz/build.sh) and web (web/build.sh).
CONFIGURE_BUILD = cmake --preset dev -B $(BUILD) -DZENTAVO_WERROR=$(ZENTAVO_WERROR)
CONFIGURE_RELEASE = cmake --preset release -B $(RELEASE)

$(BUILD)/build.ninja: | deps-run
	$(CONFIGURE_BUILD)

$(RELEASE)/build.ninja: | deps-run
	$(CONFIGURE_RELEASE)

run: deps-run $(RELEASE)/build.ninja
	cmake --build $(RELEASE) --target zentavo
	./$(RELEASE)/src/app/zentavo

test: deps-test
	$(CONFIGURE_BUILD)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

bench: deps-bench
	$(CONFIGURE_RELEASE)
	cmake --build $(RELEASE) -j $(JOBS)
	./bench/run.sh $(RELEASE)

clean:
	rm -rf $(BUILD) $(RELEASE)

# Every source includes the standard headers it uses, so that it builds with
# every compiler and standard library, not only with the one at hand (GCC
# 14 includes fewer headers from others than GCC 12). CI runs it.
.PHONY: check-includes
check-includes: deps-includes deps-test
	$(CONFIGURE_BUILD)
	cmake --build $(BUILD) -j $(JOBS)
	./tools/check_includes.py $(BUILD)

# Installs the Release build under PREFIX (/usr/local unless given), or
# removes what that put there (uninstall, with the same PREFIX), or builds
# the Debian package zentavo_VERSION_ARCH.deb in $(RELEASE).
PREFIX ?= /usr/local
INSTALLED = zentavo zentavo-cli zentavo_data
.PHONY: install uninstall package

install: deps-package
	$(CONFIGURE_RELEASE)
	cmake --build $(RELEASE) -j $(JOBS) --target $(INSTALLED)
	./tools/install.sh $(RELEASE) $(PREFIX) --strip

uninstall:
	./tools/uninstall.sh $(RELEASE) $(PREFIX)

package: deps-package
	$(CONFIGURE_RELEASE)
	cmake --build $(RELEASE) -j $(JOBS) --target $(INSTALLED)
	./tools/package.sh $(RELEASE) $(RELEASE)

# Robustness. test-sanitize builds and runs every test under AddressSanitizer
# and UndefinedBehaviorSanitizer (preset "sanitize", in build-asan), the one
# build that keeps the developers' asserts. soak
# runs the random-use test for ten million actions (SOAK_EVENTS). fuzz builds
# the fuzz targets with clang and runs each for FUZZ_SECONDS (default 60).
SOAK_EVENTS ?= 10000000
FUZZ_SECONDS ?= 60
.PHONY: test-sanitize soak fuzz

test-sanitize: deps-test
	cmake --preset sanitize -DZENTAVO_WERROR=$(ZENTAVO_WERROR)
	ASAN_OPTIONS=detect_leaks=0 cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

soak: deps-test
	$(CONFIGURE_BUILD)
	cmake --build $(BUILD) -j $(JOBS) --target system_tests
	cd $(BUILD) && ZENTAVO_SOAK_EVENTS=$(SOAK_EVENTS) ctest -R RandomUse --timeout 86400 \
	  --output-on-failure -j $(JOBS)

fuzz: deps-fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(JOBS) ./fuzz/build.sh

# Renders the pictures of the README into docs/screenshots/ from the program
# as it is now; commit them with the change that altered a window.
.PHONY: screenshots
screenshots: deps-cli
	$(CONFIGURE_BUILD)
	cmake --build $(BUILD) -j $(JOBS) --target zentavo-cli
	./tools/screenshots.sh $(BUILD)/src/app/zentavo-cli docs/screenshots

# The browser version: a static folder, built with Debian's emscripten over
# the font table and the icon drawer of the native build.
WEB ?= build-web
WEB_PORT ?= 8000

.PHONY: web web-serve clean-web

web: deps-web $(BUILD)/build.ninja
	cmake --build $(BUILD) --target zentavo_font_table gen_icons
	ZENTAVO_WERROR=$(ZENTAVO_WERROR) JOBS=$(JOBS) ./web/build.sh $(BUILD)/generated/font_table.cc $(BUILD)/web $(WEB)

web-serve: web
	@echo "Open http://127.0.0.1:$(WEB_PORT)/ in a browser; Ctrl+C stops the server."
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB)

clean: clean-web
clean-web:
	rm -rf $(WEB)
