// The program's own entry, played through once by a driver that clicks like a user: every
// question answered, the verdict read, the report asked for again, the test restarted, the
// window closed. Message boxes are answered with Enter as they come. The test on a private
// X server runs it under the sanitizers; the exit code counts what did not hold.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <iostream>
#include <vector>

#include "app/Entry.h"
#include "ui/qt/SystemDesktop.h"

namespace {

using namespace std::chrono_literals;

constexpr auto StuckAfter = 240s;

int failures = 0;

void Check(bool holds, const QString& what) {
    if (holds) return;
    ++failures;
    std::cerr << "play-through: " << what.toStdString() << '\n';
}

template <typename Control>
Control* Find(QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    Check(control != nullptr, QStringLiteral("no control ") + QString::fromLatin1(name));
    return control;
}

// Answers each message box with Enter once it is up, and keeps what it said.
class BoxAnswerer : public QObject {
  public:
    BoxAnswerer() {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::AnswerOpenBox);
        timer_.start(20ms);
    }
    const QStringList& Texts() const { return texts_; }

  private:
    void AnswerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        texts_.append(box->text());
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        Check(ok != nullptr && ok->text() == QStringLiteral("确定"),
              QStringLiteral("the box's button is not 确定"));
        QTest::keyClick(box, Qt::Key_Return);
    }

    QTimer timer_;
    QStringList texts_;
};

// Clicks through a list of steps, one per tick, waiting while a modal box is up.
class Player : public QObject {
  public:
    // Lives as a child of the window, so it goes with it.
    explicit Player(QWidget& window) : QObject(&window), window_(window) {
        BuildSteps();
        connect(&timer_, &QTimer::timeout, this, &Player::NextStep);
        timer_.start(15ms);
        // A play that got stuck ends the program rather than the test's patience.
        QTimer::singleShot(StuckAfter, this, [] {
            Check(false, QStringLiteral("the play-through got stuck"));
            QApplication::exit(1);
        });
    }

  private:
    void Click(QAbstractButton* button) {
        if (button == nullptr) return;
        Check(button->isEnabled(), button->objectName() + QStringLiteral(" is disabled"));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void BuildSteps() {
        const char* const options[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
        for (int question = 0; question < 36; ++question) {
            const char* option = options[question % 3];
            steps_.push_back([this, option] { Click(Find<QRadioButton>(window_, option)); });
            steps_.push_back([this] { Click(Find<QPushButton>(window_, "Button_NextQ")); });
        }
        steps_.push_back([this] { CheckFinished(); });
        steps_.push_back([this] { Click(Find<QPushButton>(window_, "Button_result")); });
        steps_.push_back([this] { Click(Find<QPushButton>(window_, "Button_RQ")); });
        steps_.push_back([this] { CheckRestarted(); });
        steps_.push_back([this] { window_.close(); });
    }

    void CheckFinished() {
        const QStringList& texts = answerer_.Texts();
        Check(!texts.isEmpty() && texts.first() == QStringLiteral("答题完毕."),
              QStringLiteral("the last answer did not end the test"));
        Check(texts.size() >= 2, QStringLiteral("no result report after the last answer"));
        reportBoxes_ = texts.size() - 1;
    }

    void CheckRestarted() {
        Check(answerer_.Texts().size() == 1 + 2 * reportBoxes_,
              QStringLiteral("the result button did not show the report again"));
        auto* next = Find<QPushButton>(window_, "Button_NextQ");
        auto* restart = Find<QPushButton>(window_, "Button_RQ");
        auto* first = Find<QRadioButton>(window_, "RadioButton1");
        Check(next && !next->isEnabled(), QStringLiteral("Next enabled after the restart"));
        Check(restart && !restart->isEnabled(), QStringLiteral("Restart enabled after it ran"));
        Check(first && first->isEnabled() && !first->isChecked(),
              QStringLiteral("options not ready after the restart"));
    }

    void NextStep() {
        if (QApplication::activeModalWidget() != nullptr) return;
        if (step_ >= steps_.size()) return;
        steps_[step_++]();
    }

    QWidget& window_;
    BoxAnswerer answerer_;
    std::vector<std::function<void()>> steps_;
    std::size_t step_ = 0;
    qsizetype reportBoxes_ = 0;
    QTimer timer_;
};

// What Qt's -reverse would have changed, had the program handed it on; the caption and the
// place are checked from outside, as the X server sees them.
void CheckNotMirrored() {
    Check(QApplication::layoutDirection() == Qt::LeftToRight,
          QStringLiteral("-reverse mirrored the window"));
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own desktop: the player answers its real boxes.
    qt::SystemDesktop desktop;
    app::RunEntry(argc, argv, desktop, [](QWidget& window) {
        CheckNotMirrored();
        new Player(window);
    });
    return failures == 0 ? 0 : 1;
}
