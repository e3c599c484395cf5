#pragma once

#include <string_view>

// What the controller's tests check of its handlers against the definition; the program itself
// only runs them (FormController::Run).

namespace form {

// Whether the controller has a handler called `handler` (a name from the definition's event
// column, or WindowOnCreate); false for an empty name.
bool HasHandler(std::string_view handler);

}  // namespace form
