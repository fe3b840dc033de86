#pragma once
/// Fills what the account and settings screens provide to the others: the settings page of
/// the system bar, and the bind-account reminder among the periodic tips and as the receiver
/// of the island state's reminder settings.
namespace pq {
void fillAccountScreens();
}
