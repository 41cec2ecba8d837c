#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace utils {
class Random;
}

namespace minigames {

/// Draws block types by weight. Types are added first; the table must be normalized before a draw.
class ProbabilityTable {
public:
    struct Row {
        /// The share of this type and all before it, cut to six decimals.
        double cumulative;
        std::string typeId;
    };

    /// A type without a positive weight gets no row.
    void addType(std::string_view typeId, double weight);
    void normalize();
    bool validate() const { return _probSum == 1; }
    const std::vector<Row>& randomArray() const { return _randomArray; }

    /// The type of the first row that reaches the number; empty for a table without rows.
    std::string getType(double number) const;
    /// Without a generator the draw is unseeded.
    std::string drawType(utils::Random* generator = nullptr) const;

    void decreaseProbability(double percentage, std::string_view typeId);
    void replaceType(std::string_view oldTypeId, std::string_view newTypeId);
    void clean() { _randomArray.clear(); }

private:
    struct RawRow {
        std::string typeId;
        double weight;
        double factor = 1;
    };

    void setRows(const std::vector<double>& runningTotals);

    std::vector<RawRow> _rawRandomArray;
    std::vector<Row> _randomArray;
    double _probSum = 0;
};

} // namespace minigames
