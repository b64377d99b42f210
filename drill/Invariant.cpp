#include "drill/Invariant.h"

#include <cstdio>
#include <cstdlib>

namespace drill {

void BrokenInvariant(const char* invariant) {
    std::fprintf(stderr, "radiksa: broken invariant: %s\n", invariant);
    std::abort();
}

}  // namespace drill
