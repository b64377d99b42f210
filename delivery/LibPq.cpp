// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/LibPq.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace delivery {

namespace {

struct Library {
    std::string problem;  // why it could not be loaded; empty once it is
    LibPqFunctions functions;
};

Library Load() {
    Library library;
    // The library of the libpq5 package, by its soname; its own dependencies come with it.
    void* handle = dlopen(kLibPqSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        library.problem = error ? error : kLibPqSoname;
        return library;
    }
#define RADIKSA_RESOLVE(name)                                                                          \
    library.functions.name = reinterpret_cast<decltype(library.functions.name)>(dlsym(handle, #name)); \
    if (!library.functions.name && library.problem.empty()) library.problem = std::string(kLibPqSoname) + ": " #name;
    RADIKSA_LIBPQ_FUNCTIONS(RADIKSA_RESOLVE)
#undef RADIKSA_RESOLVE
    return library;  // the handle stays open for the program's life
}

const Library& Loaded() {
    static const Library library = Load();
    return library;
}

}  // namespace

std::string LibPqProblem() { return Loaded().problem; }

const LibPqFunctions& Pq() {
    const Library& library = Loaded();
    if (!library.problem.empty()) {
        std::fprintf(stderr, "radiksa: libpq: %s\n", library.problem.c_str());
        std::abort();
    }
    return library.functions;
}

}  // namespace delivery
