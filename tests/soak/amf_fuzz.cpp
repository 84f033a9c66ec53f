// Feeds the AMF 3 decoder any bytes. Whatever it accepts must survive being written and read again.
#include <cstdint>
#include <cstdlib>

#include "platform/amf/Codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace platform::amf;
    const auto value = decode({reinterpret_cast<const char*>(bytes), size});
    if (!value) return 0;
    const std::string written = encode(*value);
    const auto again = decode(written);
    // Written without references, a large value may exceed the decoder's budget.
    constexpr std::size_t kSurelyWithinBudget = 4096;
    if (again ? encode(*again) != written : written.size() < kSurelyWithinBudget) std::abort();
    return 0;
}
