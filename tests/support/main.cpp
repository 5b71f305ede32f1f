/*
 * Checks for the scratch drive before any test can run.
 */
#include "support/test.h"

int main(int argc, char** argv) {
    test::RequireScratchDrive();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
