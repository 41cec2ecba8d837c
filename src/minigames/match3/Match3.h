#pragma once

// What a source file needs to work on a board. Headers get by with Match3Types.h.
#include "minigames/match3/Block.h"
#include "minigames/match3/Match3Settings.h"
#include "minigames/match3/events/Match3LogicEvent.h"
#include "minigames/match3/graph/Node.h"
#include "minigames/match3/graph/Path.h"
#include "minigames/match3/interfaces/IGameEngine.h"
