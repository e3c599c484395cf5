#include "ui/web/Plates.h"

#include <stdexcept>

#include "core/BuiltInBank.h"
#include "form/PlateResources.h"
#include "generated/WebSite.h"

namespace web {

const std::vector<std::string>& ListItems(form::Content content) {
    switch (content) {
        case form::Content::QuestionLines:
            return core::BuiltInQuestionLines();
        case form::Content::AnswerLines:
            return core::BuiltInAnswerLines();
        default:
            throw std::invalid_argument("The control holds no list");
    }
}

std::string PlateAddress(int plateNumber) {
    return std::string(WebSite::PlateFolder) + form::PlateResourceName(plateNumber) +
           WebSite::PlateExtension;
}

}  // namespace web
