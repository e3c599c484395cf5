// What the follow-up screen's script sees of the program: a module of its own, which the page
// loads only when the follow-up is taken, so that the test's own module stays as small as it
// was. It shows no dialog, so it needs no Asyncify either.

#include <emscripten/bind.h>

#include "ui/web/FollowUpPage.h"
#include "ui/web/PlateResult.h"

namespace web {

// The follow-up is made by followUp(seed, plateReadings, answers, pictureSize), which gives
// null for a stored one that does not fit.
EMSCRIPTEN_BINDINGS(quenvoria_follow_up) {
    emscripten::class_<FollowUpPage>("FollowUpPage")
        .function("finished", &FollowUpPage::Finished)
        .function("trial", &FollowUpPage::Trial)
        .function("partAt", &FollowUpPage::PartAt)
        .function("answer", &FollowUpPage::Answer)
        .function("finding", &FollowUpPage::Finding)
        .function("answers", &FollowUpPage::Answers);
    emscripten::function("followUp", &FollowUpForPage);
    emscripten::function("followUpTexts", &FollowUpTextsForPage);
    // The report and a result opened from its link recompute the plates' result here too, so
    // that the test's own module, which comes before the first plate, carries nothing of them.
    emscripten::function("plateResult", &PlateResultForPage);
}

}  // namespace web
