/*
 * Checks that textzuzahl turns the text "12" into the number 12.
 */
#include <gtest/gtest.h>

#include "konvertierung.h"

using namespace vellmark;

TEST(Textzuzahl, Platzhalter) { EXPECT_EQ(textzuzahl("12"), 12); }
