# make run  - install what is missing, configure, build and start Zelto
# make test - install what is missing, build, run every test (and the core and
#             CLI tests again under AddressSanitizer and UndefinedBehaviorSanitizer),
#             with the format check and the include-ladder checks (core and Qt program) among them,
#             and the window tests again with the Qt program under the sanitizers
# make deb  - build the Debian package build/default/zelto_VERSION_ARCH.deb
# make format - format the C++ sources with clang-format
# make soak, make fuzz - long runs under the sanitizers (DURATION=600 seconds each)

JOBS ?= $(shell nproc)

.PHONY: deps build run test test-default test-asan bench install deb clean format soak fuzz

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
	cmake --preset asan-ui >/dev/null
	cmake --build --preset asan-ui -j $(JOBS)
	ctest --preset asan-ui -j $(JOBS)

bench: build
	./build/default/bench/zelto_bench

install: build
	cmake --install build/default

deb: build
	cd build/default && cpack -G DEB

# Not part of make test: long runs under the sanitizers, DURATION seconds each.
DURATION ?= 600
soak: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS) --target soak
	./build/asan/fuzz/soak $(DURATION) $${SEED:-1}

fuzz: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	for target in key_sequence_fuzz complex_fuzz settings_file_fuzz state_file_fuzz text_fuzz wave_file_fuzz; do \
	  mkdir -p build/asan/fuzz/corpus/$$target && \
	  ./build/asan/fuzz/$$target -max_total_time=$(DURATION) -max_len=256 -print_final_stats=1 \
	    build/asan/fuzz/corpus/$$target fuzz/corpus/$$target || exit 1; \
	done

format: deps
	bash scripts/check-format.sh --fix

clean:
	rm -rf build
