/*
 * Declares the spin field's interface around one value, m_nValue, and the line edit that displays
 * it. setValue clamps before storing, while SetEditText stores directly and is shared by setRange,
 * the arrows and typed input.
 */
#pragma once

#include <QColor>

#include "toolkit_a/QCustomImageWidget.h"

class QCustomSpinButton;
class QLineEdit;

// An integer field: a transparent digit edit over the skinned field, with
// up and down arrows. The upper bound of the range is excluded.
class QCustomSpinBox : public QCustomImageWidget
{
    Q_OBJECT
public:
    explicit QCustomSpinBox(QWidget* parent = nullptr);

    // Public, but without a bounds check; use setValue for numbers that may lie outside the range.
    void SetEditText(int value);
    void setUpAndDownBtnImage(QString upPath, QString downPath);
    void setRange(int minimum, int maximum);
    void setValue(int value);
    int getValue() const { return m_nValue; }
    void setEditColor(QColor enabled, QColor disabled);

    QLineEdit* edit() const { return m_pEdit; }
    QCustomSpinButton* upButton() const { return m_btnUp; }
    QCustomSpinButton* downButton() const { return m_btnDown; }

public slots:
    void OnBtnUp();
    void OnBtnDown();
    void editTextChange(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Returns the nearest allowed value and changes nothing.
    int clamped(int value) const;
    void applyTextColour(const QColor& colour);

    QLineEdit* m_pEdit = nullptr;
    QCustomSpinButton* m_btnUp = nullptr;
    QCustomSpinButton* m_btnDown = nullptr;
    int m_nValue = 0;
    int m_nMinimum = 0;
    // Excluded, so the largest value by default is 99.
    int m_nMaximum = 100;
    QColor m_colorEnabled = QColor(69, 69, 69, 255);
    QColor m_colorDisabled = QColor(98, 120, 120, 255);
};
