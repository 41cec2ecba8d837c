/*
 * Builds a fixed list of textured rectangles that frame times can be compared with. The list is
 * filled from back to front: the background, then the board's sprites, then the particles
 * scattered over it.
 */
#include "bench/BareFrame.h"

#include "bench/Measuring.h"
#include "platform/display/Painter.h"

#include <random>

using namespace platform;

namespace bench {
namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;
constexpr int BOARD_SIDE = 9;
constexpr int CELL_SIZE = 76;
constexpr Point BOARD_CORNER{42, 240};
constexpr int PARTICLES = 500;
constexpr int PARTICLE_SIZE = 32;

TexturePtr greyTexture(int width, int height) {
    constexpr std::uint8_t GREY = 128;
    // Widened before multiplying, so the product is not computed in int; a sprite of 76 by 76
    // takes 23,104 bytes.
    const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BYTES_PER_PIXEL;
    return Texture::fromBitmap({width, height, std::vector(bytes, GREY)});
}

} // namespace

DrawList bareFrame() {
    DrawList list;
    Painter painter(list);
    painter.drawTexture(*greyTexture(SCREEN.width, SCREEN.height), {0, 0, SCREEN.width, SCREEN.height});

    const TexturePtr sprite = greyTexture(CELL_SIZE, CELL_SIZE);
    for (int row = 0; row < BOARD_SIDE; ++row)
        for (int column = 0; column < BOARD_SIDE; ++column)
            painter.drawTexture(
                *sprite, {BOARD_CORNER.x + column * CELL_SIZE, BOARD_CORNER.y + row * CELL_SIZE, CELL_SIZE, CELL_SIZE});

    const TexturePtr particle = greyTexture(PARTICLE_SIZE, PARTICLE_SIZE);
    // Left at its default seed, so a build gives the same places in each run and the yardstick
    // does not vary.
    std::mt19937 dice;
    // The board is 9 * 76 = 684 wide, so a corner drawn from 0 to 652 keeps the whole particle on
    // it.
    std::uniform_real_distribution<double> onBoard(0, BOARD_SIDE * CELL_SIZE - PARTICLE_SIZE);
    for (int count = 0; count < PARTICLES; ++count)
        painter.drawTexture(
            *particle, {BOARD_CORNER.x + onBoard(dice), BOARD_CORNER.y + onBoard(dice), PARTICLE_SIZE, PARTICLE_SIZE});
    return list;
}

} // namespace bench
