#pragma once

#include "toolkit/registry/Registry.h"

#include <QString>

namespace about {

// Reads the text value valueName of the key keyName under root into keyValue, without its
// terminating zero. The key is opened for reading only (KEY_READ), so an account that may not write
// under the root still reads it. A missing key, a missing value and a value that is not text
// (REG_SZ) all give false and an empty keyValue. The key is closed again in every case.
bool GetKeyValue(toolkit::HKEY root, const QString& keyName, const QString& valueName, QString& keyValue);

// Finds the system information program through the registry and starts it. When it cannot be
// found or does not start, a message box says so; nothing else changes.
void StartSysInfo();

} // namespace about
