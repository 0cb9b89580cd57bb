/*
 * Keeps the installed Settings in a function-local Replaceable whose factory makes UserSettings.
 * settings() returns the current one, and setSettings() swaps another in and hands back the
 * previous one.
 */
#include "toolkit/settings/Settings.h"

#include "toolkit/events/Replaceable.h"
#include "toolkit/settings/UserSettings.h"

namespace toolkit {

namespace {
Replaceable<Settings>& installed()
{
    static Replaceable<Settings> layer([]() -> std::unique_ptr<Settings> { return std::make_unique<UserSettings>(); });
    return layer;
}
} // namespace

Settings& settings()
{
    return installed().get();
}

std::unique_ptr<Settings> setSettings(std::unique_ptr<Settings> replacement)
{
    return installed().replace(std::move(replacement));
}

} // namespace toolkit
