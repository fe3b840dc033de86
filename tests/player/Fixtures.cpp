// The island's test bench (the kit's bench on the built package) serves these tests too.
#include "hub/PackageFixture.cpp"
