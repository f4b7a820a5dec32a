/*
 * Shows the photo preview full screen by moving the existing widget into a frameless black dialog
 * for one modal exec. Afterwards it gets back its old parent, geometry and focus policy. An event
 * filter on the preview turns closing keys and clicks into accept.
 */
#include "photolist/full_screen_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "photolist/photo_preview.h"

namespace stampora {

FullScreenView::FullScreenView(PhotoPreview& preview)
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint), Preview(preview) {
  setObjectName("FullScreenView");
  setStyleSheet("background: black;");
}

void FullScreenView::ShowModal() {
  // Falls back to the primary screen when the preview has none.
  const QScreen* screen = Preview.screen() ? Preview.screen() : QGuiApplication::primaryScreen();
  setGeometry(screen->geometry());
  TakePreview();
  exec();
  // Runs once exec returns, however the dialog was closed.
  ReturnPreview();
}

void FullScreenView::TakePreview() {
  Home = Preview.parentWidget();
  HomeGeometry = Preview.geometry();
  Preview.setParent(this);
  Preview.setGeometry(QRect(QPoint(0, 0), size()));
  HomeFocusPolicy = Preview.focusPolicy();
  Preview.setFocusPolicy(Qt::StrongFocus);
  Preview.installEventFilter(this);
  Preview.show();
}

void FullScreenView::ReturnPreview() {
  Preview.removeEventFilter(this);
  Preview.setFocusPolicy(HomeFocusPolicy);
  Preview.setParent(Home);
  Preview.setGeometry(HomeGeometry);
  Preview.unsetCursor();
  // setParent hides a widget, so it must be shown again in its old place.
  Preview.show();
}

void FullScreenView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Preview.setFocus();
}

bool FullScreenView::ClosesView(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    }
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::MouseButtonPress: return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    default: return false;
  }
}

// The preview's own double click would open another full-screen view.
bool FullScreenView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &Preview || !ClosesView(event)) return false;
  // accept ends the exec in ShowModal, and returning true keeps the event from reaching the
  // preview.
  accept();
  return true;
}

}  // namespace stampora
