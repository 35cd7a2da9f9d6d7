#pragma once

#include <QDialog>
#include <QString>

#include <functional>

// What the history needs of the stand-alone player: a modal dialog that
// plays a named file and asks its owner for the previous or next one.
class IHistoryPlayer
{
public:
    virtual ~IHistoryPlayer() = default;
    virtual QDialog* dialog() = 0;
    virtual void setPlayFileName(QString name) = 0;
    virtual void setPlayFile(QString path) = 0;
    // Calls previous and next on the owner's side when the player asks.
    virtual void connectSteps(QObject* receiver, std::function<void()> previous, std::function<void()> next) = 0;
};

// Any dialog class with setPlayFileName, setPlayFile and the signals
// emitPreFile and emitNextFile, made into a history player.
template <class Dlg>
class QHistoryPlayerOf : public IHistoryPlayer
{
public:
    explicit QHistoryPlayerOf(Dlg* dlg)
        : m_dlg(dlg)
    {
    }
    ~QHistoryPlayerOf() override { delete m_dlg; }
    QDialog* dialog() override { return m_dlg; }
    void setPlayFileName(QString name) override { m_dlg->setPlayFileName(name); }
    void setPlayFile(QString path) override { m_dlg->setPlayFile(path); }
    void connectSteps(QObject* receiver, std::function<void()> previous, std::function<void()> next) override
    {
        QObject::connect(m_dlg, &Dlg::emitPreFile, receiver, previous);
        QObject::connect(m_dlg, &Dlg::emitNextFile, receiver, next);
    }

private:
    Dlg* m_dlg;
};

// Makes the history's player. Until a player class is plugged in with
// use<QPlayDlg>(), create() logs a line and gives null: nothing opens.
class QPlayDlgFactory
{
public:
    using Creator = std::function<IHistoryPlayer*(QWidget* parent)>;

    template <class Dlg>
    static void use()
    {
        setCreator([](QWidget* parent) { return new QHistoryPlayerOf<Dlg>(new Dlg(parent)); });
    }
    // An empty creator brings the default back.
    static void setCreator(Creator creator);
    static IHistoryPlayer* create(QWidget* parent);
};
