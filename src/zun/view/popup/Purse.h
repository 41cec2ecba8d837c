#pragma once

#include <string>

/// The player's coins, as the popups that sell something deal with them.
namespace zun::Purse {

std::string balanceText();

/// Takes the coins, saves and updates the HUD. Gives false, and takes nothing, when there are too few.
bool spend(int cost);

/// Queues the coin shop, headed for a player who has run out.
void openShopForMore();

} // namespace zun::Purse
