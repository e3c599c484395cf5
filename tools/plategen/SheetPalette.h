#pragma once

#include <QImage>

// The picture mapped onto a palette of `count` colours chosen by median cut, as an 8-bit
// indexed image: a contact sheet of dot plates compresses several times smaller that way and
// still shows every figure.
QImage ReduceColours(const QImage& picture, int count);
