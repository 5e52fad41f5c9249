# make run  - install what is missing, configure, build and start Zelto
# make test - install what is missing, build, run every test (and the core and
#             CLI tests again under AddressSanitizer and UndefinedBehaviorSanitizer),
#             with the format check and the core's include-ladder check among them
# make format - format the C++ sources with clang-format

JOBS ?= $(shell nproc)

.PHONY: deps build run test test-default test-asan bench install clean format

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

run: build
	./build/default/src/ui/zelto

test: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	./build/default/bench/zelto_bench

install: build
	cmake --install build/default

format: deps
	bash scripts/check-format.sh --fix

clean:
	rm -rf build
