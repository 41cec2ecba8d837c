#pragma once

#include "platform/core/System.h"

#include <random>

namespace host {

/// The real wall clock, a freshly seeded random source, and a trace on the standard output.
class DesktopSystem : public platform::System {
public:
    double now() const override;
    int dayOfMonth() const override;
    double random() override;
    void trace(std::string_view line) override;

private:
    std::mt19937 _generator{std::random_device()()};
};

} // namespace host
