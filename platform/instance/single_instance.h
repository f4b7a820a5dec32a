#pragma once
// One running Stampora per user. The first start holds a lock file and
// listens on a local socket; a later start finds the lock taken, hands its
// photo path to the first over the socket, waits until the first has handled
// it, and ends. The path travels whole, whatever its length.

#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace stampora {

class SingleInstance {
 public:
  // The name is the socket's full path; the lock file is that path + ".lock".
  explicit SingleInstance(const QString& name);
  ~SingleInstance();

  // "Stampora-" and the user id, in the user's private runtime folder.
  static QString DefaultName();

  // True when no other instance runs: this one then takes the lock and
  // listens for hand-overs for as long as it lives.
  bool Claim();

  // For a later start: sends the path and waits until the first instance has
  // handled it. False when no first instance answered in time.
  bool HandOver(const QString& path, int timeoutMs = 30000) const;

  // Runs on the user-interface thread for every path handed over; without a
  // handler the path is acknowledged and dropped.
  void SetPathHandler(std::function<void(const QString& path)> handler);

 private:
  void Accept();
  void Receive(QLocalSocket* socket);

  QString Name;
  QLockFile Lock;
  std::unique_ptr<QLocalServer> Server;
  std::function<void(const QString&)> PathHandler;
};

}  // namespace stampora
