#pragma once

#include <windows.h>

#include <array>
#include <string>

// The three options of the test page: auto radio buttons that form one group. The test counts
// an option as chosen when it becomes selected; a click on the selected option, or the
// notification the system sends when an unselected option merely takes the focus, is none.
class OptionButtons {
  public:
    explicit OptionButtons(const std::array<HWND, 3>& buttons) : buttons_(buttons) {}

    // Option k, 1 to 3; ListIndexError for any other k.
    HWND Button(int k) const;
    std::string Caption(int k) const;
    void SetCaption(int k, const std::string& caption);
    void Enable(bool enabled);
    bool AnySelected() const;

    // Clears the selection without it counting as a choice. With none selected, every option
    // is a tab stop again (a selected auto radio button takes the group's only tab stop).
    void UnselectAll();

    // Called when option k reports a click: whether it has just become the selected option.
    bool BecameSelected(int k);

  private:
    std::array<HWND, 3> buttons_;
    int selected_ = 0;  // the option last counted as chosen, 0 for none
};
