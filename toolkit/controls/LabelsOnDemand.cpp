/*
 * Keeps one caption per index and makes a label only when labelAt first reaches it. The label gets
 * the caption kept so far, and from then on caption and setCaption go to the label itself, so the
 * kept text is read only until then.
 */
#include "toolkit/controls/LabelsOnDemand.h"

#include <utility>

namespace toolkit {

LabelsOnDemand::LabelsOnDemand(int count, QString caption, Maker make)
    : make_(std::move(make)),
      captions_(static_cast<std::size_t>(count), caption),
      labels_(static_cast<std::size_t>(count))
{
}

Label& LabelsOnDemand::operator()(int index)
{
    return labelAt(index);
}

const Label& LabelsOnDemand::operator()(int index) const
{
    return labelAt(index);
}

Label& LabelsOnDemand::labelAt(int index) const
{
    // at() throws std::out_of_range for an index outside 0 to count() - 1. The const operator()
    // can still fill the slot because labels_ is mutable.
    std::unique_ptr<Label>& label = labels_.at(static_cast<std::size_t>(index));
    if (label == nullptr) {
        label = make_(index);
        label->setCaption(captions_[static_cast<std::size_t>(index)]);
    }
    return *label;
}

QString LabelsOnDemand::caption(int index) const
{
    const std::unique_ptr<Label>& label = labels_.at(static_cast<std::size_t>(index));
    return label != nullptr ? label->Caption() : captions_[static_cast<std::size_t>(index)];
}

void LabelsOnDemand::setCaption(int index, const QString& caption)
{
    const std::unique_ptr<Label>& label = labels_.at(static_cast<std::size_t>(index));
    if (label != nullptr) {
        label->setCaption(caption);
    } else {
        captions_[static_cast<std::size_t>(index)] = caption;
    }
}

} // namespace toolkit
