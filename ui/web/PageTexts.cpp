// Writes what the online test page shows before its program has run, as a CMake script that
// the site's layout step includes: page_texts <output-file>. The page's captions, accessible
// names, the explanation and the first plate thus come from the program's definition, written
// into the HTML at build time, so that the first paint needs no WebAssembly; so are the page's
// notices of what keeps it from working, which must show without the WebAssembly.

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "BuildInfo.h"
#include "FormDefinition.h"
#include "PageNotices.h"
#include "PlateSizes.h"
#include "Plates.h"
#include "ViewingGuidance.h"
#include "WebAddresses.h"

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

// The explanation's paragraphs (separated by an empty line, "\r\r") as <p> elements.
std::string ExplanationHtml() {
    const std::string& text = form::ColourBlindnessExplanation();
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
std::string GuidanceDetailsHtml() {
    std::string html;
    for (const std::string& paragraph : core::ViewingGuidanceText().details) {
        html += "<p>" + HtmlEscaped(paragraph) + "</p>";
    }
    return html;
}

// The answer options, in the definition's order, each a radio button with its caption.
std::string OptionsHtml() {
    std::string html;
    for (const form::Control& control : form::Controls()) {
        if (control.Kind != form::ControlKind::RadioButton) continue;
        const std::string name = HtmlEscaped(control.Name);
        html += "<label><input type=\"radio\" name=\"option\" data-control=\"" + name +
                "\"><span data-caption=\"" + name + "\">" + HtmlEscaped(control.Caption) +
                "</span></label>";
    }
    return html;
}

// One CMake variable, its value as a bracket argument so that nothing in it needs escaping.
void WriteVariable(std::ostream& out, std::string_view name, std::string_view value) {
    if (value.find("]==]") != std::string_view::npos) {
        throw std::invalid_argument("A page text holds the bracket that ends it");
    }
    out << "set(" << name << " [==[" << value << "]==])\n";
}

}  // namespace

}  // namespace web

int main(int argc, char** argv) {
    using namespace web;
    if (argc != 2) {
        std::cerr << "usage: page_texts <output-file>\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "# Written by page_texts from the program's definition; HTML-escaped.\n";
    for (const form::Control& control : form::Controls()) {
        const std::string name(control.Name);
        WriteVariable(out, "Caption_" + name, HtmlEscaped(control.Caption));
        WriteVariable(out, "AccessibleName_" + name, HtmlEscaped(control.AccessibleName));
    }
    WriteVariable(out, "ExplanationHtml", ExplanationHtml());
    WriteVariable(out, "OptionsHtml", OptionsHtml());
    WriteVariable(out, "ModuleFailedText", HtmlEscaped(web::ModuleFailedText));
    WriteVariable(out, "StorageUnavailableText", HtmlEscaped(web::StorageUnavailableText));
    WriteVariable(out, "PlateFailedText", HtmlEscaped(web::PlateFailedText));
    WriteVariable(out, "RetryCaption", HtmlEscaped(web::RetryCaption));
    WriteVariable(out, "MessageOkCaption", HtmlEscaped(web::MessageOkCaption));
    WriteVariable(out, "GuidanceRequest", HtmlEscaped(core::ViewingGuidanceText().request));
    WriteVariable(out, "GuidanceDetailsLabel",
                  HtmlEscaped(core::ViewingGuidanceText().detailsLabel));
    WriteVariable(out, "GuidanceDetailsHtml", GuidanceDetailsHtml());
    WriteVariable(
        out, "WindowCaptionText",
        HtmlEscaped(form::WindowCaption(BuildInfo::ApplicationTitle, BuildInfo::VersionText)));
    WriteVariable(out, "SiteHostNameText",
                  HtmlEscaped(form::SiteHostName(BuildInfo::SiteBaseAddress)));
    const core::PlateSize firstSize = core::PlateSizeOf(1);
    WriteVariable(out, "FirstPlate", HtmlEscaped(PlateAddress(1)));
    WriteVariable(out, "FirstPlateWidth", std::to_string(firstSize.width));
    WriteVariable(out, "FirstPlateHeight", std::to_string(firstSize.height));
    WriteVariable(out, "FirstPlateDescription", HtmlEscaped(form::PlateAccessibleDescription(1)));
    out.close();
    if (!out) {
        std::cerr << "page_texts: could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
