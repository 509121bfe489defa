/*
 * Keeps a list of named values with one selected, and shows its name in a text. Each way of
 * selecting ends in `Refresh`, which alone writes the index and the text, so the index it leaves
 * is in the list or 0. The overloads of `SetSelectedOption` are told apart by type: a `bool`
 * steps, an `int` picks an index and a `T` picks a value.
 */
#pragma once

#include "interface/widgets/NuvLocalizedText.h"
#include "platform/text/StyledText.h"

template <class T>
struct NuvOption {
    std::string nameValue; ///< A term or a literal text.
    T value;
};

/// Steps through named values, round and round, and shows the selected one's name. `T` has `==` and `ToString`.
template <class T>
class NuvOptionBox {
public:
    using Options = std::vector<NuvOption<T>>;

    Ref<StyledText> textOptions; ///< Optional.

    void SetupOptionBox(Options newOptions, int selected) {
        options = std::move(newOptions);
        Refresh(selected);
    }

    void SetupOptionBox(Options newOptions, const T& startingValue) {
        // The old index is the fallback if the new list lacks the starting value.
        SetupOptionBox(std::move(newOptions), _selectedOptionIndex);
        SetSelectedOption(startingValue);
    }

    /// An index outside the list selects the first entry.
    void Refresh(int selected) {
        // An empty list gives 0 as well, and `GetSelectedOption` then throws from `at`.
        _selectedOptionIndex = selected >= 0 && selected < Count() ? selected : 0;
        if (textOptions && !options.empty())
            NuvLocalizedText::GetLocComponent(*textOptions).SetNewText(options[_selectedOptionIndex].nameValue);
    }

    const T& GetSelectedOption() const { return options.at(_selectedOptionIndex).value; }
    const Options& GetOptions() const { return options; }

    void SetSelectedOption(bool increment) { SetSelectedOption(_selectedOptionIndex + (increment ? 1 : -1)); }
    // With 3 options, forward from 2 asks for 3, which `Refresh` turns into 0, and back from 0
    // asks for -1, which becomes 2 here.
    void SetSelectedOption(int selected) { Refresh(selected < 0 ? Count() - 1 : selected); }

    void SetSelectedOption(const T& option) {
        if (const std::optional<int> index = IndexOf(option))
            Refresh(*index);
        else
            Log::Warning("Could not find option {}", option.ToString());
    }

    std::optional<int> IndexOf(const T& option) const {
        for (int index = 0; index < Count(); ++index)
            if (options[index].value == option)
                return index;
        return std::nullopt;
    }

private:
    int Count() const { return static_cast<int>(options.size()); }

    Options options;
    int _selectedOptionIndex = 0;
};
