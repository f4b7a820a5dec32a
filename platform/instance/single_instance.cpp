#include "platform/instance/single_instance.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <unistd.h>

namespace stampora {
namespace {

// A message is the path's length in UTF-8 bytes (4 bytes, big-endian) and
// the bytes; the answer is one byte once the path has been handled.
constexpr int LengthBytes = 4;
constexpr quint32 LongestMessage = 1 << 20;  // far beyond any path; guards against garbage
constexpr char Handled = 'K';
constexpr char ReceivedProperty[] = "stamporaReceived";

QByteArray Message(const QString& path) {
  const QByteArray bytes = path.toUtf8();
  QByteArray message(LengthBytes, '\0');
  qToBigEndian(static_cast<quint32>(bytes.size()), message.data());
  return message + bytes;
}

// Connects, retrying while the first instance may still be starting up.
bool ConnectBefore(QLocalSocket& socket, const QString& name, const QDeadlineTimer& deadline) {
  while (!deadline.hasExpired()) {
    socket.connectToServer(name);
    if (socket.waitForConnected(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000)))) return true;
    QThread::msleep(50);
  }
  return false;
}

// A start killed between creating the lock file and writing its pid into it
// leaves an empty file that QLockFile never takes as stale. A live holder
// fills it within microseconds, so an empty one this old was abandoned.
constexpr int AbandonedLockAgeMs = 5000;

void RemoveAbandonedLock(const QString& lockFile) {
  const QFileInfo info(lockFile);
  if (info.isFile() && info.size() == 0 &&
      info.lastModified().msecsTo(QDateTime::currentDateTime()) > AbandonedLockAgeMs)
    QFile::remove(lockFile);
}

int Remaining(const QDeadlineTimer& deadline) { return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)); }

}  // namespace

SingleInstance::SingleInstance(const QString& name) : Name(name), Lock(name + ".lock") {
  // The lock is held for the whole run; only a dead holder makes it stale.
  Lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultName() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath(QString("Stampora-%1").arg(getuid()));
}

bool SingleInstance::Claim() {
  // Only a lock held by a running instance sends this start away; when no
  // lock file can be made at all, this start runs on its own rather than not
  // at all.
  RemoveAbandonedLock(Name + ".lock");
  if (!Lock.tryLock(0) && Lock.error() == QLockFile::LockFailedError) return false;
  Server = std::make_unique<QLocalServer>();
  Server->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket file left by a crashed run is ours to replace once we hold the lock.
  if (Lock.isLocked()) QLocalServer::removeServer(Name);
  if (Server->listen(Name))
    QObject::connect(Server.get(), &QLocalServer::newConnection, Server.get(), [this] { Accept(); });
  return true;
}

bool SingleInstance::HandOver(const QString& path, int timeoutMs) const {
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  if (!ConnectBefore(socket, Name, deadline)) return false;
  socket.write(Message(path));
  if (!socket.waitForBytesWritten(Remaining(deadline))) return false;
  while (socket.bytesAvailable() < 1)
    if (!socket.waitForReadyRead(Remaining(deadline))) return false;
  char answer = 0;
  return socket.getChar(&answer) && answer == Handled;
}

void SingleInstance::SetPathHandler(std::function<void(const QString&)> handler) { PathHandler = std::move(handler); }

void SingleInstance::Accept() {
  while (QLocalSocket* socket = Server->nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { Receive(socket); });
    Receive(socket);
  }
}

void SingleInstance::Receive(QLocalSocket* socket) {
  QByteArray received = socket->property(ReceivedProperty).toByteArray() + socket->readAll();
  socket->setProperty(ReceivedProperty, received);
  if (received.size() < LengthBytes) return;
  const quint32 length = qFromBigEndian<quint32>(received.constData());
  if (length > LongestMessage) {
    socket->abort();
    return;
  }
  if (static_cast<quint32>(received.size()) < LengthBytes + length) return;
  socket->setProperty(ReceivedProperty, QByteArray());
  if (PathHandler) PathHandler(QString::fromUtf8(received.mid(LengthBytes, length)));
  socket->putChar(Handled);
  socket->flush();
  socket->disconnectFromServer();
}

}  // namespace stampora
