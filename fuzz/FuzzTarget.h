#pragma once
// One fuzz target a file: COMMUTE_FUZZ_TARGET(body) defines the entry point
// libFuzzer calls with each input as `text`. The body reads the input the way
// the game reads the file; a refusal (the loader's exception) is the expected
// answer to bad input, so it is caught here, and anything else (a crash, a
// sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#define COMMUTE_FUZZ_TARGET(...)                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {           \
        const std::string_view text(reinterpret_cast<const char*>(data), size);         \
        __VA_ARGS__                                                                     \
        return 0;                                                                       \
    }
