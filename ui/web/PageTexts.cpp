// Writes what the online test page shows before its program has run, in each language, as a
// CMake script that the site's layout step includes:
// page_texts <output-file> <tables-folder> <tag>..., the tables being <tag>.json. The script
// sets the variables of the language named by PageLanguage. The page's controls with their
// names, captions and accessible names, the explanation and the first plate thus come from the
// program's definition and the language's table, written into the HTML at build time, so that
// the first paint needs no WebAssembly; so does the page's notice that the program cannot
// start. The site's own pages take from here what they share with the program: the online
// test's caption and the number of plates.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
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

namespace web {

namespace {

std::string HtmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \r\n");
    return std::string(text.substr(first, last - first + 1));
}

// A control's caption and accessible name in the words of `texts`.
std::string CaptionOf(const form::Control& control, const TextTable& texts) {
    return *control.Caption == '\0' ? std::string() : TextOf(texts, CaptionKey(control.Name));
}

std::string AccessibleNameOf(const form::Control& control, const TextTable& texts) {
    return *control.AccessibleName == '\0' ? std::string()
                                           : TextOf(texts, AccessibleNameKey(control.Name));
}

// The explanation's paragraphs (separated by an empty line, "\r\r") as <p> elements.
std::string ExplanationHtml(const TextTable& texts) {
    const std::string text = TextOf(texts, ExplanationKey);
    std::string html;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto end = rest.find("\r\r");
        const std::string paragraph = Trimmed(rest.substr(0, end));
        if (!paragraph.empty()) html += "<p>" + HtmlEscaped(paragraph) + "</p>";
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    }
    return html;
}

// The guidance's details as <p> elements.
std::string GuidanceDetailsHtml(const ViewingGuidance& guidance) {
    std::string html;
    for (const std::string& paragraph : guidance.details) {
        html += "<p>" + HtmlEscaped(paragraph) + "</p>";
    }
    return html;
}

// The answer options, in the definition's order, each a radio button with its caption.
std::string OptionsHtml(const TextTable& texts) {
    std::string html;
    for (const form::Control& control : form::Controls()) {
        if (control.Kind != form::ControlKind::RadioButton) continue;
        const std::string name = HtmlEscaped(control.Name);
        html += "<label><input type=\"radio\" name=\"option\" data-control=\"" + name +
                "\"><span data-caption=\"" + name + "\">" + HtmlEscaped(CaptionOf(control, texts)) +
                "</span></label>";
    }
    return html;
}

// The buttons the page places by their purpose, which the definition does not say: the one
// that takes the answer stands with the options and is held back with them while a plate
// loads; the one that starts again is offered once more beside a finding that asks for it;
// the one that opens the online test lends its caption to the site's links to it.
constexpr std::string_view NextButton = "Button_NextQ";
constexpr std::string_view RestartButton = "Button_RQ";
constexpr std::string_view OnlineTestButton = "Button3";

// A push button of the window as the page's button: named for the script (data-control) and
// for its captions (data-caption), and disabled where the window starts it so.
std::string ButtonHtml(const form::Control& button, std::string_view className,
                       const TextTable& texts) {
    const std::string name = HtmlEscaped(button.Name);
    std::string html = "<button type=\"button\"";
    if (!className.empty()) html += " class=\"" + std::string(className) + "\"";
    html += " data-control=\"" + name + "\" data-caption=\"" + name + "\"";
    if (!button.Enabled) html += " disabled";
    return html + ">" + HtmlEscaped(CaptionOf(button, texts)) + "</button>";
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

// The buttons below the test, after the options: the visible buttons of the plate's group but
// the one that stands with the options, in the window's tab order.
std::string FinishButtonsHtml(const form::Control& plateBox, const TextTable& texts) {
    std::vector<const form::Control*> buttons;
    for (const form::Control* control : form::ChildrenOf(plateBox.Parent)) {
        if (control->Kind == form::ControlKind::PushButton && control->Visible &&
            control->Name != NextButton) {
            buttons.push_back(control);
        }
    }
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto* a, const auto* b) { return a->TabPosition < b->TabPosition; });
    std::string html;
    for (const form::Control* button : buttons) html += ButtonHtml(*button, "", texts);
    return html;
}

// One CMake variable, its value as a bracket argument so that nothing in it needs escaping.
void WriteVariable(std::ostream& out, std::string_view name, std::string_view value) {
    if (value.find("]==]") != std::string_view::npos) {
        throw std::invalid_argument("A page text holds the bracket that ends it");
    }
    out << "set(" << name << " [==[" << value << "]==])\n";
}

