#pragma once
// The installer's log "Uninstall.txt": a first line that marks it as
// Stampora's, then the full path of every installed file, in deletion order.

#include <QString>
#include <QStringList>

namespace stampora::uninstall {

inline constexpr char LogFileName[] = "Uninstall.txt";
inline constexpr char LogFirstLine[] = "Stampora Uninstall";

class UninstallLog {
 public:
  enum class State { Read, Unreadable, Foreign };

  // Reads the log as UTF-8; a line's trailing carriage return is not part of
  // it. The first line must be the marker itself, not blank; blank lines
  // after it are dropped.
  static UninstallLog Read(const QString& path);

  State Status() const { return LogState; }
  // Every line, the first one included: its indices are the progress positions.
  const QStringList& Lines() const { return LogLines; }

 private:
  UninstallLog(State state, QStringList lines) : LogState(state), LogLines(std::move(lines)) {}

  State LogState;
  QStringList LogLines;
};

}  // namespace stampora::uninstall
