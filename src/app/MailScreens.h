#pragma once
/// Fills the navigation entries of the mail screen (on its inbox, and on its write tab with a
/// receiver) and of the invite screen.
namespace pq {
void fillMailScreens();
}
