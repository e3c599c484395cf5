// One step of the test in the real window: pressing Next runs AdvanceQuestion, which loads
// and decodes the next plate and sets the new options; the window is then painted at once.
// Compared with painting a bare Qt Widgets window of the same size.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <QWidget>
#include <chrono>

#include "app/VisualStyle.h"
#include "form/Desktop.h"
#include "resources/ResourcePaths.h"
#include "ui/qt/Unit1.h"

namespace bench {

namespace {

// The end of the test shows the result report; here it must not wait for a person.
class SilentDesktop : public form::Desktop {
  public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    void ShowStartupError(const std::string&) override {}
    void OpenAddress(const std::string&) override {}
};

QAbstractButton* Button(const QWidget& window, const char* name) {
    return window.findChild<QAbstractButton*>(QString::fromUtf8(name));
}

template <typename Action>
double SecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_AdvanceQuestionAndPaint(benchmark::State& state) {
    SilentDesktop silent;
    TForm1 form(silent);
    form.show();
    QApplication::processEvents();
    QAbstractButton* option = Button(form, "RadioButton1");
    QAbstractButton* next = Button(form, "Button_NextQ");
    QAbstractButton* restart = Button(form, "Button_RQ");
    if (!option || !next || !restart) {
        state.SkipWithError("the window lacks its option, Next or Restart button");
        return;
    }
    for (auto _ : state) {
        if (restart->isEnabled()) restart->click();  // the test ended: start again, untimed
        option->click();
        if (!next->isEnabled()) {
            state.SkipWithError("choosing an option did not enable Next");
            break;
        }
        state.SetIterationTime(SecondsOf([&] {
            next->click();
            form.repaint();
        }));
    }
}

void BM_RepaintQuenvoria(benchmark::State& state) {
    SilentDesktop silent;
    TForm1 form(silent);
    form.show();
    QApplication::processEvents();
    for (auto _ : state) state.SetIterationTime(SecondsOf([&] { form.repaint(); }));
}

void BM_RepaintBareWindow(benchmark::State& state) {
    QWidget window;
    window.setFixedSize(506, 520);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) state.SetIterationTime(SecondsOf([&] { window.repaint(); }));
}

BENCHMARK(BM_AdvanceQuestionAndPaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintQuenvoria)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintBareWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Painted in the program's own look, as the user sees it.
    if (const auto sheet = app::FindStyleSheet(QStringLiteral("Luna"),
                                               QString::fromUtf8(ResourcePaths::StyleRoot))) {
        app.setStyleSheet(*sheet);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
