// SPDX-License-Identifier: GPL-3.0-or-later
// The page's module: the core's C interface (web/capi.h) and nothing else;
// main only keeps the runtime alive for the calls that follow.
#include "web/capi.h"

int main() { return 0; }
