// An indexed array of check boxes or option buttons under one name, all created in one parent.
// An element is created at any free index from 0 up; its Click, GotFocus and LostFocus raise the
// array's events with the element's index. The array must not outlive its parent.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/check_box.h"
#include "toolkit/option_button.h"

namespace toolkit {

template <class Button>
class ControlArray {
    static_assert(std::is_same_v<Button, CheckBox> || std::is_same_v<Button, OptionButton>);

public:
    ControlArray(Control& parent, std::string name) : parent_(parent), name_(std::move(name)) {}
    // With the elements at these indices created at once, in this order (the order of the
    // parent's child walk).
    ControlArray(Control& parent, std::string name, std::initializer_list<int> indices)
        : ControlArray(parent, std::move(name)) {
        for (const int index : indices) {
            Load(index);
        }
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const std::string& Name() const { return name_; }

    // Creates the element at index; a negative or taken index is refused with
    // std::invalid_argument.
    Button& Load(int index) {
        if (index < 0 || elements_.contains(index)) {
            throw std::invalid_argument(name_ + "(" + std::to_string(index) +
                                        ") cannot be created");
        }
        auto& element = *elements_.emplace(index, std::make_unique<Button>(parent_)).first->second;
        element.Click.Connect([this, index] { Click(index); });
        element.GotFocus.Connect([this, index] { GotFocus(index); });
        element.LostFocus.Connect([this, index] { LostFocus(index); });
        return element;
    }

    // The element at index; std::out_of_range when there is none.
    Button& operator[](int index) const {
        const auto element = elements_.find(index);
        if (element == elements_.end()) {
            throw std::out_of_range(name_ + "(" + std::to_string(index) + ") does not exist");
        }
        return *element->second;
    }

    bool Contains(int index) const { return elements_.contains(index); }
    int Count() const { return static_cast<int>(elements_.size()); }
    // The indices in use, ascending.
    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const auto& [index, element] : elements_) {
            indices.push_back(index);
        }
        return indices;
    }
    // The index of an element, -1 for a control outside the array.
    int IndexOf(const Control& control) const {
        for (const auto& [index, element] : elements_) {
            if (element.get() == &control) {
                return index;
            }
        }
        return -1;
    }

    Event<int> Click;
    Event<int> GotFocus;
    Event<int> LostFocus;

private:
    Control& parent_;
    std::string name_;
    std::map<int, std::unique_ptr<Button>> elements_;
};

}  // namespace toolkit
