/*
 * Connects libFuzzer's two C entry points to `fuzz` and `Mutator`, and holds the helpers that the
 * fuzzers share.
 */
#include "fuzz/Fuzzer.h"

#include "fuzz/Mutator.h"
#include "platform/core/Codecs.h"

#include <fmt/format.h>

#include <cstdlib>

namespace hd {

void require(bool holds, std::string_view promise) {
    if (holds)
        return;
    fmt::print(stderr, "It does not hold that {}.\n", promise);
    // Ends the process, so that libFuzzer reports the input at hand as a crash.
    std::abort();
}

std::string asText(const Value& value) {
    const auto text = value.asString();
    return text ? *text : value.toJson();
}

std::string asForm(const Value& value) {
    UrlVariables fields;
    for (const auto& [name, field] : value.entries())
        fields[name] = asText(field);
    return value.isMap() ? encodeUrlVariables(fields) : asText(value);
}

} // namespace hd

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hd::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    // The braces copy the input before `data` is overwritten. The copy back checks no bounds and
    // relies on `mutate` keeping to `room`.
    const std::string changed = hd::Mutator(seed).mutate({data, data + size}, room);
    std::ranges::copy(changed, data);
    return changed.size();
}
