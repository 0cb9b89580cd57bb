#include "model/Units.h"

#include "model/Error.h"
#include "model/Numbers.h"

#include <cmath>

namespace model {

Twips Twips::fromScreen(float twips)
{
    const double scaled = roundHalfEven(static_cast<double>(twips) * static_cast<double>(kScale));
    // 2^63 is exact in double; anything at or beyond it would not fit in 64 bits.
    constexpr double kLimit = 9'223'372'036'854'775'808.0;
    if (!(scaled >= -kLimit && scaled < kLimit))
        throw Error(QStringLiteral("A(z) %1 twip pozíció nem tárolható a nyomtatványban.").arg(twips));
    return Twips(static_cast<std::int64_t>(scaled));
}

float Twips::screen() const
{
    return static_cast<float>(static_cast<double>(stored_) / static_cast<double>(kScale));
}

Millimetres Twips::onPaper() const
{
    return Millimetres::of(static_cast<double>(screen()) / MmTwip);
}

} // namespace model
