#pragma once

#include "socialTemplate/resources/behaviors/ExchangeBehavior.h"
#include "socialTemplate/resources/common/TypeValueList.h"

namespace socialTemplate {

/// What exchanging that many units under an option brings: every sure row once, then rows drawn by their probability
/// until a random target within the option's range is reached. With no row to draw, the sure rows are all there is.
TypeValueList drawExchange(const ExchangeBehavior& exchange, std::string_view option, int amount);

} // namespace socialTemplate
