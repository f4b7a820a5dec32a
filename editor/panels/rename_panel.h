#pragma once
// The rename tool's panel (Panel_rename): a name pattern with "*" for the
// original name and "#" for a counter, numeric or in letters, its beginning
// point and step, a case rule, and the old and new name of every photo of
// the list, shown from the list itself at every change.

#include <QAbstractTableModel>

#include "editor/editor_pictures.h"
#include "editor/panels/rename_rules.h"
#include "editor/tool_panel.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace stampora {

// The preview's rows: each photo's name and its new name, worked out when a
// row is shown, so that a change costs the same over ten photos or 100,000.
class RenamePreview : public QAbstractTableModel {
 public:
  RenamePreview(const PhotoList& photos, const RenameSettings& settings, QObject* parent);

  // The list or the settings changed: every row again.
  void Rebuild();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const PhotoList& Photos;
  const RenameSettings& Settings;
};

class RenamePanel : public ToolPanel {
 public:
  RenamePanel(EditorModel& model, const EditorPictures& pictures, QWidget& window);

  void RefreshWidgets() override;
  // Without a rename layer the tool starts from Reset; it draws nothing, so
  // it does not render.
  void Activated() override;
  void EditorOpened() override;

  QRadioButton* RadioButton2;  // "Numeric auto counter."
  QRadioButton* RadioButton9;  // "Alpha auto counter."
  QLineEdit* LabeledEdit1;     // the beginning point
  QToolButton* UpDown5Up;
  QToolButton* UpDown5Down;
  QSpinBox* LabeledEdit5;  // the step
  QLineEdit* Edit1;        // the name pattern
  QLineEdit* Edit2;        // the extension pattern, hidden
  QComboBox* ComboBox3;    // the case rule
  QTableView* ListView1;
  RenamePreview* Preview;
  TVekImage* reset_button2;
  TVekImage* ok_button5;

 private:
  void BuildCounterFields();
  void StyleChosen();
  void StartTyped(const QString& text);
  void StartStepped(int step);
  void TakeStart(const CounterStartEntry& entry);
  void Reset();
  void Ok();

  // One setting changed: the preview again, and the selected rename layer
  // takes the settings.
  void Changed();
  void StoreInCurrentLayer();
  bool Quiet() const;

  bool Refreshing = false;
};

}  // namespace stampora
