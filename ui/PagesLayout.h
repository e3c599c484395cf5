#pragma once

#include "MainWindowControls.h"

// The four pages of PageControl1, each filling in its part of `controls`.
void BuildTestPage(QTabWidget& pages, MainWindowControls& controls);
void BuildMobilePage(QTabWidget& pages, MainWindowControls& controls);
void BuildExplanationPage(QTabWidget& pages, MainWindowControls& controls);
void BuildAboutPage(QTabWidget& pages, MainWindowControls& controls);
