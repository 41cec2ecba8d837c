#pragma once

#include "platform/core/Number.h"
#include "socialTemplate/resources/ResourceDescription.h"
#include "socialTemplate/resources/common/Requirement.h"
#include "socialTemplate/resources/common/TypeValueList.h"

// The behaviours of what is bought, sold and offered.
namespace socialTemplate {

struct PurchaseBehavior : private Section {
    using Section::Section;

    TypeValueList cost{readList("purchaseCost")};
    TypeValueList sellCost{readList("sellCost")};
    Requirement unlockRequirement = Requirement::createFromArray(readList("unlockRequirements"));
    Requirement showRequirements = Requirement::createFromArray(readList("showRequirements"));
    bool canBeSold = readFlag("canBeSold");

    /// The price in that type, or -1 when the cost does not name it.
    int findCostIn(std::string_view typeId) const;
};

struct MarketBehavior : private Section {
    MarketBehavior(const platform::Value& section, const ResourceDescription& owner);

    std::string shopView = readText("shopView");
    OptionalText relatedResourceTypeId = readOptionalText("relatedTypeId");
    std::string unlockDescription;
    platform::Value::List categories = readList("category");
    std::optional<platform::Value::List> forceCostInTypes;
    bool stampable = readFlag("stampable");
    int order = readInt("order");
};

struct MonetizationBehavior : private Section {
    static constexpr std::string_view OPTION_RUBIES = "rubies";

    MonetizationBehavior(const platform::Value& section, const ResourceDescription& owner);

    const ResourceDescription& resourceDescription;
    int order = readInt("order", 1);
    std::string popupTypeId = readText("popupTypeId", "timeOfferPopup");
    bool bestDeal = readFlag("bestDeal");
    OptionalText bonusDescription = readOptionalText("bonusDescription");
    std::string key = readText("key");
    OptionalText popupHeader = readOptionalText("popupHeader");
    OptionalText popupMessage = readOptionalText("popupMessage");
    OptionalText popupTip = readOptionalText("popupTip");
    double amount = readNumber("amount", 1);
    double discount = readNumber("discount");
    std::string option = readText("option");
    double expireIn = readNumber("expireIn", platform::NOT_A_NUMBER);
    /// Both or neither, in milliseconds since 1970. They are written like "2024-01-15 12:00:00", in UTC and with or
    /// without the time; any other text gives NaN.
    std::optional<double> startDate;
    std::optional<double> endDate;
    std::optional<TypeValueList> packList;

    bool isTimeLimitedOffer() const;
};

} // namespace socialTemplate
