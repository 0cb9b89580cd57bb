#pragma once

#include <memory>
#include <utility>

namespace toolkit {

// One program-wide layer that reaches outside the program (the dialogs, the shell, the user's
// settings): the real one is made at first use, and a test can put a scripted one in its place.
template <typename Layer>
class Replaceable {
public:
    using Maker = std::unique_ptr<Layer> (*)();

    explicit Replaceable(Maker makeReal) : layer_(makeReal()) {}

    Layer& get() const { return *layer_; }
    // Installs another layer and returns the one it replaces, so that it can be put back.
    std::unique_ptr<Layer> replace(std::unique_ptr<Layer> replacement)
    {
        std::swap(layer_, replacement);
        return replacement;
    }

private:
    std::unique_ptr<Layer> layer_;
};

} // namespace toolkit
