#pragma once

// The names the entry starts the program with.

// The application's title: the caption of every modal message box. It names no window; the
// main window sets its own caption.
inline constexpr const char* ApplicationTitle = "Quenvoria";

// The name of the object that lets only one copy of the program run at a time.
inline constexpr const char* SingleInstanceName = "Drelmocast";

// The visual style the program wears, looked up by name among the styles it carries.
inline constexpr const char* VisualStyleName = "Luna";
