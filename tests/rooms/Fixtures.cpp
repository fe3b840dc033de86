// The island's package bench serves these tests too.
#include "hub/PackageFixture.cpp"
