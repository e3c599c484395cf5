/*
 * Implements a fixture that shows a fresh main window for each test and offers steps a person
 * would take, from a single click to answering the whole test. SetUp creates and shows the form
 * and TearDown destroys it, each draining the message queue because no loop runs in between.
 * Answer, FinishTest and the option queries build on Click and Find, which address controls by
 * name. What the program would have shown or opened gathers in the recorder until ClearRecords
 * empties it.
 */
#include "WindowFixture.h"

#include <commctrl.h>

#include "Win32Utilities.h"

using namespace win32;

// Handles what is waiting and returns as soon as the queue is empty.
void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // A closed main window posts the end of the loop; the tests run on.
        if (message.message == WM_QUIT) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Paints first and copies afterwards, as the window's device context holds only what has been
// drawn.
Bitmap CaptureClientArea(HWND window) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
    RECT client;
    GetClientRect(window, &client);
    Bitmap shot(client.right, client.bottom);
    HDC windowDc = GetDC(window);
    HDC shotDc = CreateCompatibleDC(windowDc);
    const HGDIOBJ previous = SelectObject(shotDc, shot.Handle());
    BitBlt(shotDc, 0, 0, client.right, client.bottom, windowDc, 0, 0, SRCCOPY);
    SelectObject(shotDc, previous);
    DeleteDC(shotDc);
    ReleaseDC(window, windowDc);
    // Completes batched drawing before the caller reads the pixels.
    GdiFlush();
    return shot;
}

RECT PlaceInParent(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    // Maps both corners of the rectangle from screen to parent coordinates in one call.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void WindowFixture::SetUp() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES |
                                                        ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    // Must come before the form is made, which needs these control classes.
    InitCommonControlsEx(&controls);
    form = std::make_unique<TForm1>(GetModuleHandleW(nullptr));
    form->Show();
    PumpMessages();
}

void WindowFixture::TearDown() {
    form.reset();
    // Takes leftovers of the closing out of the queue before the next test opens its window.
    PumpMessages();
}

// Sent messages also reach hidden or disabled controls, so both states are checked first. A failed
// check ends this function but not the test that called it.
void WindowFixture::Click(const char* name) const {
    const HWND control = Find(name);
    ASSERT_TRUE(IsWindowVisible(control)) << name << " is not on show";
    ASSERT_TRUE(IsWindowEnabled(control)) << name << " is disabled";
    SendMessageW(control, BM_CLICK, 0, 0);
    PumpMessages();
}

// Options are numbered from 1 to 3. Choosing one and moving on are two separate clicks.
void WindowFixture::Answer(int k) const {
    Click(("RadioButton" + std::to_string(k)).c_str());
    Click("Button_NextQ");
}

void WindowFixture::FinishTest() const {
    // Picks the first option each time, whether right or wrong, for all 36 questions.
    for (int question = 0; question < 36; ++question) Answer(1);
}

// Finds the right option by text: the answer list's entry for the current question is compared
// with the three option captions.
int WindowFixture::RightOption() const {
    const int index = form->Flow().QuestionIndex();
    const HWND answers = Find("ListBox_R");
    // The length excludes the closing null that LB_GETTEXT writes, so one character is added here
    // and dropped again below: a text of 5 needs a buffer of 6.
    std::wstring answerLine(SendMessageW(answers, LB_GETTEXTLEN, index, 0) + 1, L'\0');
    SendMessageW(answers, LB_GETTEXT, index, reinterpret_cast<LPARAM>(answerLine.data()));
    answerLine.resize(answerLine.size() - 1);
    // Keeps what follows the first space, so "12 ABC" gives "ABC". Without a space, find returns
    // npos, adding 1 wraps to 0, and the whole line is used.
    const std::wstring answer = answerLine.substr(answerLine.find(L' ') + 1);
    for (int k = 1; k <= 3; ++k) {
        if (Widen(OptionText(k)) == answer) return k;
    }
    // Records the failure without stopping, then returns a usable option number. Questions are
    // counted from 1 in the message.
    ADD_FAILURE() << "no option holds the answer of question " << index + 1;
    return 1;
}

std::string WindowFixture::OptionText(int k) const {
    return TextOf(Find(("RadioButton" + std::to_string(k)).c_str()));
}

bool WindowFixture::OptionEnabled(int k) const {
    return IsEnabled(("RadioButton" + std::to_string(k)).c_str());
}

bool WindowFixture::IsChecked(const char* name) const {
    return SendMessageW(Find(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool WindowFixture::AnyOptionSelected() const {
    return IsChecked("RadioButton1") || IsChecked("RadioButton2") || IsChecked("RadioButton3");
}

std::string WindowFixture::PanelText(int panel) const {
    return win32::PanelText(Find("StatusBar1"), panel);
}

void WindowFixture::ClickTab(int index) const {
    const HWND tabs = Find("PageControl1");
    RECT tab;
    SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab));
    // The middle of the tab in the control's client coordinates, as mouse messages expect.
    const LPARAM middle = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(tabs, WM_LBUTTONUP, 0, middle);
    PumpMessages();
}

// Lets a test check only what is recorded from here on.
void WindowFixture::ClearRecords() {
    recorder.messages.clear();
    recorder.errors.clear();
    recorder.addresses.clear();
}
