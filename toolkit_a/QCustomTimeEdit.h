#pragma once

#include <QColor>
#include <QTime>

#include <cstdint>

#include "toolkit_a/QCustomImageWidget.h"

class QTextImageButton;
class QTimeEditEx;

// A time field: a transparent "hh:mm:ss.zzz" edit over the skinned field,
// with arrows that carry a step past the end of a section into the next one.
// Times travel as microseconds.
class QCustomTimeEdit : public QCustomImageWidget
{
    Q_OBJECT
public:
    explicit QCustomTimeEdit(QWidget* parent = nullptr);

    void setUpAndDownBtnImage(QString upPath, QString downPath);
    void setEditColor(QColor enabled, QColor disabled);
    void setTimeRange(quint64 minimum, quint64 maximum);
    void clearRange();
    void setCurrentTime(quint64 microseconds);
    quint64 getCurrentTime() const { return m_nCurrentTime; }
    void setTimeEidtTextColor(QColor color);

    static QTime IntConvertToTime(quint64 microseconds);
    static qint64 TimeConvertToInt(QTime time);
    // Reads a typed "h:m:s.zzz" text; parts that are not numbers count as 0.
    static QTime parseTypedTime(const QString& text);

    QTimeEditEx* timeEdit() const { return m_pTimeEdit; }
    QTextImageButton* upButton() const { return m_btnUp; }
    QTextImageButton* downButton() const { return m_btnDown; }

signals:
    void emitTimeChange(uint64_t microseconds);

public slots:
    void OnBtnUp();
    void OnBtnDown();
    void onTimeChanged(QTime time);
    void timeTextEdited(QString text);
    void timeEditingFinished();
    void timeTextChanged(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void report(QTime time);

    QTimeEditEx* m_pTimeEdit = nullptr;
    QTextImageButton* m_btnUp = nullptr;
    QTextImageButton* m_btnDown = nullptr;
    QColor m_colorEnabled = QColor(69, 69, 69, 255);
    QColor m_colorDisabled = QColor(98, 120, 120, 255);
    quint64 m_nCurrentTime = 0;
    QTime m_timeStored;
};
