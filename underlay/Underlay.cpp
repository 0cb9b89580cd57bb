/*
 * Forwards each underlay function to the qpdf module through module(), so the module is loaded on
 * the first call and a load failure is thrown from whichever call comes first.
 */
#include "underlay/Underlay.h"

#include "modules/Module.h"
#include "underlay/UnderlayModule.h"

namespace underlay {

namespace {

// Throws modules::LoadError, a standard exception, when the module cannot be loaded.
const UnderlayModule& module()
{
    // If loading throws, this static stays uninitialised and the next call tries again, as C++
    // does for function-local statics.
    static const UnderlayModule& loaded =
        modules::loadModule<UnderlayModule>(QStringLiteral("libbrevaro-underlay.so"), "brevaroUnderlayModule");
    return loaded;
}

} // namespace

std::shared_ptr<const Underlay> jpegUnderlay(const QByteArray& jpeg)
{
    return module().jpegUnderlay(jpeg);
}

std::shared_ptr<const Underlay> pdfPageUnderlay(const QByteArray& pdf, int pageIndex)
{
    return module().pdfPageUnderlay(pdf, pageIndex);
}

void putUnderlays(const QString& pdfPath, std::span<const std::shared_ptr<const Underlay>> pictures)
{
    module().putUnderlays(pdfPath, pictures);
}

} // namespace underlay
