#pragma once

#include <string_view>

// The handler a control's click runs (for an option: its becoming selected); "" for none.
const char* ClickHandlerOf(std::string_view control);
