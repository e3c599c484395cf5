#include "WrappedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace {

constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// Fits its label once, on the label's first show event, then removes itself.
class FitOnFirstShow : public QObject {
  public:
    FitOnFirstShow(QLabel& label, int wrapWidth) : QObject(&label), wrapWidth_(wrapWidth) {
        label.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* label = static_cast<QLabel*>(watched);
            label->removeEventFilter(this);
            FitLabelToWrappedText(*label, wrapWidth_);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    int wrapWidth_;
};

}  // namespace

void FitLabelToWrappedText(QLabel& label, int wrapWidth) {
    const int flags = kTopLeft | Qt::TextWordWrap;
    const QRect text = QFontMetrics(label.font())
                           .boundingRect(QRect(0, 0, wrapWidth, 100000), flags, label.text());
    label.setAlignment(kTopLeft);
    label.setWordWrap(true);
    label.setGeometry(label.x(), label.y(), text.width(), text.height());
}

void FitLabelToWrappedTextWhenShown(QLabel& label, int wrapWidth) {
    label.setAlignment(kTopLeft);
    label.setWordWrap(true);
    new FitOnFirstShow(label, wrapWidth);
}
