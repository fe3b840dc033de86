// The island's package bench serves the friend screens' tests too.
#include "hub/PackageFixture.cpp"
