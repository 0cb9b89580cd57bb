#pragma once

#include "toolkit/controls/Label.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

// Labels that share one name, told apart by an index from 0, each made when it is first asked for: until
// then only its caption is kept, as text. Labels that stay hidden cost nothing to start with, and one that
// is asked for behaves from then on as if it had been there all along.
class LabelsOnDemand {
public:
    // `make` creates label `index` in its container, placed, coloured and with its tooltip; the caption kept
    // for it is set after.
    using Maker = std::function<std::unique_ptr<Label>(int index)>;

    LabelsOnDemand(int count, QString caption, Maker make);
    LabelsOnDemand(const LabelsOnDemand&) = delete;
    LabelsOnDemand& operator=(const LabelsOnDemand&) = delete;

    // The label itself, made now if it is not yet; making it changes nothing the label shows.
    Label& operator()(int index);
    const Label& operator()(int index) const;
    // The caption, without making the label.
    QString caption(int index) const;
    void setCaption(int index, const QString& caption);
    int count() const { return static_cast<int>(captions_.size()); }
    bool made(int index) const { return labels_.at(static_cast<std::size_t>(index)) != nullptr; }

private:
    Label& labelAt(int index) const;

    Maker make_;
    std::vector<QString> captions_; // of the labels not made yet
    mutable std::vector<std::unique_ptr<Label>> labels_;
};

} // namespace toolkit
