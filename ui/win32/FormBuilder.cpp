/*
 * Turns the window's definition into native child windows and keeps them findable by name and by
 * command id. BuildMainWindowControls hands the controls one by one to a Builder, which creates
 * each window inside its parent, gives it its font and contents and then registers its name. A
 * parent is looked up among the names registered so far, so it has to stand before its children in
 * the definition. Finish runs last, once the tabs and controls it arranges exist. Command ids are
 * positions in the same definition, so they hold only while form::Controls() keeps its order.
 */
#include "ui/win32/FormBuilder.h"

#include <commctrl.h>

#include <stdexcept>

#include "form/ShownContent.h"
#include "ui/win32/PageControl.h"
#include "ui/win32/Win32Utilities.h"
#include "ui/win32/WindowKeyboard.h"

namespace win32 {

namespace {

using form::Content;
using form::Control;
using form::ControlKind;

constexpr int FirstControlId = 1000;

RECT RectOf(const form::Bounds& bounds) {
    return {bounds.Left, bounds.Top, bounds.Left + bounds.Width, bounds.Top + bounds.Height};
}

RECT ClientOf(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client;
}

// Where a control goes in its parent: a group box fills its page, the status bar lies along
// the bottom edge at its own height, the rest at their bounds.
RECT PlaceOf(const Control& control, HWND parent) {
    const RECT client = ClientOf(parent);
    switch (control.Docking) {
        case form::Dock::Fill:
            return client;
        // Measured up from the bottom edge: a client height of 400 and a defined height of 20 put
        // the top at 380. The defined left, top and width are not used.
        case form::Dock::Bottom:
            return {0, client.bottom - control.Place.Height, client.right, client.bottom};
        case form::Dock::Top:
            return {0, control.Place.Top, client.right, control.Place.Top + control.Place.Height};
        case form::Dock::None:
            break;
    }
    return RectOf(control.Place);
}

struct NativeStyle {
    DWORD Style;
    DWORD ExtendedStyle;
};

// The kind's styles, besides the visibility, the enabled state and the tab stop.
NativeStyle NativeStyleOf(const Control& control, bool firstOptionOfItsGroup) {
    // Every control but the options ends the group of options before it, so the arrow keys
    // move among the options alone.
    switch (control.Kind) {
        case ControlKind::PushButton:
            return {BS_PUSHBUTTON | WS_GROUP, 0};
        // WS_GROUP opens a group that runs to the next control with WS_GROUP. Of three options in
        // one parent the first carries it and the other two join, so checking one unchecks the
        // others.
        case ControlKind::RadioButton:
            return {BS_AUTORADIOBUTTON | (firstOptionOfItsGroup ? WS_GROUP : 0u), 0};
        case ControlKind::Edit:
            return {ES_LEFT | ES_AUTOHSCROLL | WS_GROUP, WS_EX_CLIENTEDGE};
        // The box fills its own background once it is a container; WS_CLIPCHILDREN keeps that fill
        // off the controls inside.
        case ControlKind::GroupBox:
            return {BS_GROUPBOX | WS_GROUP | WS_CLIPCHILDREN, 0};
        case ControlKind::Label:
            return {SS_LEFT | SS_NOPREFIX | WS_GROUP, 0};
        // Without LBS_SORT the lines stay in the order they are added, and LBS_NOINTEGRALHEIGHT
        // keeps the defined height instead of shrinking the box to whole rows.
        case ControlKind::ListBox:
            return {LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_GROUP, WS_EX_CLIENTEDGE};
        case ControlKind::PageControl:
            return {TCS_BUTTONS | WS_GROUP | WS_CLIPSIBLINGS, 0};
        case ControlKind::StatusBar:
            // No SBARS_SIZEGRIP: the window cannot be resized. The bar takes the height the
            // definition gives it rather than one of its own.
            return {CCS_NORESIZE | CCS_NOPARENTALIGN, 0};
        case ControlKind::Picture:
        case ControlKind::PlateBox:
        case ControlKind::Page:
            break;
    }
    return {0, 0};
}

class Builder {
  public:
    Builder(HWND window, const WindowFonts& fonts) : fonts_(fonts) {
        controls_.Windows[form::WindowName] = window;
    }

