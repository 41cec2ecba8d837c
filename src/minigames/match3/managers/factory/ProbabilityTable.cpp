/*
 * Turns weights into rows of rising shares and picks the row that a number falls in. addType()
 * only collects raw weights; normalize() and decreaseProbability() build the rows from them, and a
 * draw reads nothing but the rows. Weights 1, 1 and 2 give running totals 1, 2 and 4 and shares
 * 0.25, 0.5 and 1, so 0.3 picks the second type.
 */
#include "minigames/match3/managers/factory/ProbabilityTable.h"

#include "platform/core/System.h"
#include "utils/Random.h"

#include <algorithm>
#include <cmath>

using namespace platform;
using namespace utils;

namespace minigames {
namespace {

double cutToSixDecimals(double number) {
    constexpr double MILLION = 1e6;
    // Cuts and does not round: 2/3 becomes 0.666666.
    return std::trunc(number * MILLION) / MILLION;
}

} // namespace

void ProbabilityTable::addType(std::string_view typeId, double weight) {
    // The cut comes before the test, so a weight below 0.000001 counts as zero.
    weight = cutToSixDecimals(weight);
    if (weight > 0)
        _rawRandomArray.push_back({std::string(typeId), weight});
}

void ProbabilityTable::normalize() {
    std::vector<double> runningTotals;
    double total = 0;
    for (const RawRow& row : _rawRandomArray)
        runningTotals.push_back(total += row.weight);
    setRows(runningTotals);
}

void ProbabilityTable::decreaseProbability(double percentage, std::string_view typeId) {
    std::vector<double> runningTotals;
    double total = 0;
    for (RawRow& row : _rawRandomArray) {
        // The factor is kept between calls: taking 25 percent twice leaves 0.5 of the weight.
        // normalize() takes no notice of it.
        if (row.typeId == typeId)
            row.factor -= percentage / 100;
        // A factor below zero counts as zero, so the totals cannot fall and the rows stay in
        // order.
        total = std::trunc(total + row.weight * std::max(0.0, row.factor));
        runningTotals.push_back(total);
    }
    setRows(runningTotals);
}

void ProbabilityTable::setRows(const std::vector<double>& runningTotals) {
    _randomArray.clear();
    // Dividing by a positive last total makes the last share exactly 1. Without raw rows the loop
    // is skipped, and nothing is divided.
    for (std::size_t index = 0; index < runningTotals.size(); ++index)
        _randomArray.push_back(
            {cutToSixDecimals(runningTotals[index] / runningTotals.back()), _rawRandomArray[index].typeId});
    _probSum = 1;
}

std::string ProbabilityTable::getType(double number) const {
    for (const Row& row : _randomArray)
        if (row.cumulative >= number)
            return row.typeId;
    // Reached when the number lies above the last share.
    return _randomArray.empty() ? std::string() : _randomArray.back().typeId;
}

std::string ProbabilityTable::drawType(Random* generator) const {
    return getType(generator ? generator->nextNumber() : System::instance().random());
}

void ProbabilityTable::replaceType(std::string_view oldTypeId, std::string_view newTypeId) {
    // Renames the first matching row alone. The raw weights keep the old id, so building the rows
    // again undoes it.
    const auto row = std::ranges::find(_randomArray, oldTypeId, &Row::typeId);
    if (row != _randomArray.end())
        row->typeId = newTypeId;
}

} // namespace minigames
