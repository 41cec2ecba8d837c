#pragma once

#include "platform/core/Value.h"

#include <map>
#include <optional>

namespace socialTemplate {

/// One row of an exchange table.
struct ExchangeData {
    std::string typeId;
    double rate = 1;
    double probability = 1;

    /// Nothing for a row without a type id.
    static std::optional<ExchangeData> parseRawData(const platform::Value& row);
};

/// What a collectible can be exchanged for: a table and a range of amounts for each option.
/// Asking for an option that does not exist is logged, and gives an empty table or -1.
struct ExchangeBehavior {
    static constexpr std::string_view DEFAULT_OPTION = "default";

    explicit ExchangeBehavior(const platform::Value& section);

    bool hasExchangeDataForTypeId(std::string_view option = DEFAULT_OPTION) const { return _options.contains(option); }
    std::vector<ExchangeData> getExchangeDataForTypeId(std::string_view option = DEFAULT_OPTION) const;
    int getExchangeMinAmountForTypeId(std::string_view option = DEFAULT_OPTION) const;
    int getExchangeMaxAmountForTypeId(std::string_view option = DEFAULT_OPTION) const;

private:
    struct Option {
        std::vector<ExchangeData> table;
        int amountMin = -1;
        int amountMax = -1;
    };

    Option find(std::string_view option, std::string_view wanted) const;

    std::map<std::string, Option, std::less<>> _options;
};

} // namespace socialTemplate
