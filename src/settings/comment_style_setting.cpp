/*
 * Binds one truth value of the settings to a single name for reading and storing; the shared
 * helpers open the key, and no value reads as false.
 */
#include "settings/comment_style_setting.h"

#include "settings/setting_values.h"

namespace settings {

namespace {

constexpr const char* DkmStyleValue = "DKMStyle";

} // namespace

bool ReadDkmStyleSetting(platform::Registry& registry)
{
    return ReadTruthSetting(registry, DkmStyleValue).value_or(false);
}

void StoreDkmStyleSetting(platform::Registry& registry, bool dkmStyle)
{
    StoreTruthSetting(registry, DkmStyleValue, dkmStyle);
}

} // namespace settings