    void Build(const Control& control) {
        const HWND parent = controls_.Named(control.Parent);
        const HWND made = Create(control, parent);
        if (made == nullptr) {
            throw std::runtime_error(std::string("Cannot create control ") + control.Name);
        }
        // WM_SETFONT does not hand the font over: the control keeps using the handle, so the fonts
        // have to outlive the windows. Without a font the message is left out and the control
        // keeps its default.
        if (const HFONT font = fonts_.For(control.Font)) {
            SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
        if (*control.AccessibleDescription != '\0') {
            SetAccessibleDescription(made, control.AccessibleDescription);
        }
        // Comes after the font, so that the row height set for a list box is not replaced by one
        // derived from the font.
        FillIn(control, made);
        controls_.Windows[control.Name] = made;
    }

    // Can be called once only, since it moves the controls out. The tab row is measured here
    // because its height is settled once the tabs and their font are in place.
    MainWindowControls Finish() {
        LimitToTabRow(controls_.Named("PageControl1"));
        ArrangeTabOrder(controls_);
        return std::move(controls_);
    }

  private:
    HWND Create(const Control& control, HWND parent) {
        const int id = ControlId(control.Name);
        switch (control.Kind) {
            case ControlKind::Picture:
            case ControlKind::PlateBox:
                return CreatePicture(control, parent, id);
            case ControlKind::Page:
                return CreatePageOf(control, parent, id);
            default:
                break;
        }
        // Looking up an unseen parent adds it with false, so the first option in each parent
        // counts as the first.
        const bool firstOption = control.Kind == ControlKind::RadioButton && !optionSeen_[parent];
        if (control.Kind == ControlKind::RadioButton) optionSeen_[parent] = true;
        const NativeStyle native = NativeStyleOf(control, firstOption);
        const RECT place = PlaceOf(control, parent);
        const DWORD state = (control.Visible ? WS_VISIBLE : 0u) |
                            (control.Enabled ? 0u : static_cast<DWORD>(WS_DISABLED)) |
                            (control.TabPosition != form::NoTabStop ? WS_TABSTOP : 0u);
        // A control without a caption gets its accessible name as window text. For edits and
        // labels FillIn then replaces this text with their content.
        const std::wstring caption =
            Widen(*control.Caption != '\0' ? control.Caption : control.AccessibleName);
        // For a child window the menu argument carries the command id, which its WM_COMMAND
        // messages bring back for ControlWithId.
        return CreateWindowExW(native.ExtendedStyle, WindowClassOf(control.Kind), caption.c_str(),
                               WS_CHILD | native.Style | state, place.left, place.top,
                               place.right - place.left, place.bottom - place.top, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               InstanceOf(parent), nullptr);
    }

    HWND CreatePicture(const Control& control, HWND parent, int id) {
        const bool plate = control.Kind == ControlKind::PlateBox;
        auto box = std::make_unique<PictureBox>(
            parent, RectOf(control.Place), id,
            plate ? PicturePlacement::Centred : PicturePlacement::TopLeft);
        const HWND made = box->Handle();
        // What a screen reader calls the picture.
        SetTextOf(made, control.AccessibleName);
        controls_.Pictures[control.Name] = std::move(box);
        return made;
    }

    HWND CreatePageOf(const Control& control, HWND tabs, int id) {
        // The tab goes in first, since the page area starts below the row of tabs. The tab control
        // is the page's parent in the definition only; the window is created in the tab control's
        // own parent.
        AddPageTab(tabs, control.Caption);
        const HWND page = CreatePage(GetParent(tabs), PageArea(tabs), id);
        // The first page is on show when the window opens.
        if (controls_.Pages.empty()) ShowWindow(page, SW_SHOWNA);
        // Added after the check above, so Pages is empty for the first page alone. Its order is
        // that of the tabs, which ShowSelectedPage relies on.
        controls_.Pages.push_back(page);
        return page;
    }

    // Contents that come from the program rather than from the definition's caption.
    static void FillIn(const Control& control, HWND made) {
        switch (control.Kind) {
            case ControlKind::GroupBox:
                MakeGroupBoxAContainer(made);
                break;
            case ControlKind::StatusBar: {
                // The parts are given by their right edges; -1 runs the second part to the end of
                // the bar.
                int rightEdges[] = {form::ProgressPanelWidth, -1};
                SendMessageW(made, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(rightEdges));
                break;
            }
            case ControlKind::Edit:
                SetWindowTextW(made, Widen(form::ContentShown(control.Shows).Text).c_str());
                break;
            case ControlKind::Label:
                // Its carriage returns break lines as they stand.
                SetWindowTextW(made, Widen(form::ContentShown(control.Shows).Text).c_str());
                FitLabelToWrappedText(made, control.Place.Width);
                break;
            case ControlKind::ListBox:
                SendMessageW(made, LB_SETITEMHEIGHT, 0, form::ListItemHeight);
                for (const std::string& line : form::ContentShown(control.Shows).Lines) {
                    // The list box copies the string, so the temporary may go when the call
                    // returns.
                    SendMessageW(made, LB_ADDSTRING, 0,
                                 reinterpret_cast<LPARAM>(Widen(line).c_str()));
                }
                break;
            default:
                break;
        }
    }

    const WindowFonts& fonts_;
    MainWindowControls controls_;
    std::map<HWND, bool> optionSeen_;
};

}  // namespace

const wchar_t* WindowClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox:
            return L"BUTTON";
        case ControlKind::Edit:
            return L"EDIT";
        case ControlKind::Label:
            return L"STATIC";
        case ControlKind::ListBox:
            return L"LISTBOX";
        case ControlKind::PageControl:
            return WC_TABCONTROLW;
        case ControlKind::StatusBar:
            return STATUSCLASSNAMEW;
        case ControlKind::Picture:
        case ControlKind::PlateBox:
            return PictureClassName;
        case ControlKind::Page:
            return PageClassName;
    }
    return L"STATIC";
}

