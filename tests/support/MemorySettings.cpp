#include "tests/support/MemorySettings.h"

#include <QVariant>

#include <map>

namespace testsupport {

namespace {

class Layer final : public toolkit::Settings {
public:
    QString text(const QString& key, const QString& absent) const override { return value(key, absent).toString(); }
    bool flag(const QString& key, bool absent) const override { return value(key, absent).toBool(); }
    void setText(const QString& key, const QString& text) override { values_.insert_or_assign(key, text); }
    void setFlag(const QString& key, bool flag) override { values_.insert_or_assign(key, flag); }

private:
    QVariant value(const QString& key, const QVariant& absent) const
    {
        const auto found = values_.find(key);
        return found == values_.end() ? absent : found->second;
    }

    // Kept as QVariants of the type written, as the user's settings hold them until the program ends,
    // so that a text read as a flag, or a flag as a text, converts as it does there.
    std::map<QString, QVariant> values_;
};

} // namespace

MemorySettings::MemorySettings() : previous_(toolkit::setSettings(std::make_unique<Layer>())) {}

MemorySettings::~MemorySettings()
{
    toolkit::setSettings(std::move(previous_));
}

} // namespace testsupport
