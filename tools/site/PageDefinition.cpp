// Writes what the online test page shows before its program has run, in each language, as one
// JSON file that the site's generator (tools/site/lay-site.js) lays the pages out from:
// page_definition <output-file> <tables-folder> <tag>..., the tables being <tag>.json.
// The page's controls with their names, captions and accessible names, the explanation and the
// first plate thus come from the program's definition and the language's table, written into
// the HTML at build time, so that the first paint needs no WebAssembly; so does the page's
// notice that the program cannot start. The site's own pages take from here what they share
// with the program: the online test's caption and the number of plates.
//
// Every text is written as it is: the generator escapes it for the place it goes.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlateSizes.h"
#include "form/FormDefinition.h"
#include "form/ShownContent.h"
#include "generated/BuildInfo.h"
#include "ui/web/Plates.h"
#include "ui/web/TextKeys.h"
#include "ui/web/TextTable.h"
#include "ui/web/ViewingGuidance.h"

namespace tools::site {

namespace {

using web::JsonString;

// A JSON object written member by member; each value is JSON already.
class JsonObject {
  public:
    JsonObject& Add(std::string_view name, const std::string& json) {
        members_.push_back(JsonString(name) + ": " + json);
        return *this;
    }
    JsonObject& AddText(std::string_view name, std::string_view text) {
        return Add(name, JsonString(text));
    }
    std::string Json() const {
        std::string out = "{";
        for (std::size_t i = 0; i < members_.size(); ++i) {
            out += (i == 0 ? "" : ", ") + members_[i];
        }
        return out + "}";
    }

  private:
    std::vector<std::string> members_;
};

std::string JsonArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i == 0 ? "" : ", ") + items[i];
    return out + "]";
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \r\n");
    return std::string(text.substr(first, last - first + 1));
}

// A control's caption and accessible name in the words of `texts`.
std::string CaptionOf(const form::Control& control, const web::TextTable& texts) {
    return *control.Caption == '\0' ? std::string()
                                    : web::TextOf(texts, web::CaptionKey(control.Name));
}

std::string AccessibleNameOf(const form::Control& control, const web::TextTable& texts) {
    return *control.AccessibleName == '\0'
               ? std::string()
               : web::TextOf(texts, web::AccessibleNameKey(control.Name));
}

// The explanation's paragraphs (separated by an empty line, "\r\r").
std::vector<std::string> ExplanationParagraphs(const web::TextTable& texts) {
    const std::string text = web::TextOf(texts, web::ExplanationKey);
    std::vector<std::string> paragraphs;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto end = rest.find("\r\r");
        std::string paragraph = Trimmed(rest.substr(0, end));
        if (!paragraph.empty()) paragraphs.push_back(JsonString(paragraph));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    }
    return paragraphs;
}

// The buttons the page places by their purpose, which the definition does not say: the one
// that takes the answer stands with the options and is held back with them while a plate
// loads; the one that starts again is offered once more beside a finding that asks for it;
// the one that opens the online test lends its caption to the site's links to it.
constexpr std::string_view NextButton = "Button_NextQ";
constexpr std::string_view RestartButton = "Button_RQ";
constexpr std::string_view OnlineTestButton = "Button3";

// A control as the page names it: its name (for the script and its captions), its caption and
// its accessible name, and whether the window starts it enabled.
std::string ControlJson(const form::Control& control, const web::TextTable& texts) {
    return JsonObject()
        .AddText("name", control.Name)
        .AddText("caption", CaptionOf(control, texts))
        .AddText("accessibleName", AccessibleNameOf(control, texts))
        .Add("enabled", control.Enabled ? "true" : "false")
        .Json();
}

// The one control of the definition that `matches`; the page has a place for it alone.
template <typename Predicate>
const form::Control& OnlyControl(Predicate matches) {
    const auto controls = form::Controls();
    if (std::count_if(controls.begin(), controls.end(), matches) != 1) {
        throw std::logic_error("The page's place fits no one control of the window");
    }
    return *std::find_if(controls.begin(), controls.end(), matches);
}

const form::Control& ShowingOnly(form::Content content) {
    return OnlyControl(
        [content](const form::Control& control) { return control.Shows == content; });
}

// The page of the page control that holds `control`.
const form::Control& PageOf(const form::Control& control) {
    const form::Control* holder = &control;
    while (holder->Kind != form::ControlKind::Page) holder = &form::ControlNamed(holder->Parent);
    return *holder;
}

// The answer options, in the definition's order.
std::vector<std::string> Options(const web::TextTable& texts) {
    std::vector<std::string> options;
    for (const form::Control& control : form::Controls()) {
        if (control.Kind == form::ControlKind::RadioButton) {
            options.push_back(ControlJson(control, texts));
        }
    }
    return options;
}

