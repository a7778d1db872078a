/*
 * Runs the linked tests once GoogleMock is initialised and the process isolated.
 */
#include <gmock/gmock.h>

#include "support/Paths.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    quorrix::test::isolateProcess();
    return RUN_ALL_TESTS();
}
