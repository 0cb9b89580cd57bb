#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace toolkit {

// Controls that share one name, told apart by an index from 0. The array owns its controls.
template <typename T>
class ControlArray {
public:
    template <typename... Args>
    T& add(Args&&... args)
    {
        items_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return *items_.back();
    }

    T& operator()(int index) { return *items_.at(static_cast<std::size_t>(index)); }
    const T& operator()(int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace toolkit
