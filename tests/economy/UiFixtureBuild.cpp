// The screens' test bench of the UI tests, built into this program too.
#include "ui/UiFixture.cpp"
