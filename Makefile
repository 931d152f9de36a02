# The commands of the README. Each installs what is missing, then builds.
BUILD ?= build
RELEASE ?= build-release
JOBS ?= $(shell nproc)

.PHONY: run test bench deps configure clean

deps:
	@./tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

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
# builds the Debian package zentavo_VERSION_ARCH.deb in $(RELEASE).
PREFIX ?= /usr/local
INSTALLED = zentavo zentavo-cli zentavo_data
.PHONY: install package

install: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target $(INSTALLED)
	cmake --install $(RELEASE) --prefix $(PREFIX) --strip

package: deps $(RELEASE)/build.ninja
	@./tools/install-deps.sh dpkg-dev file
	cmake --build $(RELEASE) -j $(JOBS) --target $(INSTALLED)
	cd $(RELEASE) && cpack -G DEB
