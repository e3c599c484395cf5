#include "Entry.h"

#include <QApplication>
#include <QString>

#include "ResourcePaths.h"
#include "SingleInstanceGuard.h"
#include "StartupNames.h"
#include "Unit1.h"
#include "VisualStyle.h"

int RunEntry(int& argc, char** argv, const MainWindowProbe& probe) {
    // Before anything of Qt exists, so a second copy creates nothing, prints nothing and
    // leaves the running copy alone. A claim that cannot be made ends the program the same way.
    if (ClaimSingleInstance(SingleInstanceName) != InstanceClaim::First) return 0;

    QApplication app(argc, argv);
    ActivateVisualStyle(app, QString::fromUtf8(VisualStyleName),
                        QString::fromUtf8(ResourcePaths::StyleRoot), ShowStyleErrorBox);
    // The application name, not the display name: Qt would append a display name to the
    // main window's caption, which must read exactly as the window sets it.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));

    TForm1 form;
    form.setObjectName(QStringLiteral("Form1"));
    form.show();
    if (probe) probe(form);
    QApplication::exec();
    return 0;
}
