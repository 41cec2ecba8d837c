/*
 * Adds to the plain key reads of the shop sections what needs more work: fallbacks naming the
 * owner, dates that count only as a pair, lists that may be absent. Dates pass through parseDate()
 * into milliseconds.
 */
#include "socialTemplate/resources/behaviors/ShopBehaviors.h"

#include <chrono>
#include <cmath>
#include <cstdio>

using namespace platform;

namespace socialTemplate {
namespace {

double parseDate(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0, d = 0, h = 0, min = 0, s = 0;
    // Fields the text does not reach stay 0: "2024-01-15" means midnight, while "2024-01" leaves
    // day 0, which the check below turns into NaN.
    std::sscanf(text.c_str(), "%4d%*[-/]%2u%*[-/]%2u%*[ T]%2u:%2u:%2u", &y, &m, &d, &h, &min, &s);
    const year_month_day date = year(y) / month(m) / day(d);
    if (!date.ok())
        return NOT_A_NUMBER;
    return duration<double, std::milli>(sys_days(date).time_since_epoch() + hours(h) + minutes(min) + seconds(s))
        .count();
}

} // namespace

int PurchaseBehavior::findCostIn(std::string_view typeId) const {
    const int index = cost.indexOf(typeId);
    return index < 0 ? -1 : toInt(cost.list[index].value);
}

MarketBehavior::MarketBehavior(const Value& section, const ResourceDescription& owner)
    : Section(section),
      unlockDescription(readText("unlockDescription", "notSet " + owner.typeId() + " unlockDescription")) {
    if (const Value types = readAny("forceDisplayCostIn"); types.isList())
        forceCostInTypes = types.items();
}

// Only a reference to the owner is kept, so the owner must outlive this object.
MonetizationBehavior::MonetizationBehavior(const Value& section, const ResourceDescription& owner)
    : Section(section), resourceDescription(owner) {
    const std::string start = readText("startDate");
    const std::string end = readText("endDate");
    // One date without the other is ignored, so it does not make the offer limited.
    if (!start.empty() && !end.empty()) {
        startDate = parseDate(start);
        endDate = parseDate(end);
    }
    if (const Value pack = readAny("pack"); pack.isList())
        packList.emplace(pack.items());
}

bool MonetizationBehavior::isTimeLimitedOffer() const {
    // expireIn is NaN when the key is missing, so 0 still counts as an expiry.
    return !std::isnan(expireIn) || startDate.has_value();
}

} // namespace socialTemplate
