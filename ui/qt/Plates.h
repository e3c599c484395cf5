#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

// Reads test plates from the program's resources. Plate n is the JPEG resource named by
// form::PlateResourceName(n); names are matched whatever their letter case.
class PlateLoader {
  public:
    // `root` is the resource folder the plates are stored in (ending with "/"), under
    // upper-case names.
    explicit PlateLoader(QString root);

    // The decoded plate. Throws ResourceNotFoundError or PictureDataError, both naming the
    // resource.
    QImage Load(int plateNumber) const;

  private:
    QString root_;
};

// Shows one plate at its natural size, centred in the box and cut at the box's edges.
class PlateView : public QWidget {
    Q_OBJECT
  public:
    explicit PlateView(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    // Top-left corner of the picture relative to the box.
    QPoint PictureOffset() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};
