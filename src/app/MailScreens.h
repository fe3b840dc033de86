#pragma once
/// Fills the navigation entries of the mail screen: on its inbox, and on its write tab with a
/// receiver.
namespace pq {
void fillMailScreens();
}
