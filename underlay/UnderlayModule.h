#pragma once

// What the underlay functions (Underlay.h) ask of qpdf, done in a module of its own (libbrevaro-underlay.so)
// loaded when a job first puts a picture into its PDF.

#include "underlay/Underlay.h"

namespace underlay {

class UnderlayModule {
public:
    UnderlayModule() = default;
    virtual ~UnderlayModule() = default;
    UnderlayModule(const UnderlayModule&) = delete;
    UnderlayModule& operator=(const UnderlayModule&) = delete;

    virtual std::shared_ptr<const Underlay> jpegUnderlay(const QByteArray& jpeg) const = 0;
    virtual std::shared_ptr<const Underlay> pdfPageUnderlay(const QByteArray& pdf, int pageIndex) const = 0;
    virtual void putUnderlays(const QString& pdfPath,
                              std::span<const std::shared_ptr<const Underlay>> pictures) const = 0;
};

} // namespace underlay
