// Finding and applying the visual style by name among the style sheets the program carries.
#include "app/VisualStyle.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/QtTranslation.h"
#include "form/Desktop.h"
#include "form/ErrorGuard.h"
#include "resources/ResourcePaths.h"
#include "tests/support/RecordingDesktop.h"
#include "ui/qt/SystemDesktop.h"

namespace app {

namespace {

using test_support::RecordingDesktop;

const QString LunaText = QStringLiteral("QPushButton { color: #003C74; }");

void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// A folder of style sheets like the program's own: the wanted one and two near misses.
class StyleFolder : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        WriteFile(folder.filePath("luna.qss"), LunaText);
        WriteFile(folder.filePath("lunar.qss"), QStringLiteral("/* lunar */"));
        WriteFile(folder.filePath("classic.qss"), QStringLiteral("/* classic */"));
    }
    QTemporaryDir folder;
};

class StyleNameCase : public StyleFolder, public testing::WithParamInterface<const char*> {};

TEST_P(StyleNameCase, FindsTheSheetWhateverTheCase) {
    EXPECT_EQ(FindStyleSheet(QString::fromUtf8(GetParam()), folder.path()), LunaText);
}

INSTANTIATE_TEST_SUITE_P(Names, StyleNameCase, testing::Values("Luna", "luna", "LUNA", "lUnA"));

TEST_F(StyleFolder, FindsNothingForAnotherNameOrAMissingFolder) {
    EXPECT_EQ(FindStyleSheet(QStringLiteral("Lun"), folder.path()), std::nullopt);
    EXPECT_EQ(FindStyleSheet(QStringLiteral("Aqua"), folder.path()), std::nullopt);
    EXPECT_EQ(FindStyleSheet(QStringLiteral("luna.qss"), folder.path()), std::nullopt);
    EXPECT_EQ(FindStyleSheet(QStringLiteral("Luna"), folder.filePath("missing")), std::nullopt);
}

TEST_F(StyleFolder, AStyleThatIsThereButCannotBeReadIsAnError) {
    const QString brokenLink = folder.filePath("broken.qss");
    ASSERT_EQ(
        symlink(folder.filePath("gone.qss").toUtf8().constData(), brokenLink.toUtf8().constData()),
        0);
    EXPECT_THROW(FindStyleSheet(QStringLiteral("Broken"), folder.path()), std::runtime_error);
}

class StyleActivation : public StyleFolder {
  protected:
    void SetUp() override {
        StyleFolder::SetUp();
        qApp->setStyleSheet(SystemLook);
    }
    void TearDown() override { qApp->setStyleSheet(QString()); }

    bool Activate(const char* name) {
        return ActivateVisualStyle(*qApp, QString::fromUtf8(name), folder.path(), desktop);
    }

    const QString SystemLook = QStringLiteral("/* system look */");
    RecordingDesktop desktop;
};

TEST_F(StyleActivation, AppliesAFoundStyleSilently) {
    EXPECT_TRUE(Activate("LUNA"));
    EXPECT_EQ(qApp->styleSheet(), LunaText);
    EXPECT_TRUE(desktop.startupErrors.empty());
}

TEST_F(StyleActivation, ReportsAMissingStyleOnceAndKeepsTheSystemLook) {
    EXPECT_FALSE(Activate("Aero"));
    EXPECT_EQ(desktop.startupErrors, std::vector<std::string>{"Style 'Aero' not found"});
    EXPECT_TRUE(desktop.errors.empty());
    EXPECT_EQ(qApp->styleSheet(), SystemLook);
}

// What the error box looked like, read while it is open, before it is closed from a timer.
struct SeenBox {
    bool found = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString closeText;
};

// The entry installs Qt's Chinese texts before the style is looked up, so the box's button
// reads "关闭" like the rest of the program. The box is the Qt desktop's start-up error box,
// which a missing style raises.
TEST(StyleErrorBox, IsCaptionedErrorWithTheCriticalIconAndOnlyAChineseClose) {
    QTranslator qtTexts;
    ASSERT_TRUE(InstallQtChineseTranslation(qtTexts));
    SeenBox seen;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            const QAbstractButton* close = box->button(QMessageBox::Close);
            seen = {true,        box->windowTitle(),     box->text(),
                    box->icon(), box->standardButtons(), close ? close->text() : QString()};
            box->done(0);
        }
    });
    closer.start();
    qt::SystemDesktop().ShowStartupError(form::StyleNotFoundMessage("Luna"));
    closer.stop();

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.caption, QStringLiteral("Error"));
    EXPECT_EQ(seen.text, QStringLiteral("Style 'Luna' not found"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Close));
    EXPECT_EQ(seen.closeText, QStringLiteral("关闭"));
}

// Qt only warns about a style sheet it cannot parse; collect those warnings.
QStringList styleWarnings;

void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) styleWarnings.append(message);
}

TEST(CarriedStyles, LunaIsCarriedAndParsesCleanly) {
    const auto sheet =
        FindStyleSheet(QStringLiteral("Luna"), QString::fromUtf8(ResourcePaths::StyleRoot));
    ASSERT_TRUE(sheet.has_value());
    EXPECT_TRUE(sheet->contains(QStringLiteral("QPushButton")));

    styleWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarning);
    qApp->setStyleSheet(*sheet);
    // Polishing and painting a widget of each kind the window uses makes Qt parse every rule.
    QWidget window;
    auto* tabs = new QTabWidget(&window);
    auto* page = new QGroupBox(QStringLiteral("示例"), tabs);
    tabs->addTab(page, QStringLiteral("Quenvoria"));
    new QRadioButton(QStringLiteral("22"), page);
    new QPushButton(QStringLiteral("按钮"), &window);
    new QStatusBar(&window);
    window.grab();
    qInstallMessageHandler(previous);
    qApp->setStyleSheet(QString());

    EXPECT_TRUE(styleWarnings.isEmpty()) << styleWarnings.join('\n').toStdString();
}

}  // namespace

}  // namespace app
