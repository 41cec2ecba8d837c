#pragma once

#include "utils/Debug.h"

// The three ways in which the machines log what they will not do. None of them stops the game.

namespace socialTemplate {

/// Logs why a request is turned down, and gives the answer to it.
inline bool refuse(std::string_view reason) {
    utils::Debug::error(reason);
    return false;
}

/// The same for a saved record that does not fit. Old data is no programming error, so this never throws.
inline bool refuseRecord(std::string_view reason) {
    utils::Debug::error(reason, utils::Debug::LOG_LEVEL_CRITICAL, utils::Debug::LOG_DONT_THROW_ERROR);
    return false;
}

/// For a call or a value that is passed over. It never throws either.
inline void reportMisuse(std::string_view message) {
    utils::Debug::error(message, utils::Debug::LOG_LEVEL_IMPORTANT, utils::Debug::LOG_DONT_THROW_ERROR);
}

} // namespace socialTemplate
