// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

// The process's resident memory now, in kilobytes (0 if it cannot be read). malloc_trim(0)
// first hands the heap the allocator keeps after frees back to the system, so that memory
// already freed is not counted as memory in use.
inline long ResidentKb() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}
