#pragma once

namespace zun::ShopTrip {

/// The player is back from the coin shop, with or without coins. In a level, this brings back the offer that sent
/// them there, so every way out of the shop must lead here.
void end();

} // namespace zun::ShopTrip
