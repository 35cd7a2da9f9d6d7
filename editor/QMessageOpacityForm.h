/*
 * Declares the notice window: setters fill in the text, link and check box, startOpacity begins
 * the fade, and the enter and leave handlers pause it when setIsOpacity has been turned on.
 */
#pragma once

#include "toolkit_b/frame/QBQDialog.h"

#include <QTimer>

class QBQBaseButton;
class QBQCheckBox;
class QLabel;

// A short notice that stays opaque for a second and then fades out and
// closes; with hover pausing on, the pointer over it holds it.
class QMessageOpacityForm : public QBQDialog
{
    Q_OBJECT
public:
    explicit QMessageOpacityForm(QWidget* parent = nullptr);

    void setMessageText(QString text);
    void setMessageText(QString text, int x, int y);
    void setShowlink(int x, int y, bool show);
    void setCheckShow(bool show);
    void setIsOpacity(bool on) { m_bIsOpacity = on; }
    void setXmlSetting() { }
    void startOpacity();

    QLabel* messageLabel() const { return m_labelMessage; }
    QLabel* linkLabel() const { return m_labelLink; }
    QBQCheckBox* checkBox() const { return m_checkBox; }
    QBQBaseButton* closeButton() const { return m_btnClose; }
    const QTimer& timer() const { return m_timer; }

signals:
    // Sent when the check box gets ticked; remembering the choice is up to the receiver.
    void NoShowMsgDlg();

public slots:
    void onTimer();
    void onClose();
    void openUrl(QString url);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resetControlLocation() override;

private:
    // The labels and the check box are children of the form, which deletes them.
    QLabel* m_labelMessage = nullptr;
    QBQCheckBox* m_checkBox = nullptr;
    QLabel* m_labelLink = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QBQBaseButton* m_btnMin = nullptr;
    QBQBaseButton* m_btnMax = nullptr;
    QTimer m_timer;
    // Off by default, and hovering then has no effect on the fade.
    bool m_bIsOpacity = false;
};
