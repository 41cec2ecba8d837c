#pragma once

#include "platform/core/Singletons.h"
#include "platform/core/Value.h"

namespace platform {
class Analytics;
}

namespace sdkController {

/// The analytics service, and the game's vocabulary of events.
/// Its first use opens the service's record, which is closed for good when the game goes into the background.
class FlurryManager : public virtual platform::Object, public platform::Singleton<FlurryManager> {
public:
    static constexpr std::string_view HOME = "Home";
    static constexpr std::string_view HOME_PLAY = "Play";
    static constexpr std::string_view HOME_SIGN_IN = "Sign_In";

    static constexpr std::string_view SIGN_IN_GAME_CENTER = "Sign_In";
    static constexpr std::string_view SIGN_IN_CANCEL = "Cancel";
    static constexpr std::string_view SIGN_IN_SUCCESS = "Sign_In_GP";

    static constexpr std::string_view FB_CONNECT_POP = "FB_Connect_Pop";
    static constexpr std::string_view FB_CONNECT_POP_NO_THANKS = "No_Thanks";
    static constexpr std::string_view FB_CONNECT_POP_CONNECT = "Connect";
    static constexpr std::string_view FB_CONNECT_STATUS = "FB_Connect_Status";
    static constexpr std::string_view FB_CONNECT_STATUS_SUCCESS = "Success";
    static constexpr std::string_view FB_CONNECT_STATUS_FAIL = "Fail";

    static constexpr std::string_view LEVEL_POP = "Level_Pop";
    static constexpr std::string_view LEVEL_POP_PLAY = "Play";
    static constexpr std::string_view LEVEL_POP_FB_CONNECT = "FB_Connect";
    static constexpr std::string_view LEVEL_POP_ITEM_EQUIP_NAME = "Item_Equip_Name";

    static constexpr std::string_view LEVEL_NO = "LevelNo";
    static constexpr std::string_view LEVEL_START = "Level_Start";
    static constexpr std::string_view LEVEL_END = "Level_End";
    static constexpr std::string_view LEVEL_COMPLETE = "Level_Complete";
    static constexpr std::string_view LEVEL_FAIL = "Level_Fail";
    static constexpr std::string_view LEVEL_MOVES = "Level_Moves";
    static constexpr std::string_view LEVEL_FAIL_KEEP_PLAYING = "Level_Fail_KeepPlaying";
    static constexpr std::string_view LEVEL_FAIL_END_GAME = "Level_Fail_EndGame";
    static constexpr std::string_view LEVEL_COMPLATE_NEXT = "Level_Complete_Next";
    static constexpr std::string_view LEVEL_COMPLATE_SHARE = "Level_Complete_Share";
    static constexpr std::string_view LEVEL_REPLAY = "Level_Replay";

    static constexpr std::string_view MAP_SCREEN = "Map_Screen";
    static constexpr std::string_view MAP_SCREEN_ADD_LIFE = "Add_Life";
    static constexpr std::string_view MAP_SCREEN_ADD_COINS = "Add_Coins";
    static constexpr std::string_view MAP_SCREEN_MESSAGES = "Messages";

    static constexpr std::string_view ADD_LIFE = "Add_Life";
    static constexpr std::string_view ADD_LIFE_ASK_FREIND = "Ask_Friend";
    static constexpr std::string_view ADD_LIFE_BUY_1 = "Buy_1";
    static constexpr std::string_view ADD_COIN = "Add_Coin";

    explicit FlurryManager(platform::SingletonKey);

    /// The moves that were left when the level's objectives were completed, for LEVEL_MOVES.
    int MOVES = 0;

    /// Logs the event with {eventParam: value} or, without a value, with {eventName: name}.
    void logEventWithParams(std::string_view event, std::string_view name, std::string_view value = {});
    void logEventWithObject(std::string_view event, const platform::Value& parameters);

private:
    /// Null on a platform without one.
    platform::Analytics* _service = nullptr;
};

} // namespace sdkController
