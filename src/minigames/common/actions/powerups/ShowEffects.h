#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

/// The pieces that the power-ups' shows have in common. All run on the level's clock.
namespace minigames::ShowEffects {

using ClipPtr = std::shared_ptr<platform::MovieClip>;

/// Stars for the entrance of a prop.
void bigBurst(platform::Sprite& layer, platform::Point position);
/// Stars for a single block.
void smallBurst(platform::Sprite& layer, platform::Point position, double delay = 0);
/// A bubble swells and is gone; then the function runs, if there is one.
void bubble(platform::Sprite& layer, platform::Point position, double delay = 0, std::function<void()> then = {});
/// Leaves a block alone that its armour is about to save.
void shrinkPicture(const Block& block, double seconds, double delay);

/// The level's textures whose names begin with the prefix, pivoted in the middle and on no clock yet.
ClipPtr centredClip(std::string_view prefix);
/// Takes the clip off the clock and the screen.
void discardClip(const ClipPtr& clip);

} // namespace minigames::ShowEffects
