#pragma once

#include <QApplication>
#include <QCursor>

namespace toolkit {

// The busy pointer over all of the program's windows while it lives (a print being prepared).
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace toolkit
