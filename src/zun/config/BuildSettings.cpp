/*
 * The constructor body is the assignments in the build's own settings file, which overwrite the
 * header's defaults.
 */
#include "zun/config/BuildSettings.h"

namespace zun {

BuildSettings::BuildSettings() {
#ifdef ZUN_BUILD_SETTINGS
#include ZUN_BUILD_SETTINGS
#endif
}

} // namespace zun
