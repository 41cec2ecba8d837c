#pragma once

#include "socialTemplate/stateMachine/stateMachineComponents/Transition.h"

namespace socialTemplate {

/// One task of a production queue. It holds copies of the transition out of the current state, which is paid for,
/// and of the one back, whose condition measures the production and whose reward is its yield.
struct QueueTask {
    const TransitionPtr enterTransition;
    const TransitionPtr exitTransition;
    /// The task starts no earlier than this.
    double timestamp;
};

} // namespace socialTemplate
