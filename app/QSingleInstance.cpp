#include "app/QSingleInstance.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <unistd.h>

namespace {

const char kMagic[4] = {'J', 'X', 'O', 'P'};
const int kHeaderSize = 8;
const char kAccepted = 'K';
// A request is a list of paths: far below this; anything larger is not ours.
const quint32 kMaxRequest = 16 * 1024 * 1024;
// A client that has not sent its whole request by then is dropped.
const int kClientTimeoutMs = 10000;

} // namespace

QSingleInstance::QSingleInstance(QObject* parent)
    : QObject(parent)
{
}

QSingleInstance::~QSingleInstance()
{
    if (m_server)
        m_server->close();
}

QString QSingleInstance::serverName()
{
    // The runtime folder belongs to the user alone (Qt makes one with mode
    // 0700 when the session has none), so no other user can answer for us.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/runtime-%1").arg(::getuid());
    return folder + QStringLiteral("/" JX_APP_ID);
}

QByteArray QSingleInstance::encode(const QStringList& paths)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << paths;
    }
    QByteArray bytes(kMagic, 4);
    const quint32 size = qToBigEndian(quint32(payload.size()));
    bytes.append(reinterpret_cast<const char*>(&size), 4);
    return bytes + payload;
}

QSingleInstance::Outcome QSingleInstance::start(const QStringList& paths, const QString& name, int timeoutMs)
{
    // Held only while deciding; QLockFile takes over a lock whose process
    // has died.
    const QString lockName = name + QStringLiteral(".lock");
    QLockFile lock(lockName);
    if (!lock.tryLock(timeoutMs))
        qWarning("QSingleInstance: %s stays locked, going on without it", qPrintable(lockName));
    QString error;
    const Outcome outcome = handOff(name, paths, timeoutMs, &error);
    if (outcome == Failed)
        qWarning("QSingleInstance: the running window did not take the request: %s", qPrintable(error));
    if (outcome == Primary && !listen(name))
        qWarning("QSingleInstance: cannot listen on %s: %s; later starts open windows of their own", qPrintable(name),
                 qPrintable(m_server->errorString()));
    return outcome;
}

QSingleInstance::Outcome QSingleInstance::handOff(const QString& name, const QStringList& paths, int timeoutMs,
                                                  QString* error)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    // No socket, or one a crashed instance left behind: nobody is running.
    if (!socket.waitForConnected(timeoutMs))
        return Primary;
    const QByteArray request = encode(paths);
    bool sent = socket.write(request) == request.size();
    while (sent && socket.bytesToWrite() > 0)
        sent = socket.waitForBytesWritten(int(deadline.remainingTime()));
    while (sent && socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    char answer = 0;
    if (sent && socket.getChar(&answer) && answer == kAccepted)
        return HandedOff;
    if (error)
        *error = sent ? QStringLiteral("no answer") : socket.errorString();
    return Failed;
}

// The list is read item by item: a count that the bytes cannot hold is
// refused before anything is reserved for it.
bool QSingleInstance::decode(const QByteArray& payload, QStringList* paths)
{
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > quint32(payload.size()) / 4)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString path;
        in >> path;
        if (in.status() != QDataStream::Ok)
            return false;
        paths->append(path);
    }
    return in.atEnd();
}

bool QSingleInstance::listen(const QString& name)
{
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &QSingleInstance::onNewConnection);
    }
    // With an access option Qt binds in a private folder and renames the
    // socket over the name, which replaces a stale one but would replace a
    // live one too: hence the lock and the hand-off tried first.
    if (m_server->listen(name))
        return true;
    // Only called when nobody answered on the name: what is there is stale.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(name);
        return m_server->listen(name);
    }
    return false;
}

bool QSingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void QSingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { dropClient(socket); });
        // A client that stalls is dropped; the timer goes with the socket.
        QTimer::singleShot(kClientTimeoutMs, socket, [this, socket] { dropClient(socket); });
        readRequest(socket);
    }
}

// Reads what has arrived without waiting: the GUI thread never blocks on a
// client, however slow or broken it is.
void QSingleInstance::readRequest(QLocalSocket* socket)
{
    auto it = m_buffers.find(socket);
    if (it == m_buffers.end())
        return;
    QByteArray& buffer = it.value();
    buffer.append(socket->readAll());
    if (buffer.size() < kHeaderSize)
        return;
    const quint32 size = qFromBigEndian<quint32>(buffer.constData() + 4);
    if (!buffer.startsWith(QByteArray(kMagic, 4)) || size > kMaxRequest) {
        dropClient(socket);
        return;
    }
    if (quint32(buffer.size() - kHeaderSize) < size)
        return;
    QStringList paths;
    if (!decode(buffer.mid(kHeaderSize, int(size)), &paths)) {
        dropClient(socket);
        return;
    }
    m_buffers.erase(it);
    // Answered before the window acts, so the other start can leave at once.
    socket->putChar(kAccepted);
    socket->disconnectFromServer();
    emit sendOpenRequest(paths);
}

void QSingleInstance::dropClient(QLocalSocket* socket)
{
    // abort() reports the disconnection at once, which comes back here.
    if (m_buffers.remove(socket) > 0)
        socket->abort();
    socket->deleteLater();
}
