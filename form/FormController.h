#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "FormView.h"
#include "TestFlow.h"

namespace form {

// The window's handlers, free of any toolkit: each front end builds its window from the
// definition and runs the handler a control names when the control is clicked.
class FormController {
  public:
    explicit FormController(FormView& view);
    ~FormController();

    // Runs the named handler through the error guard; an error shows in the error box.
    void Run(std::string_view handler);
    static bool HasHandler(std::string_view handler);

    // Puts the test back to question `questionIndex` with `correctCount` right answers so far
    // and option `chosenOption` (1 to 3) selected, 0 for none. A position the bank does not
    // have, or a choice on a finished test, changes nothing and returns false.
    bool Resume(int questionIndex, int correctCount, int chosenOption);

    const TestFlow& Flow() const;
    const std::string& AppId() const { return appId_; }
    const std::string& AppTitle() const { return appTitle_; }
    int RequestedPlate() const;

  private:
    class Requests;
    class ViewBank;

    void Dispatch(std::string_view handler);

    FormView& view_;
    std::unique_ptr<ViewBank> bank_;
    std::unique_ptr<Requests> requests_;
    std::unique_ptr<TestFlow> flow_;
    std::string appId_;
    std::string appTitle_;
};

}  // namespace form
