#pragma once

#include "socialTemplate/resources/components/BaseComponent.h"

#include <optional>

namespace socialTemplate {

/// Walks round the locations of a ladder, and can go back to replay the rung before the last step.
class LadderComponent : public BaseComponent {
public:
    std::string_view componentId() const override { return "comp::LadderComponent"; }
    platform::Value serialize() const override;
    void deserialize(const platform::Value& record) override;

    /// The rung being replayed, or else the one reached.
    int currentRungIndex() const { return _replayIndex.value_or(_rungIndex); }
    /// During a replay, the step only ends it.
    void switchToNextIndex();

    bool replayMode() const { return _replayIndex.has_value(); }
    void enableReplayMode() { _replayIndex = _previousIndex; }
    void disableReplayMode() { _replayIndex.reset(); }

private:
    int length() const;

    int _rungIndex = 0;
    int _previousIndex = 0;
    std::optional<int> _replayIndex;
};

} // namespace socialTemplate
