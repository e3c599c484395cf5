#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace qt {

// The pixel size every plate of the program has, by plate number 1 to 36.
QSize ExpectedPlateSize(int plateNumber);

// A picture whose every pixel differs from its neighbours, so a drawn part can be located.
QImage PatternPicture(QSize size);

// A folder of stand-in plates, stored the way the program stores its own: JPEG files under
// upper-case names, each of the real plate's size.
class FixturePlates {
  public:
    FixturePlates();
    // Root to hand to the plate loader, ending with "/".
    QString Root() const;
    // Replaces plate n with bytes that are no picture.
    void Damage(int plateNumber) const;

  private:
    QTemporaryDir dir_;
};

}  // namespace qt
