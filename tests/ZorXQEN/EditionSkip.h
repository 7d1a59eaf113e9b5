#pragma once
#include <gtest/gtest.h>

#include "modZorSock.h"

// Skips the rest of a test where the engine runs as the second edition, which has no such feature.
#define SKIP_WITHOUT(feature) \
    if (modZorSock::SecondEdition()) GTEST_SKIP() << "the second edition has no " << (feature)
