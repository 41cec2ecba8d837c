#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace minigames {

/// The texts of an InitializationError.
namespace InitializationErrors {
inline constexpr std::string_view INCORRECT_BOARD_SIZE = "Incorrect board size : ";
inline constexpr std::string_view INCORRECT_BLOCK_SIZE = "Incorrect block size : ";
inline constexpr std::string_view PARAMETER_MISSING = "Parameter missing : ";
inline constexpr std::string_view BLOCK_GRAPHIC_NOT_MOVIECLIP = "Block graphic class must extend MovieClip!";
inline constexpr std::string_view BLOCK_CLASS_NOT_IBLOCK = "Block class must implement IBlock interface!";
inline constexpr std::string_view PROBABILITY_TABLE_NOT_VALIDATE = "Propability table does not validate!";
inline constexpr std::string_view UNKNOWN_BLOCK_TYPE = "Unknown block type in factory";
} // namespace InitializationErrors

/// A broken set-up of the board: a fault of the program or its data, never a situation of play.
class InitializationError : public std::logic_error {
public:
    explicit InitializationError(std::string_view text) : logic_error(std::string(text)) {}

    static InitializationError missing(std::string_view part) {
        return InitializationError(std::string(InitializationErrors::PARAMETER_MISSING).append(part));
    }
};

} // namespace minigames
