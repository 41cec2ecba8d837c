/*
 * Parses the options of an exchange into a map from option name to a table and a range of amounts,
 * and answers lookups from it. All parsing happens in the constructor, and the map does not change
 * afterwards. The getters share one lookup and return copies, so callers can alter what they get.
 */
#include "socialTemplate/resources/behaviors/ExchangeBehavior.h"

#include "socialTemplate/resources/common/Section.h"
#include "utils/Debug.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {

// A missing rate or probability counts as 1. Only the type id is required.
std::optional<ExchangeData> ExchangeData::parseRawData(const Value& row) {
    const Section keys(row);
    if (const OptionalText typeId = keys.readOptionalText("typeId"))
        return ExchangeData{*typeId, keys.readNumber("rate", 1), keys.readNumber("prob", 1)};
    Debug::error("ExchangeData needs typeId defined");
    return std::nullopt;
}

ExchangeBehavior::ExchangeBehavior(const Value& section) {
    for (const auto& [name, written] : section["options"].entries()) {
        const Section keys(written);
        Option& option = _options[name];
        for (const Value& row : keys.readList("table"))
            if (auto parsed = ExchangeData::parseRawData(row))
                option.table.push_back(std::move(*parsed));
        option.amountMin = keys.readInt("amountMin", 1);
        // Must come after the minimum, which is its fallback: a minimum of 5 alone gives 5 to 5,
        // and neither gives 1 to 1.
        option.amountMax = keys.readInt("amountMax", option.amountMin);
    }
}

std::vector<ExchangeData> ExchangeBehavior::getExchangeDataForTypeId(std::string_view option) const {
    return find(option, "data").table;
}

int ExchangeBehavior::getExchangeMinAmountForTypeId(std::string_view option) const {
    return find(option, "amount").amountMin;
}

int ExchangeBehavior::getExchangeMaxAmountForTypeId(std::string_view option) const {
    return find(option, "amount").amountMax;
}

// `wanted` only words the log message and has no part in the search.
ExchangeBehavior::Option ExchangeBehavior::find(std::string_view option, std::string_view wanted) const {
    if (const auto found = _options.find(option); found != _options.end())
        return found->second;
    Debug::error(fmt::format("Can't find exchange {} for typeId: {}", wanted, option));
    return {};
}

} // namespace socialTemplate
