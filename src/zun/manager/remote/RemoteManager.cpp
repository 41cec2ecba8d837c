#include "zun/manager/remote/RemoteManager.h"

namespace zun {

void RemoteManager::createLevelScoreBoard(int) {}

void RemoteManager::saveLevelScore(int, int) {}

} // namespace zun
