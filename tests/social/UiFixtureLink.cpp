// The UI tests' fixture, built into this test program too.
#include "ui/UiFixture.cpp"
