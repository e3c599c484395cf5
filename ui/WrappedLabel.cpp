#include "WrappedLabel.h"

#include <QFontMetrics>
#include <QLabel>

#include "FirstShow.h"

namespace {

constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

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
    RunOnFirstShow(label, [&label, wrapWidth] { FitLabelToWrappedText(label, wrapWidth); });
}
