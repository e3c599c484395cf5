#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/TestFlow.h"
#include "form/Desktop.h"
#include "form/FormDefinition.h"

// What the window tests that hold for every desktop front end need of a main window: acting on
// it as a person does and reading back what it shows, in plain C++ (UTF-8 texts, pixels as
// 0xRRGGBB). Each front end's tests implement it over their toolkit; the suite
// (MainWindowSuite.h) is written once against it.
namespace window_suite {

// A picture, row by row, each pixel as 0xRRGGBB.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
    friend bool operator==(const Picture&, const Picture&) = default;
};

// The face a control's text is drawn in and its character height in pixels.
struct FontUsed {
    std::string Face;
    int Pixels;
};

struct Point {
    int X;
    int Y;
    friend bool operator==(const Point&, const Point&) = default;
};

// Plates the window is made without, to see how it bears a broken installation: plate
// `Missing` is not there, plate `Damaged` holds bytes that are no picture (0: none).
struct PlateFaults {
    int Missing = 0;
    int Damaged = 0;
};

class WindowDriver {
  public:
    virtual ~WindowDriver() = default;

    // The controller behind the window.
    virtual const core::TestFlow& Flow() const = 0;
    virtual std::string AppId() const = 0;
    virtual std::string AppTitle() const = 0;

    // Acting on the window as a person does. Click: a button or an option, which must be on
    // show and enabled; ClickTab: the tab of page `index` (0 to 3), with the mouse.
    virtual void Click(const char* name) = 0;
    virtual void ClickTab(int index) = 0;
    // Changing a control behind the person's back, as a test set-up.
    virtual void SetText(const char* name, const std::string& text) = 0;
    virtual void SetEnabled(const char* name, bool enabled) = 0;
    // Shows plate n as the window's own plate loader does; throws what the loader throws.
    virtual void LoadPlate(int plateNumber) = 0;

    // The texts a control shows: a window's caption (for the window itself, form::WindowName),
    // a button's or an option's caption, a group box's title, an edit's or a label's text.
    virtual std::string Text(const char* name) const = 0;
    virtual bool IsEnabled(const char* name) const = 0;
    virtual bool IsChecked(const char* name) const = 0;
    // Whether the control is set visible, whatever its parents are.
    virtual bool IsSetVisible(const char* name) const = 0;
    // Whether it can be seen now: it and every parent visible.
    virtual bool IsOnShow(const char* name) const = 0;
    // Whether the window has been closed, and the program's message loop told to end where the
    // toolkit leaves the loop to the program.
    virtual bool IsClosed() const = 0;
    virtual std::string PanelText(int panel) const = 0;

    virtual int PageCount() const = 0;
    virtual int CurrentPage() const = 0;
    virtual std::string PageCaption(int index) const = 0;

    virtual std::vector<std::string> Items(const char* listBox) const = 0;
    virtual int ItemHeight(const char* listBox, int index) const = 0;

    // The picture a picture box holds (Image1: the plate), at its natural size.
    virtual Picture HeldPicture(const char* name) const = 0;
    // Where the plate's top-left corner lies in the plate box.
    virtual Point PlateOffset() const = 0;
    // What the control shows on screen now, read back after it has painted.
    virtual Picture Shown(const char* name) const = 0;

    // The toolkit's class of the control, and the class it makes for a kind of control.
    virtual std::string ClassName(const char* name) const = 0;
    virtual std::string ClassOf(form::ControlKind kind) const = 0;
    // The control's parent and its place in the parent's client area. Pages are left to each
    // toolkit's own tests: where a page sits is the toolkit's own business.
    virtual std::string ParentName(const char* name) const = 0;
    virtual form::Bounds Place(const char* name) const = 0;
    virtual form::Bounds ClientArea(const char* name) const = 0;
    // The named controls `parent` holds, in creation order.
    virtual std::vector<std::string> Children(const char* parent) const = 0;
    // The control the Tab key moves the focus to from `name`.
    virtual std::string NextByTab(const char* name) = 0;
    // Whether Tab stops on every option of a group, or enters the group on one option only.
    virtual bool TabStopsOnEveryOption() const = 0;

    // The window's frame on the screen and the screen's area for windows.
    virtual form::Bounds Frame() const = 0;
    virtual form::Bounds WorkArea() const = 0;
    virtual bool IsResizable() const = 0;
    virtual bool HasMinimiseButton() const = 0;
    virtual bool HasMaximiseButton() const = 0;
    virtual bool HasSystemMenu() const = 0;

    // The font the control draws its text with (the window's own: that of its controls).
    virtual FontUsed FontOf(const char* name) const = 0;
    // The width of the control's text on one line, the height of one line, and the distance
    // from one wrapped line to the next.
    virtual int TextWidth(const char* name) const = 0;
    virtual int LineHeight(const char* name) const = 0;
    virtual int LineSpacing(const char* name) const = 0;
    // What a label shows where its text holds a carriage return.
    virtual char LabelLineBreak() const = 0;

    // What a screen reader is told of a control: its name, and what it says besides.
    virtual std::string AccessibleName(const char* name) const = 0;
    virtual std::string AccessibleDescription(const char* name) const = 0;
    // False where the system offers no way to give a control a description.
    virtual bool DescribesToScreenReaders() const = 0;

    // Helpers over the above.
    // Clicks option k (1 to 3) and Next.
    void Answer(int k);
    // Answers all 36 questions with option 1.
    void FinishTest();
    // The option (1 to 3) whose caption is the current question's right answer, by the bank.
    int RightOption() const;
    std::vector<std::string> OptionTexts() const;
    bool AllOptionsEnabled() const;
    bool AnyOptionEnabled() const;
    bool AnyOptionSelected() const;
};

// One front end's windows: its name, and how it makes a window on screen whose boxes and
// web links go to `desktop`, which outlives the window.
struct FrontEnd {
    const char* Name;
    std::unique_ptr<WindowDriver> (*Open)(const PlateFaults& faults, form::Desktop& desktop);
};

inline void PrintTo(const FrontEnd& frontEnd, std::ostream* out) {
    *out << frontEnd.Name;
}

std::string OptionName(int k);

}  // namespace window_suite

namespace form {
// Readable failures for the places the tests compare.
inline void PrintTo(const Bounds& b, std::ostream* out) {
    *out << "(" << b.Left << ", " << b.Top << ", " << b.Width << "x" << b.Height << ")";
}
}  // namespace form
