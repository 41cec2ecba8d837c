/*
 * Works out what an exchange brings by shuffling the option's rows, picking a random target,
 * granting the sure rows and then drawing the others in passes until the total reaches the target.
 * Draw holds the running total and merges grants for the same target into one entry.
 */
#include "socialTemplate/resources/dataBank/ExchangeDraw.h"

#include "platform/core/Number.h"
#include "utils/Collections.h"

using namespace platform;

namespace socialTemplate {
namespace {

using Table = std::vector<ExchangeData>;

class Draw {
public:
    explicit Draw(double target) : _target(target) {}

    const TypeValueList& granted() const { return _granted; }
    bool fallsShort() const { return _total < _target; }

    void grantSureRows(const Table& rows, int amount) {
        // Of several sure rows for one target only the first is granted, and the shuffle decides
        // which that is.
        for (const ExchangeData& row : rows)
            if (row.probability == 1 && !entryFor(Target::parse(row.typeId)))
                grant(row, amount);
    }

    /// Without a target, every row gets its chance.
    void drawOnePass(const Table& rows) {
        // Once the target is reached the remaining rows are passed over. The last grant may
        // overshoot it.
        for (const ExchangeData& row : rows)
            if (row.probability != 1 && (_target == 0 || fallsShort()) && System::instance().random() < row.probability)
                grant(row, 1);
    }

private:
    SingleTypeValue* entryFor(const Target& target) {
        const auto found =
            std::ranges::find_if(_granted.list, [&](const Target& entry) { return entry.sameTarget(target); });
        return found == _granted.list.end() ? nullptr : &*found;
    }

    void grant(const ExchangeData& row, int times) {
        const Target target = Target::parse(row.typeId);
        // At least 1, so each grant moves the total forward: a rate of 0.2 once gives 1, and 2.5
        // three times gives 8.
        const double value = std::max(1.0, roundHalfUp(row.rate * times));
        _total += value;
        if (SingleTypeValue* entry = entryFor(target))
            entry->value += value;
        else
            _granted.list.push_back({target, value});
    }

    double _target;
    double _total = 0;
    TypeValueList _granted;
};

bool canBeDrawn(const ExchangeData& row) {
    return row.probability > 0 && row.probability != 1;
}

} // namespace

TypeValueList drawExchange(const ExchangeBehavior& exchange, std::string_view option, int amount) {
    Table rows = exchange.getExchangeDataForTypeId(option);
    // Drawing can stop in the middle of a pass, so a fixed order would favour the rows at the top.
    utils::VectorUtils::shuffleVector(rows);
    const double least = exchange.getExchangeMinAmountForTypeId(option);
    const double most = exchange.getExchangeMaxAmountForTypeId(option);

    // With a range of 10 to 20, a random 0.5 and an amount of 2, the target is 15 * 2 = 30.
    Draw draw(roundHalfUp(least + (most - least) * System::instance().random()) * amount);
    draw.grantSureRows(rows, amount);
    // One pass is made even if the sure rows already meet the target. The check for drawable rows
    // keeps the loop from running forever when none can add to the total.
    do
        draw.drawOnePass(rows);
    while (draw.fallsShort() && std::ranges::any_of(rows, canBeDrawn));
    return draw.granted();
}

} // namespace socialTemplate
