#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// The options of a command line. Asking for one takes it out, so that what is left at the end is unknown.
/// A mistake throws std::invalid_argument with one line that says what is wrong.
class Arguments {
public:
    explicit Arguments(std::vector<std::string_view> words) : _words(std::move(words)) {}

    bool flag(std::string_view name);
    std::optional<std::string> text(std::string_view name);
    std::optional<int> number(std::string_view name, int least, int most);
    void expectNoMore() const;

private:
    std::vector<std::string_view> _words;
};

} // namespace playtest
