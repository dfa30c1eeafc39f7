# Tervano: semiconductor data book for the terminal.
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
BENCH_BUILD := build-release
FUZZ_BUILD := build-fuzz
# make fuzz runs every target this long (seconds); make test runs each briefly.
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 15

.PHONY: build run test bench fuzz fuzz-build fuzz-smoke clean

build:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd data && ../$(BUILD)/tervano

test: build
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTERVANO_SANITIZE=ON -DTERVANO_E2E=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-smoke

bench:
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTERVANO_BENCH=ON -DTERVANO_E2E=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bench/tervano_bench $(BENCH_BUILD)/bench-data

fuzz-build:
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVANO_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Each target from its seed corpus under tests/fuzz/corpus, in parallel; what it finds
# new is kept in the build tree, never in the seeds.
fuzz: fuzz-build
	tests/fuzz/run_all.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	tests/fuzz/run_all.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
