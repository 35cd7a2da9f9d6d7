#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;
class QTimer;

// One running window per user. The first start listens on a local socket in
// the user's runtime folder; a later start connects, hands over its paths,
// waits for the answer and leaves. A socket left behind by a crash answers
// nobody and is replaced by the next start.
class QSingleInstance : public QObject
{
    Q_OBJECT
public:
    enum Outcome
    {
        Primary,   // no instance answered: this one now listens
        HandedOff, // the running instance took the paths
        Failed     // an instance is there but did not take them
    };

    explicit QSingleInstance(QObject* parent = nullptr);
    ~QSingleInstance() override;

    // The socket's path: the per-user runtime folder plus the application id.
    static QString serverName();

    // Hands `paths` to the instance listening on `name`, or becomes it. A
    // lock file beside the socket keeps two starts from both listening.
    Outcome start(const QStringList& paths, const QString& name = serverName(), int timeoutMs = 10000);

    // The client half of start(): Primary when nobody listens on `name`.
    static Outcome handOff(const QString& name, const QStringList& paths, int timeoutMs, QString* error = nullptr);
    // Listens on `name`, replacing a socket nobody answers on.
    bool listen(const QString& name);
    bool isListening() const;

    // A request's bytes: magic, length, the paths as a QDataStream list.
    static QByteArray encode(const QStringList& paths);
    // The paths of a request's payload; false when it is not a whole list.
    static bool decode(const QByteArray& payload, QStringList* paths);

signals:
    // Paths another start handed over, absolute; empty when it had none,
    // which asks for the window to be raised.
    void sendOpenRequest(QStringList paths);

private slots:
    void onNewConnection();

private:
    void readRequest(QLocalSocket* socket);
    void dropClient(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
    QHash<QLocalSocket*, QByteArray> m_buffers;
};