// A control the page shows in a place of its own, as <place> (its name), <place>Caption and
// <place>AccessibleName.
void WritePlace(std::ostream& out, std::string_view place, const form::Control& control,
                const TextTable& texts) {
    const std::string name(place);
    WriteVariable(out, name, HtmlEscaped(control.Name));
    WriteVariable(out, name + "Caption", HtmlEscaped(CaptionOf(control, texts)));
    WriteVariable(out, name + "AccessibleName", HtmlEscaped(AccessibleNameOf(control, texts)));
}

}  // namespace

}  // namespace web

namespace web {

namespace {

// The variables of one language's page.
void WriteLanguage(std::ostream& out, const TextTable& texts) {
    const auto text = [&texts](std::string_view key) { return TextOf(texts, key); };
    const form::Control& plateBox =
        OnlyControl([](const form::Control& c) { return c.Kind == form::ControlKind::PlateBox; });
    const form::Control& qrCode = ShowingOnly(form::Content::QrCodePicture);
    WritePlace(out, "TestPage", PageOf(plateBox), texts);
    WritePlace(out, "PlateBox", plateBox, texts);
    WritePlace(out, "RestartButton", form::ControlNamed(RestartButton), texts);
    WritePlace(out, "ExplanationPage", PageOf(ShowingOnly(form::Content::Explanation)), texts);
    WritePlace(out, "AboutPage", PageOf(ShowingOnly(form::Content::SiteHostName)), texts);
    WritePlace(out, "MobilePage", PageOf(qrCode), texts);
    WritePlace(out, "QrCode", qrCode, texts);
    WritePlace(out, "QrCodeGroup", form::ControlNamed(qrCode.Parent), texts);
    WritePlace(out, "OnlineTestButton", form::ControlNamed(OnlineTestButton), texts);
    WriteVariable(out, "NextButtonHtml", ButtonHtml(form::ControlNamed(NextButton), "next", texts));
    WriteVariable(out, "FinishButtonsHtml", FinishButtonsHtml(plateBox, texts));
    WriteVariable(out, "ExplanationHtml", ExplanationHtml(texts));
    WriteVariable(out, "OptionsHtml", OptionsHtml(texts));
    WriteVariable(out, "ModuleFailedText", HtmlEscaped(text(ModuleFailedKey)));
    WriteVariable(out, "PlateFailedText", HtmlEscaped(text(PlateFailedKey)));
    WriteVariable(out, "RetryCaption", HtmlEscaped(text(RetryKey)));
    WriteVariable(out, "MessageOkCaption", HtmlEscaped(text(MessageOkKey)));
    const ViewingGuidance guidance = ViewingGuidanceOf(texts);
    WriteVariable(out, "GuidanceRequest", HtmlEscaped(guidance.request));
    WriteVariable(out, "GuidanceDetailsLabel", HtmlEscaped(guidance.detailsLabel));
    WriteVariable(out, "GuidanceDetailsHtml", GuidanceDetailsHtml(guidance));
    WriteVariable(
        out, "WindowCaptionText",
        HtmlEscaped(form::WindowCaption(BuildInfo::ApplicationTitle, BuildInfo::VersionText)));
    WriteVariable(out, "SiteHostNameText",
                  HtmlEscaped(form::ContentShown(form::Content::SiteHostName).Text));
    const core::PlateSize firstSize = core::PlateSizeOf(1);
    WriteVariable(out, "FirstPlate", HtmlEscaped(PlateAddress(1)));
    WriteVariable(out, "FirstPlateWidth", std::to_string(firstSize.width));
    WriteVariable(out, "FirstPlateHeight", std::to_string(firstSize.height));
    WriteVariable(out, "FirstPlateDescription",
                  HtmlEscaped(form::PlateAccessibleDescription(1, text(PlateDescriptionKey))));
    WriteVariable(out, "PlateCount", std::to_string(core::PlateCount));
}

}  // namespace

}  // namespace web

int main(int argc, char** argv) {
    using namespace web;
    if (argc < 4) {
        std::cerr << "usage: page_texts <output-file> <tables-folder> <tag>...\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "# Written by page_texts from the program's definition and the text tables; "
           "HTML-escaped.\n";
    try {
        for (int i = 3; i < argc; ++i) {
            const TextTable table = ReadTextTable(std::string(argv[2]) + "/" + argv[i] + ".json");
            out << "if(PageLanguage STREQUAL \"" << argv[i] << "\")\n";
            WriteLanguage(out, table);
            out << "endif()\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "page_texts: " << error.what() << "\n";
        return 1;
    }
    out.close();
    if (!out) {
        std::cerr << "page_texts: could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
