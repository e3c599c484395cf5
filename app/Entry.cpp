#include "app/Entry.h"

#include <QApplication>
#include <QString>
#include <QTranslator>

#include "app/AccessibilityBus.h"
#include "app/QtCommandLine.h"
#include "app/QtTranslation.h"
#include "app/SingleInstanceGuard.h"
#include "app/VisualStyle.h"
#include "generated/BuildInfo.h"
#include "resources/ResourcePaths.h"
#include "ui/qt/Unit1.h"

namespace app {

int RunEntry(int& argc, char** argv, form::Desktop& desktop, const MainWindowProbe& probe) {
    // Before anything of Qt exists, so a second copy creates nothing, prints nothing and
    // leaves the running copy alone. Only a copy already running ends the program: where no
    // lock can be placed, a second copy is less harm than no program at all.
    if (ClaimSingleInstance(BuildInfo::SingleInstanceName) == InstanceClaim::AlreadyRunning)
        return 0;

    QtCommandLine qtCommandLine(argc, argv);
    QApplication app(qtCommandLine.Count(), qtCommandLine.Arguments());
    ReachAccessibilityWithoutStartingABus();
    // Before the first box can appear: the style error box below already needs it.
    QTranslator qtTexts;
    InstallQtChineseTranslation(qtTexts);
    ActivateVisualStyle(app, QString::fromUtf8(BuildInfo::VisualStyleName),
                        QString::fromUtf8(ResourcePaths::StyleRoot), desktop);
    // The application name, not the display name: Qt would append a display name to the
    // main window's caption, which must read exactly as the window sets it.
    QApplication::setApplicationName(QString::fromUtf8(BuildInfo::ApplicationTitle));
    // Ties the window to its launcher, so a desktop shell shows them as one.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(BuildInfo::DesktopId));

    TForm1 form(desktop);
    form.show();
    if (probe) probe(form);
    QApplication::exec();
    return 0;
}

}  // namespace app
