#include "settings/game_program_setting.h"

#include "settings/setting_values.h"

namespace settings {

namespace {

constexpr const char* ProgramValue = "GameProgram";
constexpr const char* ArgumentsValue = "GameProgramArguments";

} // namespace

GameProgram ReadGameProgramSetting(platform::Registry& registry)
{
    return {ReadTextSetting(registry, ProgramValue), ReadTextSetting(registry, ArgumentsValue)};
}

void StoreGameProgramSetting(platform::Registry& registry, const GameProgram& program)
{
    StoreTextSetting(registry, ProgramValue, program.Program);
    StoreTextSetting(registry, ArgumentsValue, program.Arguments);
}

} // namespace settings
