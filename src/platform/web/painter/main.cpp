// The page painter: reads a PageSource from its input and writes the Page to its output.
#include <sys/resource.h>
#include <unistd.h>

#include <iostream>

#include "platform/web/painter/Layout.h"

namespace {

constexpr rlim_t kCpuSeconds = 3;
constexpr rlim_t kMemoryBytes = 512 << 20;
constexpr unsigned kSeconds = 30;

void limit(int resource, rlim_t most) {
    const rlimit limits{most, most};
    setrlimit(resource, &limits);
}

// A page that needs more than this is not worth showing. The game sees the death as a failed load.
void limitSelf() {
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_CPU, kCpuSeconds);
#ifndef __SANITIZE_ADDRESS__
    limit(RLIMIT_DATA, kMemoryBytes);
#endif
    alarm(kSeconds);
}

} // namespace

int main() {
    limitSelf();
    std::ios::sync_with_stdio(false);
    platform::write(std::cout, platform::painter::layOut(platform::readPageSource(std::cin)));
}
