#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>

// A visual style as the program carries it: the colours the window paints with, by name.
// The text form has one colour a line, "Name=#RRGGBB"; lines starting with ";" and empty
// lines are skipped.
class StylePalette {
  public:
    // Throws std::runtime_error naming the line when a line is neither a colour nor skipped.
    static StylePalette Parse(std::string_view text);

    // The colour called `name`, or `fallback` when the style does not set it.
    COLORREF Colour(const std::string& name, COLORREF fallback) const;
    bool Has(const std::string& name) const { return colours_.count(name) != 0; }

  private:
    std::map<std::string, COLORREF> colours_;
};

// The style the program wears; null when it runs in the system's own look.
const StylePalette* ActiveStyle();
void SetActiveStyle(const StylePalette* style);
