#pragma once
/// Fills what the account and settings screens provide to the others: the bind-account
/// reminder among the periodic tips and as the receiver of the island state's reminder
/// settings.
namespace pq {
void fillAccountScreens();
}
