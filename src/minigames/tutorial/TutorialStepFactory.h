#pragma once

#include "minigames/tutorial/TutorialStep.h"

/// The game's tutorials. Each dims all but one move or one power-up when play starts, until the player has tried it.
namespace minigames::TutorialStepFactory {

/// Empty for an id that names no tutorial.
TutorialScript createSteps(std::string_view scriptId);

/// A step that waits for a tap on the text box, and then lifts the dim and resumes play.
TutorialStep createContinueStep(std::string_view text = {});

} // namespace minigames::TutorialStepFactory
