#pragma once
// The preview on the whole screen, black around the picture. Enter, Esc, a
// double click or a right press on the picture closes it, and the preview
// goes back to where it was.

#include <QDialog>
#include <QPointer>
#include <QRect>

namespace stampora {

class PhotoPreview;

class FullScreenView : public QDialog {
 public:
  explicit FullScreenView(PhotoPreview& preview);

  // Lends the preview to the full-screen window until it closes.
  void ShowModal();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void TakePreview();
  void ReturnPreview();
  static bool ClosesView(QEvent* event);

  PhotoPreview& Preview;
  QPointer<QWidget> Home;
  QRect HomeGeometry;
  Qt::FocusPolicy HomeFocusPolicy = Qt::NoFocus;
};

}  // namespace stampora
