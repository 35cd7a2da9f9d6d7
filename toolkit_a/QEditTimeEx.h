#pragma once

#include <QTime>

#include <cstdint>

#include "toolkit_b/controls/QBQTimeEdit.h"

// Toolkit B's time edit taking microseconds and reporting typed or stepped
// times as microseconds.
class QEditTimeEx : public QBQTimeEdit
{
    Q_OBJECT
public:
    explicit QEditTimeEx(QWidget* parent = nullptr);

    void setCurrentTime(quint64 microseconds);
    quint64 getCurrentTime() const { return m_nCurrentTime; }
    static qint64 timeConvertToInt(QTime time);

signals:
    void emitTextEdited(uint64_t microseconds);

public slots:
    void onTextEdited(QString text);

private:
    quint64 m_nCurrentTime = 0;
};
