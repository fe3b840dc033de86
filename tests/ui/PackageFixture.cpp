/*
 * Attaches the shared GL context to the director's renderer when one exists.
 */
#include "ui/PackageFixture.h"

#include "engine/EngineFixture.h"

namespace hubtest {

void PackageTest::useGL() {
    if (eng::GLContext* context = enginetest::sharedContext()) director.renderer().attach(context);
}

} // namespace hubtest
