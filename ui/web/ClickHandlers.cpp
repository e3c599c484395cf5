#include "ClickHandlers.h"

namespace {

struct Binding {
    const char* Control;
    const char* Handler;
};

constexpr Binding Bindings[] = {{"RadioButton1", "RadioButton1Click"},
                                {"RadioButton2", "RadioButton2Click"},
                                {"RadioButton3", "RadioButton3Click"},
                                {"Button_NextQ", "Button_NextQClick"},
                                {"Button_RQ", "Button_RQClick"},
                                {"Button_result", "Button_resultClick"},
                                {"Button_LoadPic", "Button_LoadPicClick"},
                                {"Button1", "Button1Click"},
                                {"Button2", "Button2Click"},
                                {"Button3", "Button3Click"}};

}  // namespace

const char* ClickHandlerOf(std::string_view control) {
    for (const Binding& binding : Bindings) {
        if (control == binding.Control) return binding.Handler;
    }
    return "";
}
