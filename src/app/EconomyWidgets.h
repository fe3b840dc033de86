#pragma once
namespace pq {
/// Gives the kit's widgets the shop's pieces they show (the former price of a reduced offer).
void fillEconomyWidgets();
} // namespace pq
