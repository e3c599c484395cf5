#pragma once

#include <QImage>
#include <QWidget>

// Shows one plate at its natural size, centred in the box and cut at the box's edges.
class PlateBox : public QWidget {
    Q_OBJECT
  public:
    explicit PlateBox(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    // Top-left corner of the picture relative to the box.
    QPoint PictureOffset() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};
