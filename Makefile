# make run   - set up, build, bake and play
# make test  - set up, build, bake and run the tests
# make build - set up and build the release programs and tools
.PHONY: setup build run test sanitize format clean

JOBS ?= 8

setup:
	@tools/setup.sh

build: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@build/release/brackenwold

test: build
	@ctest --preset release

sanitize: setup
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
