#include "WrappedLabel.h"

#include <QFontMetrics>
#include <QLabel>

void FitLabelToWrappedText(QLabel& label, int wrapWidth) {
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRect text = QFontMetrics(label.font())
                           .boundingRect(QRect(0, 0, wrapWidth, 100000), flags, label.text());
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setWordWrap(true);
    label.setGeometry(label.x(), label.y(), text.width(), text.height());
}
