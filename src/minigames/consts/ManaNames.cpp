/*
 * Looks a block colour up by name in one small table that both public functions read. An unlisted
 * name gets white and frame 0, so frame 0 alone proves nothing: blue, pink and orange have it too.
 */
#include "minigames/consts/ManaNames.h"

using namespace platform;

namespace minigames::ManaNames {
namespace {

struct Look {
    std::string_view name;
    Color color = WHITE;
    int frame = 0;
};

constexpr Look LOOKS[]{
    {YELLOW, 0xFFBD01, 3}, {GREEN, 0x089C3A, 1}, {RED, 0xDA0900, 2},    {BLUE, 0x274DDE, 0},
    {PURPLE, 0x8B13EC, 4}, {PINK, 0xEE38BC, 0},  {ORANGE, 0xF0671D, 0},
};

Look lookOf(std::string_view name) {
    for (const Look& look : LOOKS)
        if (look.name == name)
            return look;
    return {};
}

} // namespace

Color manaColor(std::string_view name) {
    return lookOf(name).color;
}

int manaFrame(std::string_view name) {
    return lookOf(name).frame;
}

} // namespace minigames::ManaNames
