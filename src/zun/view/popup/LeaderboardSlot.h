#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace zun {

struct LevelLeaderboardModel;

/// One row of the friends' scores: a picture, a first name, a score and, for a friend, the button that gives a life.
class LeaderboardSlot : public virtual platform::Object {
public:
    LeaderboardSlot(platform::SpritePtr slot, const LevelLeaderboardModel& entry);

private:
    void showPicture(const platform::TexturePtr& texture);
    void showText(std::string_view fieldName, std::string_view name, std::string_view text);
    void addGiftButton();
    void onGiftHandler();

    platform::SpritePtr _slot;
    std::string _userId;
};

} // namespace zun
