#include "Bench.h"

// The screen figures join once the screens are in the build.
void RegisterScreenBenchmarks() {}
