#include "toolkit/registry/Registry.h"

#include "toolkit/events/Replaceable.h"
#include "toolkit/registry/SystemRegistry.h"

namespace toolkit {

namespace {
Replaceable<Registry>& installed()
{
    // Built at the first look-up, so a program that never reads the registry never searches for
    // the programs it lists.
    static Replaceable<Registry> layer([]() -> std::unique_ptr<Registry> { return systemRegistry(); });
    return layer;
}
} // namespace

Registry& registry()
{
    return installed().get();
}

std::unique_ptr<Registry> setRegistry(std::unique_ptr<Registry> replacement)
{
    return installed().replace(std::move(replacement));
}

LSTATUS RegOpenKeyExA(HKEY root, const QString& subKey, REGSAM samDesired, HKEY& result)
{
    return registry().openKey(root, subKey, samDesired, result);
}

LSTATUS RegQueryValueExA(HKEY key, const QString& valueName, std::uint32_t& type, std::span<char> data,
                         std::uint32_t& size)
{
    return registry().queryValue(key, valueName, type, data, size);
}

LSTATUS RegCloseKey(HKEY key)
{
    return registry().closeKey(key);
}

} // namespace toolkit