// The buttons below the test, after the options: the visible buttons of the plate's group but
// the one that stands with the options, in the window's tab order.
std::vector<std::string> FinishButtons(const form::Control& plateBox, const web::TextTable& texts) {
    std::vector<const form::Control*> buttons;
    for (const form::Control* control : form::ChildrenOf(plateBox.Parent)) {
        if (control->Kind == form::ControlKind::PushButton && control->Visible &&
            control->Name != NextButton) {
            buttons.push_back(control);
        }
    }
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto* a, const auto* b) { return a->TabPosition < b->TabPosition; });
    std::vector<std::string> json;
    for (const form::Control* button : buttons) json.push_back(ControlJson(*button, texts));
    return json;
}

// One language's page.
std::string LanguageJson(const web::TextTable& texts) {
    const auto text = [&texts](std::string_view key) { return web::TextOf(texts, key); };
    const form::Control& plateBox =
        OnlyControl([](const form::Control& c) { return c.Kind == form::ControlKind::PlateBox; });
    const form::Control& qrCode = ShowingOnly(form::Content::QrCodePicture);
    const web::ViewingGuidance guidance = web::ViewingGuidanceOf(texts);
    std::vector<std::string> guidanceDetails;
    for (const std::string& paragraph : guidance.details) {
        guidanceDetails.push_back(JsonString(paragraph));
    }
    const JsonObject places =
        JsonObject()
            .Add("testPage", ControlJson(PageOf(plateBox), texts))
            .Add("plateBox", ControlJson(plateBox, texts))
            .Add("restartButton", ControlJson(form::ControlNamed(RestartButton), texts))
            .Add("explanationPage",
                 ControlJson(PageOf(ShowingOnly(form::Content::Explanation)), texts))
            .Add("aboutPage", ControlJson(PageOf(ShowingOnly(form::Content::SiteHostName)), texts))
            .Add("mobilePage", ControlJson(PageOf(qrCode), texts))
            .Add("qrCode", ControlJson(qrCode, texts))
            .Add("qrCodeGroup", ControlJson(form::ControlNamed(qrCode.Parent), texts))
            .Add("onlineTestButton", ControlJson(form::ControlNamed(OnlineTestButton), texts))
            .Add("nextButton", ControlJson(form::ControlNamed(NextButton), texts));
    return JsonObject()
        .Add("places", places.Json())
        .Add("options", JsonArray(Options(texts)))
        .Add("finishButtons", JsonArray(FinishButtons(plateBox, texts)))
        .Add("explanation", JsonArray(ExplanationParagraphs(texts)))
        .AddText("moduleFailed", text(web::ModuleFailedKey))
        .AddText("plateFailed", text(web::PlateFailedKey))
        .AddText("retry", text(web::RetryKey))
        .AddText("messageOk", text(web::MessageOkKey))
        .AddText("guidanceRequest", guidance.request)
        .AddText("guidanceDetailsLabel", guidance.detailsLabel)
        .Add("guidanceDetails", JsonArray(guidanceDetails))
        .AddText("windowCaption",
                 form::WindowCaption(BuildInfo::ApplicationTitle, BuildInfo::VersionText))
        .AddText("siteHostName", form::ContentShown(form::Content::SiteHostName).Text)
        .AddText("firstPlateDescription",
                 form::PlateAccessibleDescription(1, text(web::PlateDescriptionKey)))
        .Json();
}

// Every language's page, with what they share: the first plate and the number of plates.
std::string DefinitionJson(const std::string& tablesFolder, const std::vector<std::string>& tags) {
    JsonObject languages;
    for (const std::string& tag : tags) {
        languages.Add(tag, LanguageJson(web::ReadTextTable(tablesFolder + "/" + tag + ".json")));
    }
    const core::PlateSize firstSize = core::PlateSizeOf(1);
    const JsonObject firstPlate = JsonObject()
                                      .AddText("address", web::PlateAddress(1))
                                      .Add("width", std::to_string(firstSize.width))
                                      .Add("height", std::to_string(firstSize.height));
    return JsonObject()
               .Add("plateCount", std::to_string(core::PlateCount))
               .Add("firstPlate", firstPlate.Json())
               .Add("languages", languages.Json())
               .Json() +
           "\n";
}

}  // namespace

}  // namespace tools::site

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: page_definition <output-file> <tables-folder> <tag>...\n";
        return 2;
    }
    std::string json;
    try {
        json =
            tools::site::DefinitionJson(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "page_definition: " << error.what() << "\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << json;
    out.close();
    if (!out) {
        std::cerr << "page_definition: could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
