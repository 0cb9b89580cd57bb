#pragma once

#include "toolkit/registry/MemoryRegistry.h"

#include <QStringList>

#include <memory>

namespace toolkit {

// Desktop programs that show the machine's hardware and system information, in the order they are
// preferred: the dedicated system profilers first (HardInfo2 and its older HardInfo, KDE's Info
// Center, the graphical front end of lshw), then GNOME's System Monitor, which at least shows the
// system's resources.
const QStringList& systemInformationPrograms();

// The registry of this machine. A Linux desktop keeps no registry, so it holds one value only: the
// place where the system information program is looked up,
//   HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO, value PATH (text),
// set to the full path of the first of systemInformationPrograms() found on the search path, and
// absent when none is installed. searchPaths replaces the system's search path (PATH) when given.
std::unique_ptr<MemoryRegistry> systemRegistry(const QStringList& searchPaths = {});

} // namespace toolkit