HWND MainWindowControls::Named(std::string_view name) const {
    const auto found = Windows.find(name);
    if (found == Windows.end()) {
        throw std::out_of_range("The window has no control " + std::string(name));
    }
    return found->second;
}

MainWindowControls BuildMainWindowControls(HWND window, const WindowFonts& fonts) {
    Builder builder(window, fonts);
    for (const Control& control : form::Controls()) builder.Build(control);
    return builder.Finish();
}

PictureBox& MainWindowControls::Picture(std::string_view name) const {
    const auto found = Pictures.find(name);
    if (found == Pictures.end()) {
        throw std::out_of_range("The window has no picture " + std::string(name));
    }
    return *found->second;
}

// Chooses the boxes by what they show. If loading throws, the boxes already filled keep their
// pictures and the later ones are not reached.
void ShowDefinedPictures(MainWindowControls& controls) {
    for (const Control& control : form::Controls()) {
        if (control.Shows == Content::BannerPicture) {
            controls.Picture(control.Name)
                .SetPicture(LoadPictureResource(BannerResourceName, PictureFormat::Gif));
        } else if (control.Shows == Content::QrCodePicture) {
            controls.Picture(control.Name)
                .SetPicture(LoadPictureResource(QrCodeResourceName, PictureFormat::Png));
        }
    }
}

// The inverse of ControlWithId: the first control has id 1000, the third 1002. Inserting a control
// into the definition shifts the ids of those after it.
int ControlId(std::string_view name) {
    const auto all = form::Controls();
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (name == all[index].Name) return FirstControlId + static_cast<int>(index);
    }
    throw std::out_of_range("The window has no control " + std::string(name));
}

const form::Control* ControlWithId(int id) {
    const auto all = form::Controls();
    const int index = id - FirstControlId;
    // Ids below 1000 give a negative index, as IDCANCEL (2) gives -998, and are refused before the
    // cast to an unsigned index.
    if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<std::size_t>(index)];
}

}  // namespace win32
