// A small Windows console program linked from the core and the Windows single-instance guard,
// so their Windows builds are compiled and linked together. It checks a few basics when run.
#include "BankLines.h"
#include "BuiltInBank.h"
#include "SingleInstanceGuard.h"
#include "TestFlow.h"
#include "TestWindow.h"
#include "Unit_3464_Function.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Remembers what the test flow asks of the window.
class ProbeWindow : public TestWindow {
  public:
    void SetOptionCaptions(const Options& captions) override { captions_ = captions; }
    // Options are counted from 1 while captions_ is indexed from 0, so k = 1 reads entry 0.
    std::string OptionCaption(int k) const override { return captions_.at(k - 1); }
    void UnselectOptions() override {}
    void EnableOptions(bool) override {}
    void EnableNext(bool enabled) override { nextEnabled = enabled; }
    void EnableResultAndRestart(bool) override {}
    void ShowPlate(int plateNumber) override { shownPlate = plateNumber; }
    void SetProgressText(const std::string&) override {}
    void SetCountText(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    void RunResultReport() override {}

    int shownPlate = 0;
    bool nextEnabled = false;

  private:
    Options captions_;
};

// Failed checks are counted instead of ending the run, so one run reports all of them before main
// turns the count into an exit code.
int failures = 0;

void Check(bool condition, const char* what) {
    if (condition) return;
    std::printf("failed: %s\n", what);
    ++failures;
}

}  // namespace

int main() {
    // The 6 appears twice on purpose of the check: a split that dropped duplicates or reordered
    // pieces would fail.
    Check(SplitToList("6 7 8 6", " ") == std::vector<std::string>{"6", "7", "8", "6"},
          "question line splits into its four pieces");

    // The bank and the window are declared before the flow built from them, so they are also
    // destroyed after it.
    const VectorBankLines bank(BuiltInQuestionLines(), BuiltInAnswerLines());
    ProbeWindow window;
    TestFlow flow(bank, window);
    flow.StartTest();
    // Plates count from 1 and question indexes from 0, so plate 1 pairs with index 0 here and
    // plate 2 with index 1 below.
    Check(window.shownPlate == 1 && flow.QuestionIndex() == 0, "test starts on plate 1");
    flow.ChooseOption(2);
    Check(window.nextEnabled, "choosing an option enables Next");
    flow.AdvanceQuestion();
    Check(window.shownPlate == 2 && flow.QuestionIndex() == 1, "Next moves on to plate 2");

    // Both claims use the same name within this one process, so their order matters: the second
    // can report AlreadyRunning only while the first still holds the name.
    Check(ClaimSingleInstance("QuenvoriaCrossBuildProbe") == InstanceClaim::First,
          "first claim succeeds");
    Check(ClaimSingleInstance("QuenvoriaCrossBuildProbe") == InstanceClaim::AlreadyRunning,
          "second claim sees the first");
    return failures == 0 ? 0 : 1;
}
