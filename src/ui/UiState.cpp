/*
 * Reads the director's scale factor; at 1 a size of 13 becomes 26, at 2 it stays 13.
 */
#include "ui/UiState.h"

#include "engine/Director.h"

namespace pq::ui {

float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

float doubledFontSize(float size) {
    return contentScale() == 2.0f ? size : size * 2;
}

} // namespace pq::ui
